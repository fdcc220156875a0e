/*
 * Keeps the registered items and their summed minimum size, from which it works out an item's
 * relative position.
 */
#include "hub/settings/SnappableLayoutGroup.h"

#include "platform/core/Lum.h"

namespace Quor::Tumbo {

void SnappableLayoutGroup::RegisterLayoutElement(QObject* element) {
    _layoutElementList.emplace_back(element);
    // Settled before SizeOf is called, which reads widths or heights by it.
    _isHorizontal = _layoutGroup->inherits("QQuickRowLayout") || _layoutGroup->property("rows") == 1;
    _totalPanelSize += SizeOf(element);
}

float SnappableLayoutGroup::GetNormalizedSnapValue(int index) const {
    if (index < 0 || index >= std::ssize(_layoutElementList)) {
        Lum::Error("ViewTab.GoToIndex out of bounds", objectName());
        return 0;
    }
    // For widths of 300, 300 and 400, index 1 gives 150 + 300 = 450 of 1000, so 0.45.
    float position = SizeOf(_layoutElementList[index]) / 2;
    for (int before = 0; before < index; ++before)
        position += SizeOf(_layoutElementList[before]);
    return _totalPanelSize > 0 ? position / _totalPanelSize : 0;
}

float SnappableLayoutGroup::SizeOf(const QObject* element) const {
    return element ? element->property(_isHorizontal ? "minimumWidth" : "minimumHeight").toFloat() : 0;
}

} // namespace Quor::Tumbo
