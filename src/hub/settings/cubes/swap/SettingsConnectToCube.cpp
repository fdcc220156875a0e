/*
 * Shows a cube's readout in a dialog, flashes the cube and reports the user's answer. Update looks
 * for the cube in the robot's model, switches off its freeplay lights and flashes it, and
 * RaiseDialogClosed undoes this on the way out. Both answers close the dialog first and then raise
 * their event.
 */
#include "hub/settings/cubes/swap/SettingsConnectToCube.h"

#include "hub/settings/cubes/CubeFlash.h"
#include "hub/settings/cubes/swap/CubeReadout.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/world/LightCube.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void SettingsConnectToCube::Init(int cubeIndex, BlockPoolDataPtr data) {
    _blockPoolData = std::move(data);
    _readout->SetCubeIndex(cubeIndex);
    _readout->Show(*_blockPoolData);
}

void SettingsConnectToCube::Start() {
    _connectButton->Initialize({this, &SettingsConnectToCube::HandleConnect}, "button_connect", LumEventDialogName());
    // The dialog's own close button counts as a cancel. Both pointers are checked, as either may
    // be null.
    for (TumboButton* button : {_cancelButton, _optionalCloseDialogTumboButton}) {
        if (button)
            button->Initialize({this, &SettingsConnectToCube::HandleCancel}, "button_cancel", LumEventDialogName());
    }
    _robot = CurrentRobot();
}

// Every frame, because the cube may reach the robot's model only after the pop-up has opened.
void SettingsConnectToCube::Update() {
    if (!_isTryingToFlashCube || !_robot || !_blockPoolData)
        return;
    if (!_blockPoolData->IsAvailable() && !_blockPoolData->IsConnected() && !_blockPoolData->IsConnecting())
        return;
    if (LightCubePtr cube = _robot->GetLightCubeWithFactoryID(_blockPoolData->FactoryID())) {
        _lightCube = std::move(cube);
        // The freeplay lights go off for this cube first, so that they do not compete with the
        // flashing.
        _robot->SetEnableFreeplayLightStates(false, _lightCube->ID());
        StartFlashing(*_lightCube);
    }
}

void SettingsConnectToCube::RaiseDialogClosed() {
    // Cleared before the lights are restored, so that a later Update cannot start the flashing
    // again.
    _isTryingToFlashCube = false;
    // _lightCube is set only after Update has checked _robot, so this one test covers both.
    if (_lightCube) {
        _lightCube->SetLEDsOff();
        _robot->SetEnableFreeplayLightStates(true, _lightCube->ID());
    }
    BaseModal::RaiseDialogClosed();
}

void SettingsConnectToCube::HandleConnect() {
    CloseDialog();
    OnConfirm();
}

void SettingsConnectToCube::HandleCancel() {
    CloseDialog();
    OnCancel();
}

} // namespace Quor::Tumbo
