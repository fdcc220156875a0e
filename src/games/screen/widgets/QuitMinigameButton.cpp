/*
 * Asks for confirmation before a game is quit, or quits at once where no question is wanted. A tap
 * opens an alert whose texts can be overridden, and the decision is acted on only when the alert
 * has finished closing. The open alert is remembered, so that it can be closed from outside or
 * together with the widget.
 */
#include "games/screen/widgets/QuitMinigameButton.h"

#include "platform/scene/Scene.h"
#include "robot/audio/AudioNames.h"
#include "ui/alerts/AlertModal.h"
#include "ui/buttons/QuorButtonImage.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

const ModalPriorityData kQuitAlertPriority{ModalPriorityLayer::Low, 1, LowPriorityModalAction::CancelSelf,
                                           HighPriorityModalAction::Stack};

// Only a null key falls back; an empty one that is not null is used as it stands.
QString KeyOr(const QString& key, const char* fallback) {
    return key.isNull() ? QString(fallback) : key;
}

} // namespace

void QuitMinigameButton::Awake() {
    _quitButtonInstance->Initialize({this, &QuitMinigameButton::HandleQuitButtonTap},
                                    "open_quit_game_confirm_view_button", "shared_minigame_view");
}

bool QuitMinigameButton::IsQuitAlertViewOpen() const {
    return !Scene::IsDestroyed(_quitPopupInstance);
}

void QuitMinigameButton::HandleQuitButtonTap() {
    // No alert is opened on this path, so nothing waits for a closing animation.
    if (!_asksFirst) {
        QuitGameConfirmed();
        return;
    }
    // With no overrides and _isMinigame false, the title is "minigame.quitView.title.activity" and
    // the buttons are "button.quit" and "button.cancel". The description has no fallback and may
    // be null.
    const AlertModalData alert{
        .LumEventAlertName = "quit_minigame_alert",
        .TitleLocKey =
            KeyOr(_overrideTitleKey, _isMinigame ? "minigame.quitView.title" : "minigame.quitView.title.activity"),
        .DescriptionLocKey = _overrideDescriptionKey,
        .PrimaryButtonData = AlertModalButtonData{"confirm_button",
                                                  KeyOr(_overrideComfirmKey, "button.quit"),
                                                  {this, &QuitMinigameButton::HandleQuitConfirmed},
                                                  AudioEventParameter::UIEvent(UiSound::Click_Back)},
        .SecondaryButtonData = AlertModalButtonData{"cancel_button",
                                                    KeyOr(_overrideCancelKey, "button.cancel"),
                                                    {this, &QuitMinigameButton::HandleQuitCancelled}},
        .DialogCloseAnimationFinishedCallback = {this, &QuitMinigameButton::HandleQuitViewClosed},
    };
    // The alert is handed over through a callback, and IsQuitAlertViewOpen can report it only
    // after that callback has run.
    UIManager::OpenAlert(alert, kQuitAlertPriority, {this, [this](AlertModal* modal) { _quitPopupInstance = modal; }});
    _confimedQuit = false;
}

void QuitMinigameButton::HandleQuitViewClosed() {
    // Reads and clears the flag in one step, so one confirmation quits once and the next alert
    // does not inherit it.
    if (std::exchange(_confimedQuit, false))
        QuitGameConfirmed();
}

void QuitMinigameButton::CancelQuitDialog() {
    if (!Scene::IsDestroyed(_quitPopupInstance))
        UIManager::CloseModalImmediately(_quitPopupInstance);
}

// A null key keeps the earlier override, so a caller can change a single text. For the same
// reason, passing null does not bring a default back.
void QuitMinigameButton::OverrideModalText(const QString& titleKey, const QString& descriptionKey,
                                           const QString& confirmKey, const QString& cancelKey) {
    const auto replace = [](QString& override, const QString& key) {
        if (!key.isNull())
            override = key;
    };
    replace(_overrideTitleKey, titleKey);
    replace(_overrideDescriptionKey, descriptionKey);
    replace(_overrideComfirmKey, confirmKey);
    replace(_overrideCancelKey, cancelKey);
}

void QuitMinigameButton::SetButtonGraphic(const QUrl& sprite) {
    _quitButtonInstance->SetButtonGraphic(sprite);
}

void QuitMinigameButton::SetButtonTint(Color tintColor) {
    // Changes the colour of the enabled state only; UpdateVisuals then makes the button take it
    // up.
    for (QuorButtonImage* graphic : _quitButtonInstance->ButtonGraphics)
        graphic->enabledColor = tintColor;
    _quitButtonInstance->UpdateVisuals();
}

QString QuitMinigameButton::LumEventViewController() const {
    return _quitButtonInstance->LumEventViewController();
}

void QuitMinigameButton::SetLumEventViewController(const QString& name) {
    _quitButtonInstance->SetLumEventViewController(name);
}

void QuitMinigameButton::DestroyWidgetImmediately() {
    _quitButtonInstance->onClick.Clear();
    // The alert holds callbacks into this widget, so it is closed before the widget is destroyed.
    CancelQuitDialog();
    MinigameWidget::DestroyWidgetImmediately();
}

} // namespace Quor::Tumbo
