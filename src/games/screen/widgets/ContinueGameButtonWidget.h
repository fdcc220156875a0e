#pragma once

#include "games/screen/widgets/MinigameWidget.h"

#include <optional>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboText;

/// The button that takes a game to its next step, with a line on the shelf beside it and, for a reward, an amount.
class ContinueGameButtonWidget : public MinigameWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* shelfTextLabel MEMBER _shelfTextLabel)
    Q_PROPERTY(Quor::Tumbo::TumboText* amountTextLabel MEMBER _amountTextLabel)

public:
    using ContinueButtonClickHandler = Callback<void()>;

    /// However often it is called, the button calls the latest handler once per click.
    void Initialize(ContinueButtonClickHandler buttonClickHandler, const QString& buttonText, const QString& shelfText,
                    Color shelfTextColor, const QString& lumButtonName, const QString& lumViewControllerName);
    void SetShelfText(const QString& text, Color textColor);
    void SetAmountText(int amount);
    void SetButtonInteractivity(bool enableButton);
    bool GetButtonInteractivity() const;

    QString LumEventViewController() const;
    void SetLumEventViewController(const QString& name);

    void DestroyWidgetImmediately() override { MinigameWidget::DestroyWidgetImmediately(); }
    Tween CreateOpenAnimSequence() override {
        return MinigameWidget::CreateOpenAnimSequence(0, -300, kAnimationSeconds);
    }
    Tween CreateCloseAnimSequence() override {
        return MinigameWidget::CreateCloseAnimSequence(0, -300, kAnimationSeconds);
    }

protected:
    void OnDestroy() override;

private:
    void HandleContinueButtonClicked();

    TumboButton* _continueButton = nullptr;
    TumboText* _shelfTextLabel = nullptr;
    /// The colour of the shelf's words, as the label first had it.
    std::optional<Color> _shelfInk;
    TumboText* _amountTextLabel = nullptr;
    ContinueButtonClickHandler _onClickCallback;
};

} // namespace Quor::Tumbo
