/*
 * Keeps a modal whose one flag, `_signsUp`, decides what is shown, when the player may continue
 * and what gets stored. The choice button flips the flag and typing changes the address; both lead
 * to `Refresh`, which brings the screen in line. The continue button ends in `Complete`, which
 * updates the profile and closes the modal.
 */
#include "connect/signup/SignupEmailModal.h"

#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "platform/core/Lum.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/InputField.h"

#include <QRegularExpression>

namespace Quor::Tumbo {
namespace {

bool IsValidEmail(const QString& text) {
    static const QRegularExpression pattern(
        R"(\A(?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
        R"(@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)\Z)",
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

} // namespace

void SignupEmailModal::Awake() {
    _continueButton->Initialize({this, &SignupEmailModal::Complete}, "continue_button", LumEventDialogName());
    _choiceButton->Initialize({this, &SignupEmailModal::HandleChoiceButton}, "sign_up_choice", LumEventDialogName());
    Refresh();
}

void SignupEmailModal::Start() {
    // For a player under 13 the flag is cleared first, so that `Complete` stores no address.
    if (SegmentationService::Instance().Facts().IsPlayerUnder13) {
        _signsUp = false;
        return Complete();
    }
    StartRoutine(ActivateInputField());
}

Routine SignupEmailModal::ActivateInputField() {
    co_await EndOfFrame();
    _emailCollector->ActivateInputField();
    _emailCollector->onValueChanged += {this, &SignupEmailModal::Refresh};
}

void SignupEmailModal::HandleChoiceButton() {
    _signsUp = !_signsUp;
    Refresh();
}

void SignupEmailModal::Refresh() {
    _enterEmailIndicator->setVisible(_signsUp);
    _notEnterEmailIndicator->setVisible(!_signsUp);
    // Declining needs no address, so an empty or malformed one blocks only a player who signs up.
    _continueButton->SetInteractable(!_signsUp || IsValidEmail(_emailCollector->Text()));
}

void SignupEmailModal::Complete() {
    DataPersistenceManager& saved = DataPersistenceManager::Instance();
    saved.Profile().IsEmailCollected = _signsUp;
    if (_signsUp) {
        const QString mail = _emailCollector->Text();
        saved.Profile().PlayerEmailId = mail;
        SegmentationService::Instance().UpdatePlayerEmail(mail);
        saved.Save();
        Lum::Debug(this, "user-email: stored");
    }
    CloseDialog();
}

} // namespace Quor::Tumbo
