#pragma once

#include "games/screen/widgets/MinigameWidget.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// Takes the quit button's place on a game's sub-screens, and leads one step back.
class BackButton : public MinigameWidget {
    Q_OBJECT
    // The shared controls have a plain round back button of the same name.
    QML_NAMED_ELEMENT(BackButtonWidget)
    Q_PROPERTY(Quor::Tumbo::TumboButton* backButtonInstance MEMBER _backButtonInstance REQUIRED)

public:
    using BackButtonHandler = Callback<void()>;

    QString LumEventViewController() const;
    void SetLumEventViewController(const QString& name);

    void DestroyWidgetImmediately() override;
    Tween CreateOpenAnimSequence() override {
        return MinigameWidget::CreateOpenAnimSequence(0, 200, kAnimationSeconds);
    }
    Tween CreateCloseAnimSequence() override {
        return MinigameWidget::CreateCloseAnimSequence(0, 200, kAnimationSeconds);
    }

    BackButtonHandler HandleBackTapped;
    /// The Escape key: the same step back as a tap, with the button's press and sound.
    Q_INVOKABLE void TapFromKeyboard();

protected:
    void Awake() override;

private:
    void HandleTap();

    TumboButton* _backButtonInstance = nullptr;
};

} // namespace Quor::Tumbo
