/*
 * Drives the tile of one cube type: Initialize sets the type, puts the tile into its disconnected
 * state and looks for a matching cube. From then on the robot's added and removed events lead to
 * SetLightCube, which turns the presence of a cube into a state for SetCubeState to draw.
 */
#include "hub/settings/cubes/SettingsLightCubeWidget.h"

#include "hub/settings/cubes/CubeSlots.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/world/LightCube.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {
namespace {
constexpr double kFlashSeconds = 3;
}

void SettingsLightCubeWidget::Initialize(ObjectType objectType, const QString& lumEventViewController) {
    _objectType = objectType;
    SetLightCubeIndex(GetLightCubeIndex());
    // Has to come before FindCube, as it would drop the cube found there.
    SetLightCube(nullptr);
    FindCube();
    _cubeButton->Initialize({this, &SettingsLightCubeWidget::HandleCubeButtonClicked},
                            Format("flash_cube_{0}_button", GetLightCubeIndex() + 1), lumEventViewController);
}

int SettingsLightCubeWidget::GetLightCubeIndex() const {
    // A type that is no light cube falls back to slot 0.
    return CubeSlotOf(_objectType).value_or(0);
}

void SettingsLightCubeWidget::SetLightCubeIndex(int index) {
    // QList::value gives an empty QUrl for an index outside the list.
    _cubeIconImage->SetSprite(_cubeIcons.value(index));
}

void SettingsLightCubeWidget::SetLightCube(LightCubePtr cube) {
    _lightCube = std::move(cube);
    SetCubeState(_lightCube ? CubeState::Connected : CubeState::Disconnected);
}

void SettingsLightCubeWidget::SetCubeState(CubeState state) {
    // The exchange stores the new state and returns the old one, so an unchanged state draws
    // nothing.
    if (std::exchange(_cubeState, state) == state)
        return;
    const bool isConnected = state != CubeState::Disconnected;
    SetInteractable(isConnected);
    _disconnectedIndicator->setVisible(!isConnected);
    _batteryHighIndicator->setVisible(state == CubeState::Connected);
    _batteryLowIndicator->setVisible(state == CubeState::LowBattery);
    _cubeStatueIconImage->setVisible(isConnected);
    SetAlpha(isConnected ? 1 : _alphaWhenDisconnected);
}

void SettingsLightCubeWidget::SetAlpha(float alpha) {
    _cubeIconImage->SetAlpha(alpha);
    // Read after the icon has its new alpha, so the background follows the icon.
    _cubeIconBackgroundImage->SetColor(_cubeIconImage->GetColor());
}

void SettingsLightCubeWidget::SetInteractable(bool isInteractable) {
    _cubeButton->SetInteractable(isInteractable);
}

// Takes the cubes that are already connected, then listens for changes. Without a robot it joins
// no events, and the tile stays disconnected.
void SettingsLightCubeWidget::FindCube() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    for (const auto& [id, cube] : robot->LightCubes())
        HandleCubeAdded(cube);
    robot->OnLightCubeAdded += {this, &SettingsLightCubeWidget::HandleCubeAdded};
    robot->OnLightCubeRemoved += {this, &SettingsLightCubeWidget::HandleCubeRemoved};
}

void SettingsLightCubeWidget::HandleCubeAdded(const LightCubePtr& cube) {
    // The first match is kept until a removal clears it.
    if (!_lightCube && cube->ObjectType() == _objectType)
        SetLightCube(cube);
}

void SettingsLightCubeWidget::HandleCubeRemoved(const LightCubePtr& cube) {
    if (cube->ObjectType() == _objectType)
        SetLightCube(nullptr);
}

void SettingsLightCubeWidget::HandleCubeButtonClicked() {
    if (_lightCube)
        _flash.Start(this, _lightCube, kFlashSeconds);
}

void SettingsLightCubeWidget::OnDestroy() {
    if (_lightCube)
        _lightCube->SetLEDsOff();
}

} // namespace Quor::Tumbo
