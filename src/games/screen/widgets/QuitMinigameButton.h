#pragma once

#include "games/screen/widgets/MinigameWidget.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class AlertModal;
class TumboButton;

/// Leaves the challenge, but only once the player has confirmed it in an alert and that alert has closed.
class QuitMinigameButton : public MinigameWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* quitButtonInstance MEMBER _quitButtonInstance REQUIRED)

public:
    using QuitButtonHandler = Callback<void()>;

    void Initialize(bool isMinigame) { _isMinigame = isMinigame; }
    /// Whether a tap asks before it quits; where nothing runs, it quits at once.
    void SetAsksFirst(bool asks) { _asksFirst = asks; }
    bool IsQuitAlertViewOpen() const;
    /// Closes an open alert at once, without quitting.
    void CancelQuitDialog();
    /// A null key keeps the one given before.
    void OverrideModalText(const QString& titleKey, const QString& descriptionKey, const QString& confirmKey,
                           const QString& cancelKey);
    void SetButtonGraphic(const QUrl& sprite);
    void SetButtonTint(Color tintColor);

    QString LumEventViewController() const;
    void SetLumEventViewController(const QString& name);

    void DestroyWidgetImmediately() override;
    Tween CreateOpenAnimSequence() override {
        return MinigameWidget::CreateOpenAnimSequence(0, 300, kAnimationSeconds);
    }
    Tween CreateCloseAnimSequence() override {
        return MinigameWidget::CreateCloseAnimSequence(0, 300, kAnimationSeconds);
    }

    Event<> QuitGameConfirmed;

protected:
    void Awake() override;

private:
    void HandleQuitButtonTap();
    void HandleQuitConfirmed() { _confimedQuit = true; }
    void HandleQuitCancelled() { _confimedQuit = false; }
    void HandleQuitViewClosed();

    TumboButton* _quitButtonInstance = nullptr;
    QPointer<AlertModal> _quitPopupInstance;
    bool _isMinigame = true;
    bool _asksFirst = true;
    bool _confimedQuit = false;
    QString _overrideTitleKey;
    QString _overrideDescriptionKey;
    QString _overrideComfirmKey;
    QString _overrideCancelKey;
};

} // namespace Quor::Tumbo
