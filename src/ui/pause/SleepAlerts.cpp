/*
 * Opens and closes three alerts that outrank one another: low battery, the question whether to
 * sleep, and going to sleep. Opening goes through `UIManager` with a priority and a callback; the
 * callback stores the alert in a `QPointer` member, and the open checks and close methods work
 * from that member. The pointer also empties itself when the alert is destroyed elsewhere. Only
 * the going-to-sleep dialog touches the music: its callback sets `Sleep`, and closing it here sets
 * `Freeplay`.
 */
#include "ui/pause/SleepAlerts.h"

#include "robot/audio/GameAudioClient.h"
#include "ui/alerts/AlertModal.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

constexpr ModalPriorityData kLowBatteryPriority{ModalPriorityLayer::VeryLow, 1, LowPriorityModalAction::Queue,
                                                HighPriorityModalAction::Stack};
constexpr ModalPriorityData kConfirmSleepPriority{ModalPriorityLayer::High, 1, LowPriorityModalAction::Queue,
                                                  HighPriorityModalAction::Stack};
constexpr ModalPriorityData kGoToSleepPriority{ModalPriorityLayer::VeryHigh, 0, LowPriorityModalAction::Queue,
                                               HighPriorityModalAction::ForceCloseOthersAndOpen};

// The member is emptied before `CloseModal` runs, so the open check already says false while the
// alert is closing. With nothing open, `CloseModal` is handed null.
void Close(QPointer<AlertModal>& alert) {
    UIManager::CloseModal(std::exchange(alert, nullptr));
}

} // namespace

void SleepAlerts::OpenLowBatteryAlert(const Template& alertTemplate) {
    const auto fill = [this](AlertModal* alert) {
        alert->InitializeAlertData({.LumEventAlertName = "low_battery_alert",
                                    .TitleLocKey = "connectivity.tumboLowBatteryTitle",
                                    .DescriptionLocKey = "connectivity.tumboLowBatteryDesc",
                                    .ShowCloseButton = true});
        _lowBatteryAlertInstance = alert;
    };
    UIManager::OpenModal<AlertModal>(alertTemplate, kLowBatteryPriority, {this, fill});
}

void SleepAlerts::OpenConfirmSleepDialog(const QString& alertName, Callback<void()> confirmed,
                                         Callback<void()> cancelled) {
    // Going to sleep outranks the question, so the call then changes nothing and neither callback
    // is kept.
    if (IsGoToSleepDialogOpen())
        return;
    CloseLowBatteryDialog();
    // A second call while the question is showing drops its own callbacks; the buttons keep those
    // of the first call.
    if (IsConfirmSleepDialogOpen())
        return;

    const AlertModalButtonData confirm{.LumEventButtonName = "confirm_sleep_button",
                                       .LabelLocKey = "settings.sleepTumboPanel.confirmModal.button.confirm",
                                       .ClickCallback = std::move(confirmed),
                                       .ClickSoundEffect = AudioEventParameter::UIEvent(UiSound::Tumbo_Disconnect)};
    const AlertModalData question{
        .LumEventAlertName = alertName,
        .TitleLocKey = "settings.sleepTumboPanel.confirmationModal.title",
        .DescriptionLocKey = "settings.sleepTumboPanel.confirmModal.description",
        .PrimaryButtonData = confirm,
        .SecondaryButtonData = AlertModalButtonData{"cancel_sleep_button", "button.cancel", std::move(cancelled)}};
    const auto keep = [this](AlertModal* alert) {
        _sleepTumboConfirmDialog = alert;
        alert->SetOpenAudioEvent(AudioEventParameter::UIEvent(UiSound::Attention_Device));
    };
    UIManager::OpenAlert(question, kConfirmSleepPriority, {this, keep}, {.overrideCloseOnTouchOutside = false});
}

void SleepAlerts::OpenGoToSleepDialogAndFreezeUI() {
    // Both closes come before the open check, so a repeated call still clears the lower alerts but
    // leaves an open dialog, and its music, alone.
    CloseLowBatteryDialog();
    CloseConfirmSleepDialog();
    if (IsGoToSleepDialogOpen())
        return;

    const auto keep = [this](AlertModal* alert) {
        _goToSleepDialog = alert;
        GameAudioClient::SetMusicState(MusicState::Sleep);
    };
    UIManager::OpenAlert({.LumEventAlertName = "tumbo_going_to_sleep_alert",
                          .TitleLocKey = "connectivity.tumboSleepTitle",
                          .DescriptionLocKey = "connectivity.tumboSleepDesc"},
                         kGoToSleepPriority, {this, keep}, {.overrideCloseOnTouchOutside = false});
}

void SleepAlerts::CloseLowBatteryDialog() {
    Close(_lowBatteryAlertInstance);
}

void SleepAlerts::CloseConfirmSleepDialog() {
    Close(_sleepTumboConfirmDialog);
}

void SleepAlerts::CloseGoToSleepDialog() {
    // Without this check, a call with no dialog open would switch the music to `Freeplay` in the
    // middle of some other state.
    if (!IsGoToSleepDialogOpen())
        return;
    Close(_goToSleepDialog);
    GameAudioClient::SetMusicState(MusicState::Freeplay);
}

} // namespace Quor::Tumbo
