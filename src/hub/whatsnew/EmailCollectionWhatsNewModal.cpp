/*
 * Runs the sign-up pop-up, from the entry's texts to the request for the mailing lists. Each
 * change of the field recolours its text and takes back an earlier refusal. A press checks the
 * address again, then either marks it as refused or hands it to the request and closes without
 * waiting for the answer.
 */
#include "hub/whatsnew/EmailCollectionWhatsNewModal.h"

#include "engine/localization/Localization.h"
#include "hub/whatsnew/WhatsNewModalColoredButton.h"
#include "hub/whatsnew/WhatsNewModalManager.h"
#include "platform/util/StringUtil.h"
#include "ui/inputs/InputField.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

using Self = EmailCollectionWhatsNewModal;
using enum EmailCollectionSubscriptions;

constexpr const char* kSubscriptionMedium = "EmailCollectionWhatsNewModal";

} // namespace

bool EmailCollectionWhatsNewModal::IsValidAddress(const QString& text) {
    // The length test is strict: 80 characters can pass, 81 cannot.
    return StringUtil::IsEmailAddress(text) && text.size() < _kEmailCharacterLimit;
}

void EmailCollectionWhatsNewModal::InitializeWhatsNewModal(const WhatsNewEntry& data) {
    ImageBaseWhatsNewModal::InitializeWhatsNewModal(data);
    _data = DataAs<EmailCollectionWhatsNewData>(data, "EmailCollectionWhatsNewModal");
    if (!_data)
        return;
    _modalTitleText->SetKey(_data->ModalTitleKey);
    // Both colours must be known before HandleTextChanged is attached, as it paints the text with
    // one or the other.
    _originalColor = _inputField->TextColor();
    // Half of each channel, so 0.8 becomes 0.4; alpha is set to 1 whatever the original had.
    _invalidEmailColor = {_originalColor.r / 2, _originalColor.g / 2, _originalColor.b / 2, 1};
    _inputField->SetCharacterLimit(_kEmailCharacterLimit);
    _inputField->onValueChanged += {this, &Self::HandleTextChanged};
    _inputField->SetText(Localization::Get(_data->EmailFieldKey));
    _coloredButton->Initialize(_data->ButtonColorData, Localization::Get(_data->ButtonTextKey),
                               {this, &Self::HandleColoredButtonPressed}, "promotional_email_button",
                               LumEventDialogName() + "," + _data->FeatureID);
}

void EmailCollectionWhatsNewModal::HandleTextChanged(const QString& text) {
    _inputField->SetTextColor(IsValidAddress(text) ? _originalColor : _invalidEmailColor);
    SetAddressRefused(false);
}

void EmailCollectionWhatsNewModal::HandleColoredButtonPressed() {
    const QString address = _inputField->Text();
    if (!IsValidAddress(address)) {
        // The red lasts until the next change of the text, when HandleTextChanged picks one of the
        // two usual colours again.
        _inputField->SetTextColor(Color::Red());
        SetAddressRefused(true);
        return;
    }
    WhatsNewModalManager* manager = WhatsNewModalManager::Instance();
    // The answer goes to the manager and not to this pop-up, which is closed below while the
    // request may still be running.
    _emailCollectionRequest.CollectEmail({manager, &WhatsNewModalManager::EmailCollectedFromModal}, address,
                                         kSubscriptionMedium,
                                         {SubscriberQuorEmails, SubscriberBramble, SubscriberTumbo});
    HandleOkayButtonPressed();
}

void EmailCollectionWhatsNewModal::SetAddressRefused(bool isRefused) {
    // std::exchange stores the new value and returns the old one, so the signal is sent only on a
    // real change, not on each keystroke.
    if (std::exchange(_isAddressRefused, isRefused) != isRefused)
        emit addressRefusedChanged();
}

} // namespace Quor::Tumbo
