#pragma once

#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// A card that slides aside to hide the free-play card, or back to show it. It keeps the choice in the profile
/// without saving it.
class FreeplayCard : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* slideLeftButton MEMBER _slideLeftButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* slideRightButton MEMBER _slideRightButton REQUIRED)
    Q_PROPERTY(QQuickItem* leftArrow MEMBER _leftArrow REQUIRED)
    Q_PROPERTY(QQuickItem* rightArrow MEMBER _rightArrow REQUIRED)

public:
    void ShowSlideLeftArrow();
    void ShowSlideRightArrow();

protected:
    void Awake() override;

private:
    void SetHidden(bool hidden);

    TumboButton* _slideLeftButton = nullptr;
    TumboButton* _slideRightButton = nullptr;
    QQuickItem* _leftArrow = nullptr;
    QQuickItem* _rightArrow = nullptr;
};

} // namespace Quor::Tumbo
