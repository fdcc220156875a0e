/*
 * Checks the typed password as it changes, and on continue hands it to the flow, which joins with
 * it. The continue button stays off until the text has the right form, so `HandleContinueButton`
 * does not check again. The other button sends the flow back to the choice of a network.
 */
#include "connect/wifi/AndroidEnterPassword.h"

#include "connect/wifi/AndroidConnectionFlow.h"
#include "platform/core/Lum.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/InputField.h"

namespace Quor::Tumbo {
namespace {

constexpr const char* kViewName = "android_enter_password";

bool IsValidPassword(const QString& text) {
    const auto isAllowed = [](QChar character) {
        return character.isLetter() || character.isDigit() || character == '-';
    };
    // Hyphens count towards the length: "ABCD-EFGH-12" has 12 characters and passes, while
    // "ABCD-EFGH-1" has 11 and fails.
    return (text.size() == 12 || text.size() == 17) && std::ranges::all_of(text, isAllowed);
}

} // namespace

void AndroidEnterPassword::Awake() {
    _instructionsLabel->SetFormattingArgs({Flow().SelectedSSID});
    _errorLabel->setVisible(false);
    SetWrongPassword(false);
}

void AndroidEnterPassword::Start() {
    _continueButton->Initialize({this, &AndroidEnterPassword::HandleContinueButton}, "continue_button", kViewName);
    _continueButton->SetInteractable(false);
    _wrongTumboButton->Initialize({&Flow(), &AndroidConnectionFlow::WrongTumboSelected}, "wrong_tumbo", kViewName);

    _passwordField->onValidateInput = {this, [](const QString&, int, QChar typed) { return typed.toUpper(); }};
    _passwordField->onValueChanged += {this, &AndroidEnterPassword::HandleTextChanged};
    _passwordField->ActivateInputField();
}

void AndroidEnterPassword::HandleTextChanged(const QString& text) {
    const bool isValid = IsValidPassword(text);
    _errorLabel->setVisible(!isValid);
    _continueButton->SetInteractable(isValid);
}

void AndroidEnterPassword::HandleContinueButton() {
    const QString ssid = Flow().SelectedSSID;
    const bool hasStarted = Flow().Connect(ssid, _passwordField->Text());
    Lum::Info("AndroidEnterPassword.Continue", Format("Connecting to network {0}, result {1}", ssid, hasStarted));
    // Comes last, because the flow destroys this screen in response. The flow goes on to Joining
    // even if the join did not start.
    OnStageComplete();
}

} // namespace Quor::Tumbo
