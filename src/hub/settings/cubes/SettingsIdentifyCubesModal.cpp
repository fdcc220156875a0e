/*
 * Makes all the robot's cubes flash in a picked colour: a colour button's event leads to
 * FlashCubes, which moves the outline to that button and starts the flashing. The robot is taken
 * once, in Start, and without one the colour buttons do nothing.
 */
#include "hub/settings/cubes/SettingsIdentifyCubesModal.h"

#include "hub/settings/cubes/CubeFlash.h"
#include "hub/settings/cubes/SettingsCubeLightButton.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/world/LightCube.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void SettingsIdentifyCubesModal::Start() {
    _robot = CurrentRobot();
    // Needs _robot, so it comes after the lookup. It clears the lights, so the cubes start dark
    // until a colour is picked.
    TurnOffAllCubes();
    _doneButton->Initialize({this, &BaseModal::HandleUserClose}, "done_view_button", LumEventDialogName());
    for (SettingsCubeLightButton* button : std::as_const(_lightButtons))
        button->OnButtonClicked += {this, &SettingsIdentifyCubesModal::FlashCubes};
}

void SettingsIdentifyCubesModal::FlashCubes(Color color, QQuickItem* button) {
    if (!_robot)
        return;
    _outlineImage->setVisible(true);
    Scene::Reparent(_outlineImage, button);
    // Comes after the reparenting, so that the position counts from the new button.
    SetLocalPosition(_outlineImage, {0, 0});
    FlashAllCubes(color);
}

void SettingsIdentifyCubesModal::FlashAllCubes(Color color) {
    if (!_robot)
        return;
    for (const auto& [id, cube] : _robot->LightCubes())
        StartFlashing(*cube, color);
}

void SettingsIdentifyCubesModal::TurnOffAllCubes() {
    if (!_robot)
        return;
    for (const auto& [id, cube] : _robot->LightCubes())
        cube->SetLEDsOff();
}

} // namespace Quor::Tumbo
