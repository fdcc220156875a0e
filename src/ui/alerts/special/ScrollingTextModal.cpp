/*
 * Shows a title over a scrolling text and decides which parts take touches. Initialize stops the
 * modal's own canvas group from blocking touches, then exempts the scroll area and the close
 * buttons from the groups above them. Closing takes that exemption back from the scroll area.
 */
#include "ui/alerts/special/ScrollingTextModal.h"

#include "platform/input/CanvasGroup.h"
#include "ui/buttons/TumboButton.h"
#include "ui/buttons/TumboButtonLegacy.h"
#include "ui/text/QuorInfiniteScrollView.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

void KeepTouchable(QQuickItem* part) {
    // The close buttons are optional, so a missing one is skipped.
    if (!part)
        return;
    CanvasGroup& group = CanvasGroup::Of(part);
    group.SetInteractable(true);
    group.SetBlocksTouches(true);
    group.SetIgnoreParentGroups(true);
}

} // namespace

void ScrollingTextModal::Initialize(const QString& titleText, const QString& descriptionText) {
    _titleTextLabel->SetPlainText(titleText);
    _descriptionTextLabel->SetString(descriptionText);

    CanvasGroup::Of(this).SetInteractable(true);
    CanvasGroup::Of(this).SetBlocksTouches(false);
    KeepTouchable(_scrollRectCanvasGroup);
    KeepTouchable(_optionalCloseDialogButton);
    KeepTouchable(_optionalCloseDialogTumboButton);
}

void ScrollingTextModal::ConstructOpenAnimation(const Tween& sequence) {
    ConstructDefaultPopupOpenAnimation(sequence, kShortDrop);
}

void ScrollingTextModal::ConstructCloseAnimation(const Tween& sequence) {
    // From here on the groups above govern the scroll area again, for as long as the modal is
    // closing.
    CanvasGroup::Of(_scrollRectCanvasGroup).SetIgnoreParentGroups(false);
    ConstructDefaultPopupCloseAnimation(sequence, kShortDrop);
}

} // namespace Quor::Tumbo
