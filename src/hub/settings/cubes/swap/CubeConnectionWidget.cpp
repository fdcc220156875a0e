/*
 * Shows the cube connected in one slot and swaps it for another of the same type that is near.
 * Start takes the robot and the pool and joins the robot's events, while Refresh lists the
 * available cubes. A tap on one of them just fills a queue, which Update works through one command
 * at a time. The swap comes before the confirmation opens, so a cancel queues the way back.
 */
#include "hub/settings/cubes/swap/CubeConnectionWidget.h"

#include "hub/settings/cubes/CubeSlots.h"
#include "hub/settings/cubes/swap/CubeLabelWidget.h"
#include "hub/settings/cubes/swap/CubeReadout.h"
#include "hub/settings/cubes/swap/SettingsConnectToCube.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/pool/BlockPoolTracker.h"
#include "robot/world/LightCube.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {
// Holds for each command by itself, not for a whole swap.
constexpr float kCommandTimeout = 6;
constexpr double kFlashSeconds = 2.5;
} // namespace

void CubeConnectionWidget::SetCubeIndex(int index) {
    _cubeIndex = index;
    _readout->SetCubeIndex(index);
}

bool CubeConnectionWidget::IsOfThisSlot(ObjectType type) const {
    // A type outside the slots gives no value, and that equals no index.
    return CubeSlotOf(type) == _cubeIndex;
}

void CubeConnectionWidget::Start() {
    _cubeButton->Initialize({this, &CubeConnectionWidget::FlashConnectedCube},
                            Format("connected_cube_{0}_button", _cubeIndex + 1), "cube_connection_widget");
    _robot = CurrentRobot();
    // The pool is taken only together with a robot, so later a pool that is not null means that
    // _robot was set too.
    _blockPoolTracker = _robot ? CurrentCubePool() : nullptr;
    if (!_blockPoolTracker)
        return;

    // OnDestroy takes this request back with false.
    _blockPoolTracker->SendAvailableObjects(true);
    _robot->OnLightCubeAdded += {this, &CubeConnectionWidget::HandleCubeAdded};
    _robot->OnLightCubeRemoved += {this, &CubeConnectionWidget::HandleCubeRemoved};
    // Cubes that were connected before the widget started raise no event here, so they go through
    // the same handler by hand.
    for (const auto& [id, cube] : _robot->LightCubes())
        HandleCubeAdded(cube);
}

void CubeConnectionWidget::OnDestroy() {
    // Puts the lights out at once instead of leaving that to the timed routine.
    _flash.Stop();
    if (_blockPoolTracker)
        _blockPoolTracker->SendAvailableObjects(false);
}

// The connected cube

void CubeConnectionWidget::HandleCubeAdded(const LightCubePtr& cube) {
    if (IsOfThisSlot(cube->ObjectType()))
        SetConnectedData(cube);
}

void CubeConnectionWidget::HandleCubeRemoved(const LightCubePtr& cube) {
    if (IsOfThisSlot(cube->ObjectType()))
        SetConnectedData(nullptr);
}

void CubeConnectionWidget::SetConnectedData(LightCubePtr cube) {
    _connectedLightCube = std::move(cube);
    _cubeButton->SetInteractable(_connectedLightCube != nullptr);
    if (!_connectedLightCube)
        return SetCubeStatus(BlockConnectionStrength::Disconnected);

    const std::uint32_t factoryID = _connectedLightCube->FactoryID();
    _readout->SetCubeText(QString::number(factoryID));
    if (const BlockPoolDataPtr data = _blockPoolTracker ? _blockPoolTracker->GetObject(factoryID) : nullptr)
        SetCubeStatus(data->BlockConnectionStrength());
}

void CubeConnectionWidget::SetCubeStatus(BlockConnectionStrength status) {
    // Any strength other than Disconnected counts as connected.
    const bool isConnected = status != BlockConnectionStrength::Disconnected;
    _connectedIndicator->setVisible(isConnected);
    _disconnectedIndicator->setVisible(!isConnected);
    for (TumboImage* image : std::as_const(_cubeAlphaImages))
        image->SetAlpha(isConnected ? 1 : _iconsAlphaWhenDisconnected);
    _readout->SetCubeStatus(status);
}

void CubeConnectionWidget::FlashConnectedCube() {
    if (!_connectedLightCube)
        return;
    // _robot is set here, since a connected cube is stored only after Start has found a robot. The
    // lookup by factory id makes sure that the robot still has the cube.
    if (LightCubePtr cube = _robot->GetLightCubeWithFactoryID(_connectedLightCube->FactoryID()))
        _flash.Start(this, std::move(cube), kFlashSeconds);
}

// The cubes that are near

void CubeConnectionWidget::Refresh() {
    if (!_blockPoolTracker)
        return;
    // Empties _labels before the old labels are destroyed, so the loop below fills a fresh list.
    for (CubeLabelWidget* label : std::exchange(_labels, {}))
        Destroy(label);
    for (const BlockPoolDataPtr& data : _blockPoolTracker->Blocks()) {
        if (IsOfThisSlot(data->ObjectType()) && data->IsAvailable())
            InstantiateCubeLabelWidget(data);
    }
}

void CubeConnectionWidget::InstantiateCubeLabelWidget(const BlockPoolDataPtr& data) {
    auto* label = UIManager::CreateUIElement<CubeLabelWidget>(_cubeLabelWidget, _cubeLabelWidgetParent);
    if (!label)
        return;
    _labels.emplace_back(label);
    label->SetCubeIndex(_cubeIndex);
    label->OnClicked += {this, &CubeConnectionWidget::HandleCubeLabelWidgetClicked};
    label->SetBlockPoolData(data);
}

void CubeConnectionWidget::HandleCubeLabelWidgetClicked(const BlockPoolDataPtr& data) {
    if (!data || !_blockPoolTracker || !CurrentRobot())
        return;
    QueueRefreshToggle(true);
    const auto connected = _connectedLightCube ? std::optional(_connectedLightCube->FactoryID()) : std::nullopt;
    // An empty slot has no value and so differs from any id. With cube 12 connected and 34 tapped,
    // _lastConnected becomes 12 and the queue reads: dim, disconnect 12, connect 34, open the
    // confirmation, stop dimming. A tap on the connected cube itself queues no swap.
    if (connected != data->FactoryID()) {
        _lastConnected = connected;
        QueueSwap(data->FactoryID());
    }
    // Captures its own copy of the pointer, because the action runs from Update, when the
    // reference passed in here may be gone.
    QueueAction({this, [this, data] { OpenConfirmation(data); }});
    QueueRefreshToggle(false);
}

void CubeConnectionWidget::OpenConfirmation(const BlockPoolDataPtr& data) {
    const auto fill = [this, data](SettingsConnectToCube* confirmation) {
        confirmation->Init(_cubeIndex, data);
        confirmation->OnCancel += {this, &CubeConnectionWidget::HandleConnectToCubeCancel};
        // The swap is already done by now, so a yes needs no more than a refresh.
        confirmation->OnConfirm += {this, [this] { OnRefresh(); }};
    };
    UIManager::OpenModal<SettingsConnectToCube>(_connectToCubePrefab, {}, {this, fill});
}

void CubeConnectionWidget::HandleConnectToCubeCancel() {
    QueueRefreshToggle(true);
    // Once 34 has replaced 12, this queues disconnect 34 and connect 12. If the slot was empty
    // before the swap, it just disconnects 34.
    QueueSwap(_lastConnected);
    QueueRefreshToggle(false);
}

// The commands

void CubeConnectionWidget::QueueAction(Callback<void()> action) {
    _lightCubeCommands.push_back(std::make_unique<DoActionCommand>(std::move(action)));
}

void CubeConnectionWidget::QueueRefreshToggle(bool dims) {
    QueueAction({this, [this, dims] { OnRefreshToggle(dims); }});
}

void CubeConnectionWidget::QueueSwap(std::optional<std::uint32_t> factoryID) {
    // The id is read now and not when the command runs, so it names the cube that is connected at
    // the time of queueing.
    if (_connectedLightCube)
        _lightCubeCommands.push_back(
            std::make_unique<DisconnectFromLightCubeCommand>(_connectedLightCube->FactoryID()));
    if (factoryID)
        _lightCubeCommands.push_back(std::make_unique<ConnectToLightCubeCommand>(*factoryID));
}

void CubeConnectionWidget::Update() {
    // A new command starts only when none is running, so the next one has to wait for a later
    // Update.
    if (!_currentCommand && !_lightCubeCommands.empty()) {
        _currentCommand = std::move(_lightCubeCommands.front());
        _lightCubeCommands.pop_front();
        _lastCommandStartTime = Time::Now();
        _currentCommand->Start();
    }
    if (!_currentCommand)
        return;
    // Asked in the same Update that starts the command, so a command that is done at once ends
    // there. A result that is neither SUCCESS nor FAIL means waiting until the time is up.
    const LightCubeCommand::Result result = _currentCommand->GetResult();
    if (result == LightCubeCommand::Result::SUCCESS)
        CommandCompleted();
    else if (result == LightCubeCommand::Result::FAIL || Time::Now() - _lastCommandStartTime > kCommandTimeout)
        CommandFailed();
}

void CubeConnectionWidget::CommandFailed() {
    _currentCommand.reset();
    // The commands build on each other, so the rest is dropped: after a failed disconnect, the
    // connect is not tried.
    _lightCubeCommands.clear();
    OnRefresh();
}

} // namespace Quor::Tumbo
