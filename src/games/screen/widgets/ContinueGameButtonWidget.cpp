/*
 * Runs a continue button with optional texts beside it. The button's click always arrives at one
 * fixed listener, which passes it on to the stored handler, so the handler can be replaced without
 * touching the button's other listeners.
 */
#include "games/screen/widgets/ContinueGameButtonWidget.h"

#include "engine/localization/Localization.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void ContinueGameButtonWidget::Initialize(ContinueButtonClickHandler buttonClickHandler, const QString& buttonText,
                                          const QString& shelfText, Color shelfTextColor, const QString& lumButtonName,
                                          const QString& lumViewControllerName) {
    const Callback<void()> listener{this, &ContinueGameButtonWidget::HandleContinueButtonClicked};
    // Removes the listener of an earlier Initialize, which matches because it names the same
    // object and method. Without this, a second call could leave two listeners and run the handler
    // twice per click.
    _continueButton->onClick -= listener;
    _continueButton->Initialize(listener, lumButtonName, lumViewControllerName);
    _continueButton->SetText(buttonText);
    _onClickCallback = std::move(buttonClickHandler);
    SetShelfText(shelfText, shelfTextColor);
}

namespace {

// Weighs the channels by how bright they look to the eye. White gives 1 and pure green 0.7152,
// which are light; pure red gives 0.2126 and a grey of 0.5 gives 0.5, which are not.
bool IsLight(Color color) {
    constexpr float kLightest = 0.6f;
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > kLightest;
}

} // namespace

void ContinueGameButtonWidget::SetShelfText(const QString& text, Color textColor) {
    if (!_shelfTextLabel)
        return;
    // Taken once, before the first SetColor below, because afterwards the label may carry a
    // caller's colour.
    if (!_shelfInk)
        _shelfInk = _shelfTextLabel->GetColor();
    _shelfTextLabel->SetText(text);
    // The palette gives the set-up's words the light colours of words over the game's dark background; on the light
    // shelf, they would not be seen, and the shelf's own ink stands for them.
    _shelfTextLabel->SetColor(IsLight(textColor) ? *_shelfInk : textColor);
}

void ContinueGameButtonWidget::SetAmountText(int amount) {
    if (_amountTextLabel)
        _amountTextLabel->SetText(Localization::GetWithArgs("label.plusCount", {Localization::GetNumber(amount)}));
}

void ContinueGameButtonWidget::SetButtonInteractivity(bool enableButton) {
    _continueButton->SetInteractable(enableButton);
}

bool ContinueGameButtonWidget::GetButtonInteractivity() const {
    return _continueButton->Interactable();
}

QString ContinueGameButtonWidget::LumEventViewController() const {
    return _continueButton->LumEventViewController();
}

void ContinueGameButtonWidget::SetLumEventViewController(const QString& name) {
    _continueButton->SetLumEventViewController(name);
}

void ContinueGameButtonWidget::HandleContinueButtonClicked() {
    _onClickCallback();
}

void ContinueGameButtonWidget::OnDestroy() {
    // The button's event must not keep a listener that points to a destroyed widget.
    _continueButton->onClick -= Callback<void()>{this, &ContinueGameButtonWidget::HandleContinueButtonClicked};
    MinigameWidget::OnDestroy();
}

} // namespace Quor::Tumbo
