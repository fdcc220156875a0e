/*
 * Keeps a row of toggles as long as the maximum and lights the first ones up to the current count.
 * The maximum has to be set first, because setting the count only touches segments that exist. A
 * segment shows its state either by its toggle or, when both skin ids are given, by the skin of
 * its image.
 */
#include "ui/meters/SegmentedBar.h"

#include "platform/scene/Scene.h"
#include "platform/text/Format.h"
#include "ui/images/TumboImage.h"
#include "ui/inputs/Toggle.h"

namespace Quor::Tumbo {
namespace {

int AtLeastZero(int count, const char* source) {
    if (count < 0)
        Lum::Warn(source, "Trying to set a negative number of segments! Clamping to 0.");
    return std::max(count, 0);
}

} // namespace

void SegmentedBar::SetMaximumSegments(int maxNumSegments) {
    maxNumSegments = AtLeastZero(maxNumSegments, "SegmentedBar.SetMaximumSegments.NegativeSegments");
    // Segments already in the container count towards the maximum: with 2 of them and a maximum of
    // 5, only 3 are created.
    if (_currentSegments.empty())
        AdoptAuthoredSegments();
    while (_currentSegments.size() > maxNumSegments)
        Destroy(_currentSegments.takeLast());
    while (_currentSegments.size() < maxNumSegments) {
        auto* segment = Scene::Instantiate<Toggle>(_segmentPrefab, _segmentContainer);
        // Giving up here matters: skipping a failed segment would never let the list grow, and the
        // loop would not end.
        if (!segment)
            return;
        segment->SetIsOn(false);
        segment->SetInteractable(false);
        _currentSegments.push_back(segment);
    }
}

void SegmentedBar::SetCurrentNumSegments(int currentNumSegments) {
    currentNumSegments = AtLeastZero(currentNumSegments, "SegmentedBar.SetCurrentSegments.NegativeSegments");
    if (currentNumSegments > _currentSegments.size())
        Lum::Warn("SegmentedBar.SetCurrentSegments.OutOfRange",
                  "Trying to set a more segments than the max! Clamping to max.");
    const bool hasOnId = !_onImageSkinComponentId.isEmpty();
    const bool hasOffId = !_offImageSkinComponentId.isEmpty();
    if (hasOnId != hasOffId)
        Lum::Warn("SegmentedBar.OnlyOneImageSet",
                  Format("{0} needs an id for the OFF and ON image to toggle between", objectName()));

    // Stored as given, even above the maximum. The loop does the clamping: a count of 5 with 3
    // segments lights all 3.
    _litSegments = currentNumSegments;
    for (int i = 0; i < _currentSegments.size(); ++i) {
        if (hasOnId && hasOffId)
            SkinSegment(*_currentSegments[i], i < currentNumSegments);
        else
            _currentSegments[i]->SetIsOn(i < currentNumSegments);
    }
}

void SegmentedBar::PaintStylesAhead() {
    if (_currentSegments.empty() || _onImageSkinComponentId.isEmpty() || _offImageSkinComponentId.isEmpty())
        return;
    Toggle& first = *_currentSegments.front();
    for (const bool isLit : {false, true}) {
        SkinSegment(first, isLit);
        SpriteImage::PaintAheadWithin(first);
    }
    // Puts the first segment back to what the count asks for, since the loop above leaves it lit.
    SkinSegment(first, _litSegments > 0);
}

void SegmentedBar::AdoptAuthoredSegments() {
    for (QQuickItem* child : _segmentContainer->childItems()) {
        // A segment that was removed in this frame is still a child.
        if (auto* segment = qobject_cast<Toggle*>(child); !Scene::IsDestroyed(segment))
            _currentSegments.push_back(segment);
    }
}

void SegmentedBar::SkinSegment(Toggle& segment, bool isLit) const {
    auto* image = qobject_cast<TumboImage*>(segment.Graphic());
    if (!image)
        return;
    // Comes before the early return below, so that a segment created off is switched on even when
    // its skin already fits.
    segment.SetIsOn(true);
    // A segment that stays lit or unlit keeps its skin: styling it again would only look its picture up again.
    const QString& skin = isLit ? _onImageSkinComponentId : _offImageSkinComponentId;
    if (image->LinkedComponentId() == skin)
        return;
    image->SetLinkedComponentId(skin);
    image->UpdateSkinnableElements();
}

} // namespace Quor::Tumbo
