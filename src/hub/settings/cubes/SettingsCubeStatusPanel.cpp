/*
 * Runs the settings panel for the cubes: Awake wires the controls and brings the cube pool in line
 * with the saved choice, and Start builds a tile for each slot. The profile's
 * IsManualBlockPoolEnabled is the state that the toggle writes and that reconnecting reads.
 * Reconnecting either asks the engine for the stored cube ids or resets the pool. Storage results
 * that come in over the engine link are handed to the robot.
 */
#include "hub/settings/cubes/SettingsCubeStatusPanel.h"

#include "data/save/DataPersistenceManager.h"
#include "hub/settings/SettingsModal.h"
#include "hub/settings/cubes/CubeSlots.h"
#include "hub/settings/cubes/SettingsAutoConnectCubesModal.h"
#include "hub/settings/cubes/SettingsLightCubeWidget.h"
#include "messages/commands/StorageCommands.h"
#include "messages/reports/StorageReports.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/pool/BlockPoolTracker.h"
#include "ui/alerts/AlertModalData.h"
#include "ui/alerts/AlertModalLoader.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/Toggle.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

constexpr const char* kLumEventViewController = "settings_cube_status_panel";
// In seconds.
constexpr double kFlashCubeConnectionTimer = 10;

bool IsInEduMode() {
    return DataPersistenceManager::Instance().Data().DeviceSettings.EduModeActivated();
}

// Keeping the same cubes is what the profile calls the manual pool, so the pool's automatic mode
// is the opposite of this flag.
bool KeepsSameCubes() {
    return DataPersistenceManager::Instance().Profile().IsManualBlockPoolEnabled;
}

void EnableAutoBlockPool(bool enable) {
    if (BlockPoolTracker* pool = CurrentCubePool())
        pool->EnableAutoBlockPool(enable);
}

// The robot is looked up at each call, so the switch-off after a wait goes to the robot that is
// current by then, or to none.
void EnableFreeplayLights(bool enable) {
    if (const RobotPtr robot = CurrentRobot())
        robot->SetEnableFreeplayLightStates(enable);
}

} // namespace

void SettingsCubeStatusPanel::Awake() {
    _identifyCubesButton->Initialize({this, &SettingsCubeStatusPanel::HandleIdentifyCubes}, "identify_cubes_button",
                                     kLumEventViewController);
    _autoConnect->Initialize({this, &SettingsCubeStatusPanel::HandleAutoConnect}, "auto_connect_button",
                             kLumEventViewController);
    _cubeHelpButton->Initialize({this, &SettingsCubeStatusPanel::HandleOpenCubeHelpViewTapped}, "cube_help_button",
                                kLumEventViewController);

    _keepSameCubeToggle->onValueChanged += {this, &SettingsCubeStatusPanel::HandleToggleValueChanged};
    // The pool is told directly, so this does not depend on whether SetIsOn raises onValueChanged.
    // A saved true gives EnableAutoBlockPool(false).
    EnableAutoBlockPool(!KeepsSameCubes());
    _keepSameCubeToggle->SetIsOn(KeepsSameCubes());

    if (EngineLink* link = EngineLink::Find()) {
        link->AddCallback<ExternalInterface::NVStorageOpResult>(
            {this, &SettingsCubeStatusPanel::HandleManualBlockDataReceived});
    }
}

void SettingsCubeStatusPanel::Start() {
    for (const ObjectType type : kCubeSlotTypes)
        CreateSettingsLightCubeButton(type);
}

void SettingsCubeStatusPanel::OnDestroy() {
    UIManager::CloseModalImmediately(_identifyCubesModal);
    UIManager::CloseModalImmediately(_autoConnectCubesModal);
    // The panel may go while ShowConnectionLights is still waiting, so the lights are switched off
    // here too.
    if (IsInEduMode())
        EnableFreeplayLights(false);
}

// Null when no tile could be made. The type reaches the tile only through Initialize, so that has
// to follow the creation.
SettingsLightCubeWidget* SettingsCubeStatusPanel::CreateSettingsLightCubeButton(ObjectType objectType) {
    auto* tile = UIManager::CreateUIElement<SettingsLightCubeWidget>(_settingsLightCubeWidgetPrefab,
                                                                     _lightCubeButtonLayoutGroup);
    if (tile)
        tile->Initialize(objectType, kLumEventViewController);
    return tile;
}

void SettingsCubeStatusPanel::HandleToggleValueChanged(bool keepsSameCubes) {
    EnableAutoBlockPool(!keepsSameCubes);
    DataPersistenceManager::Instance().Profile().IsManualBlockPoolEnabled = keepsSameCubes;
    DataPersistenceManager::Instance().Save();
}

void SettingsCubeStatusPanel::HandleIdentifyCubes() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // Without a connected cube there would be nothing to flash, so an alert takes the place of the
    // modal.
    if (robot->LightCubes().empty()) {
        UIManager::OpenAlert({.LumEventAlertName = "identify_cube_alert",
                              .TitleLocKey = "settings.cubeStatusPanel.NoCubeConnect.title",
                              .DescriptionLocKey = "settings.cubeStatusPanel.NoCubeConnect.description",
                              .PrimaryButtonData = AlertModalButtonData::TextClose()});
        return;
    }
    UIManager::OpenModal(_settingsIdentifyCubesModalPrefab, {},
                         {this, [this](BaseModal* modal) { _identifyCubesModal = modal; }});
}

void SettingsCubeStatusPanel::HandleAutoConnect() {
    // Receives the opened modal, keeps it so that it can be closed later, and listens for the yes,
    // which the modal itself does not act on.
    const auto listen = [this](SettingsAutoConnectCubesModal* modal) {
        _autoConnectCubesModal = modal;
        modal->ConnectClicked += {this, &SettingsCubeStatusPanel::HandleAutoConnectCubes};
    };
    UIManager::OpenModal<SettingsAutoConnectCubesModal>(_autoConnectCubesModalPrefab, {}, {this, listen});
}

// The stored cubes are read only with a link, in edu mode and with the same cubes kept. If one of
// these is lacking, the pool is reset instead: edu mode with the toggle off, for example, ends in
// ResetBlockPool.
void SettingsCubeStatusPanel::HandleAutoConnectCubes() {
    // In a classroom the nearest cubes may well be another robot's, so it goes back to the ones that it has stored.
    if (EngineLink* link = EngineLink::Find(); link && IsInEduMode() && KeepsSameCubes()) {
        link->Send(ExternalInterface::NVStorageReadEntry{NVStorage::NVEntryTag::NVEntry_SavedCubeIDs});
        // A wait from an earlier press has to end first. After presses at 0 and 8 seconds, the
        // older routine would otherwise switch the lights off at 10, though the newer one keeps
        // them on until 18.
        _connectionLights.Stop();
        _connectionLights = StartRoutine(ShowConnectionLights());
    } else if (BlockPoolTracker* pool = CurrentCubePool()) {
        pool->ResetBlockPool();
    }
    // Reached on each path, even when there was neither a link nor a pool to use.
    UIManager::CloseModalImmediately(_autoConnectCubesModal);
}

Routine SettingsCubeStatusPanel::ShowConnectionLights() {
    EnableFreeplayLights(true);
    co_await Seconds(kFlashCubeConnectionTimer);
    EnableFreeplayLights(false);
}

// Passes on each storage result that arrives, without checking which entry it belongs to.
void SettingsCubeStatusPanel::HandleManualBlockDataReceived(const ExternalInterface::NVStorageOpResult& result) {
    if (const RobotPtr robot = CurrentRobot())
        robot->HandleManualBlockDataReceived(result);
}

void SettingsCubeStatusPanel::HandleOpenCubeHelpViewTapped() {
    // One help modal at a time. The QPointer turns null when the modal is deleted, and then a tap
    // opens it again.
    if (_settingsCubeHelpDialogInstance)
        return;
    UIManager::OpenModal(AlertModalLoader::Instance().CubeHelpModalTemplate(),
                         SettingsModal::SettingsSubModalPriorityData(),
                         {this, [this](BaseModal* modal) { _settingsCubeHelpDialogInstance = modal; }});
}

} // namespace Quor::Tumbo
