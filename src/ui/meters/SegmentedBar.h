#pragma once

#include "platform/scene/SceneObject.h"

#include <QQmlComponent>

namespace Quor::Tumbo {

class Toggle;

/// A count out of a maximum, as a row of toggles: rounds, lives, attempts. `CountPips` is its usual look.
class SegmentedBar : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// A `Toggle`.
    Q_PROPERTY(QQmlComponent* segmentPrefab MEMBER _segmentPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* segmentContainer MEMBER _segmentContainer REQUIRED)
    /// With both of these, every segment stays on and its image takes one style or the other.
    Q_PROPERTY(QString onImageSkinComponentId MEMBER _onImageSkinComponentId)
    Q_PROPERTY(QString offImageSkinComponentId MEMBER _offImageSkinComponentId)

public:
    void SetMaximumSegments(int maxNumSegments);
    void SetCurrentNumSegments(int currentNumSegments);
    /// With both styles: looks up and paints a segment's image in each while the bar may still be hidden, so that the
    /// first change of the count only shows it.
    void PaintStylesAhead();

private:
    void AdoptAuthoredSegments();
    void SkinSegment(Toggle& segment, bool isLit) const;

    QQmlComponent* _segmentPrefab = nullptr;
    QQuickItem* _segmentContainer = nullptr;
    QString _onImageSkinComponentId;
    QString _offImageSkinComponentId;
    QList<Toggle*> _currentSegments;
    int _litSegments = 0;
};

} // namespace Quor::Tumbo
