#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Measures the items of a row or a column by their minimum sizes, so that a scroll view can go to one of them.
class SnappableLayoutGroup : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* layoutGroup MEMBER _layoutGroup REQUIRED)

public:
    /// Takes an item's `Layout` settings, in the order of the items.
    void RegisterLayoutElement(QObject* element);
    /// Where the middle of that item is, from 0 to 1 along the group.
    float GetNormalizedSnapValue(int index) const;

private:
    float SizeOf(const QObject* element) const;

    QQuickItem* _layoutGroup = nullptr;
    std::vector<QPointer<QObject>> _layoutElementList;
    float _totalPanelSize = 0;
    bool _isHorizontal = false;
};

} // namespace Quor::Tumbo
