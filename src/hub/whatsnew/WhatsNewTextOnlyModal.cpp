/*
 * Extends the base modal's set-up with a handler for the okay button; the base runs first, then
 * the button is initialised.
 */
#include "hub/whatsnew/WhatsNewTextOnlyModal.h"

#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void WhatsNewTextOnlyModal::InitializeWhatsNewModal(const WhatsNewEntry& data) {
    BaseWhatsNewModal::InitializeWhatsNewModal(data);
    _okayButton->Initialize({this, &WhatsNewTextOnlyModal::HandleOkayButtonPressed}, "okay_button",
                            LumEventDialogName());
}

} // namespace Quor::Tumbo
