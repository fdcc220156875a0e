/*
 * Gives an arrow place four states, each with an up and a down picture. The state methods only
 * choose the pair, and Show picks one of the two by direction. No field records the state; it
 * exists only as the visibility of the pictures.
 */
#pragma once

#include "hub/care/repair/ArrowPattern.h"
#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// One place of a tune-up's pattern. It shows at most one of its eight pictures.
class UpDownArrow : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* revealedUp MEMBER _revealedUp REQUIRED)
    Q_PROPERTY(QQuickItem* revealedDown MEMBER _revealedDown REQUIRED)
    Q_PROPERTY(QQuickItem* matchedUp MEMBER _matchedUp REQUIRED)
    Q_PROPERTY(QQuickItem* matchedDown MEMBER _matchedDown REQUIRED)
    Q_PROPERTY(QQuickItem* mismatchedUp MEMBER _mismatchedUp REQUIRED)
    Q_PROPERTY(QQuickItem* mismatchedDown MEMBER _mismatchedDown REQUIRED)
    Q_PROPERTY(QQuickItem* calibratedUp MEMBER _calibratedUp REQUIRED)
    Q_PROPERTY(QQuickItem* calibratedDown MEMBER _calibratedDown REQUIRED)
    Q_PROPERTY(float scaleUpDuration MEMBER _scaleUpDuration)

public:
    void HideAll();
    void Reveal(ArrowInput arrow) { Show(arrow, _revealedUp, _revealedDown); }
    void Matched(ArrowInput arrow) { Show(arrow, _matchedUp, _matchedDown); }
    void Mismatched(ArrowInput arrow) { Show(arrow, _mismatchedUp, _mismatchedDown); }
    void Calibrated(ArrowInput arrow) { Show(arrow, _calibratedUp, _calibratedDown); }

protected:
    void OnEnable() override;

private:
    // Both pictures have to belong to the same state, since the direction alone decides between
    // them.
    void Show(ArrowInput arrow, QQuickItem* up, QQuickItem* down);

    // HideAll goes through all eight pointers without a null check, so each has to be set before
    // the first state is shown.
    QQuickItem* _revealedUp = nullptr;
    QQuickItem* _revealedDown = nullptr;
    QQuickItem* _matchedUp = nullptr;
    QQuickItem* _matchedDown = nullptr;
    QQuickItem* _mismatchedUp = nullptr;
    QQuickItem* _mismatchedDown = nullptr;
    QQuickItem* _calibratedUp = nullptr;
    QQuickItem* _calibratedDown = nullptr;
    // Optional in QML, unlike the pictures. OnEnable reads it, so a new value counts from the next
    // enabling.
    float _scaleUpDuration = 0.25f;
};

} // namespace Quor::Tumbo
