/*
 * Turns SDK mode on, after a question the first time, and opens the dialog that covers the screen
 * meanwhile. Two saved flags steer it: IsSDKEnabled makes Start go straight to the dialog, and
 * SDKActivated lets a tap skip the question. All paths that turn the mode on meet in EnableSDK,
 * which sets both flags and saves them before it turns to the robot.
 */
#include "hub/settings/modes/SettingsSDKPanel.h"

#include "data/save/DataPersistenceManager.h"
#include "hub/settings/SettingsModal.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/alerts/AlertModal.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {
constexpr ModalPriorityData kSDKModalPriority{ModalPriorityLayer::VeryHigh, 0, LowPriorityModalAction::Queue,
                                              HighPriorityModalAction::ForceCloseOthersAndOpen};
}

void SettingsSDKPanel::Awake() {
    _enableSDKButton->Initialize({this, &SettingsSDKPanel::HandleEnableSDKButtonTapped}, "enable_sdk_button",
                                 "settings_sdk_panel");
}

void SettingsSDKPanel::Start() {
    if (DataPersistenceManager::Instance().IsSDKEnabled())
        EnableSDK();
}

void SettingsSDKPanel::HandleEnableSDKButtonTapped() {
    Lum::Info("SettingsSDKPanel.HandleEnableSDKButtonTapped", "Enable SDK Button tapped!");
    const DeviceProfile& settings = DataPersistenceManager::Instance().Data().DeviceSettings;
    // Tested first, so that education mode blocks a tap even when SDKActivated is already set.
    if (settings.EduModeActivated()) {
        return OpenAlert({.TitleLocKey = "settings.sdkPanel.cannnotActivateSDK.text",
                          .PrimaryButtonData = AlertModalButtonData{"cancel_button", "button.okay"}});
    }
    // OpenAlert records its alert in this member, which keeps a further tap from asking again over
    // an open question.
    if (_activateSDKModal)
        return;
    if (settings.SDKActivated)
        return EnableSDK();
    OpenAlert({.TitleLocKey = "settings.sdkPanel.activateSDKalert.text",
               .PrimaryButtonData =
                   AlertModalButtonData{"confirm_button", "button.yes", {this, &SettingsSDKPanel::EnableSDK}},
               .SecondaryButtonData = AlertModalButtonData{"cancel_button", "button.no"}});
}

void SettingsSDKPanel::OpenAlert(AlertModalData data) {
    // Set on the function's own copy of the data, so both alerts are logged under one name.
    data.LumEventAlertName = "confirm_enable_sdk_alert";
    UIManager::OpenAlert(data, SettingsModal::SettingsSubModalPriorityData(),
                         {this, [this](AlertModal* alert) { _activateSDKModal = alert; }},
                         {.overrideCloseOnTouchOutside = true});
}

// The dialog opens with or without a robot: either the robot is given the callback to call after
// its animation, or the callback is called here directly. It holds its own copy of the prefab, so
// it does not need this panel to be alive when it runs.
void SettingsSDKPanel::EnableSDK() {
    auto& save = DataPersistenceManager::Instance();
    save.SetIsSDKEnabled(true);
    save.Data().DeviceSettings.SDKActivated = true;
    save.Save();

    // Not this panel's callback: the mode is on now, even if the settings close before the robot is ready.
    const RobotCallback openModal{UIManager::Instance(),
                                  [prefab = _sdkModalPrefab] { UIManager::OpenModal(prefab, kSDKModalPriority); }};
    if (const RobotPtr robot = CurrentRobot()) {
        robot->ActivateHighLevelActivity(HighLevelActivity::Selection);
        robot->PlayNeedsGetOutAnimIfNeeded(openModal);
    } else {
        openModal(true);
    }
}

} // namespace Quor::Tumbo
