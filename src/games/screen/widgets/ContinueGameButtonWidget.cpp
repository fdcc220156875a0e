#include "games/screen/widgets/ContinueGameButtonWidget.h"

#include "engine/localization/Localization.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void ContinueGameButtonWidget::Initialize(ContinueButtonClickHandler buttonClickHandler, const QString& buttonText,
                                          const QString& shelfText, Color shelfTextColor, const QString& lumButtonName,
                                          const QString& lumViewControllerName) {
    const Callback<void()> listener{this, &ContinueGameButtonWidget::HandleContinueButtonClicked};
    _continueButton->onClick -= listener;
    _continueButton->Initialize(listener, lumButtonName, lumViewControllerName);
    _continueButton->SetText(buttonText);
    _onClickCallback = std::move(buttonClickHandler);
    SetShelfText(shelfText, shelfTextColor);
}

void ContinueGameButtonWidget::SetShelfText(const QString& text, Color textColor) {
    if (!_shelfTextLabel)
        return;
    _shelfTextLabel->SetText(text);
    _shelfTextLabel->SetColor(textColor);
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
    _continueButton->onClick -= Callback<void()>{this, &ContinueGameButtonWidget::HandleContinueButtonClicked};
    MinigameWidget::OnDestroy();
}

} // namespace Quor::Tumbo
