/*
 * Fills a hold-to-confirm popup from localization keys, wires its two buttons and switches between
 * two message areas. Initialize hides both areas; after that the opener calls the two show
 * methods, each of which leaves just one of them visible. Of the two buttons only cancel is tied
 * to CloseDialog here, so what follows a confirm is up to the callback.
 */
#include "ui/alerts/special/LongPressConfirmationModal.h"

#include "engine/localization/Localization.h"
#include "ui/buttons/TumboButton.h"
#include "ui/buttons/TumboHoldButton.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void LongPressConfirmationModal::Initialize(const QString& lumEventViewName, const QString& titleLocKey,
                                            const QString& warningTextLocKey, const QString& cancelTextLocKey,
                                            const QString& confirmTextLocKey, Callback<void()> confirmCallback,
                                            float secondsToFillBar) {
    SetLumEventDialogName(lumEventViewName);
    _titleTextLabel->SetText(Localization::Get(titleLocKey));
    _warningTextLabel->SetText(Localization::Get(warningTextLocKey));
    _inProgressTextContainer->setVisible(false);
    _instructionTextContainer->setVisible(false);

    // The callback is moved into the button, so confirmCallback must not be used after this call.
    _confirmHoldButton->Initialize(std::move(confirmCallback), "confirm_hold_button", lumEventViewName,
                                   secondsToFillBar);
    _confirmHoldButton->SetText(Localization::Get(confirmTextLocKey));
    _cancelButton->Initialize({this, &BaseDialog::CloseDialog}, "cancel_button", lumEventViewName);
    _cancelButton->SetText(Localization::Get(cancelTextLocKey));
}

// Takes text that is ready to show, unlike Initialize, which takes keys and looks them up.
void LongPressConfirmationModal::ShowInstructionsLabel(const QString& text) {
    _inProgressTextContainer->setVisible(false);
    _instructionTextContainer->setVisible(true);
    _instructionTextLabel->SetText(text);
}

void LongPressConfirmationModal::ShowInProgressLabel(const QString& text) {
    _inProgressTextContainer->setVisible(true);
    _instructionTextContainer->setVisible(false);
    _inProgressTextLabel->SetText(text);
}

void LongPressConfirmationModal::EnableButtons(bool enabled) {
    _cancelButton->SetInteractable(enabled);
    _confirmHoldButton->SetInteractable(enabled);
    // Only enabling resets the hold button. Disabling leaves its bar as it stands, for instance
    // while the confirmed work is running.
    if (enabled)
        _confirmHoldButton->ResetButton();
}

void LongPressConfirmationModal::ConstructOpenAnimation(const Tween& sequence) {
    ConstructDefaultPopupOpenAnimation(sequence, kShortDrop);
}

void LongPressConfirmationModal::ConstructCloseAnimation(const Tween& sequence) {
    ConstructDefaultPopupCloseAnimation(sequence, kShortDrop);
}

} // namespace Quor::Tumbo
