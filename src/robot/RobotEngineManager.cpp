/*
 * Follows the robot's connection from the engine's reports and owns the model that belongs to it.
 * ProcessMessage picks out the reports that matter here: a successful connection leads to
 * AddRobot, a disconnection to RemoveRobot, and both retire an old model through DisposeRobot. The
 * connected flag and the robot map are separate state, because after Disconnect the flag is false
 * while the robot is still in the map. Robots are looked up by the current id on each call, so
 * removing the entry is enough to make CurrentRobot return null.
 */
#include "robot/RobotEngineManager.h"

#include "data/events/GameEventManager.h"
#include "data/features/FeatureGate.h"
#include "data/save/DataPersistenceManager.h"
#include "data/skills/SkillSystem.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/ConnectionReports.h"
#include "platform/scene/Scene.h"
#include "platform/text/Format.h"
#include "robot/Robot.h"
#include "robot/analytics/LumTracker.h"
#include "robot/mock/MockRobot.h"
#include "robot/pool/BlockPoolTracker.h"

namespace Quor::Tumbo {

using ExternalInterface::MessageEngineToGame;

namespace {

/// The engine connects one robot at a time, and its reports name none.
constexpr std::uint8_t kRobotID = 1;

} // namespace

RobotPtr CurrentRobot() {
    const RobotEngineManager* manager = RobotEngineManager::Instance();
    return manager ? manager->CurrentRobot() : nullptr;
}

RobotEngineManager* RobotEngineManager::Instance() {
    // The cast gives null both when there is no link and when the link is of another type.
    return qobject_cast<RobotEngineManager*>(EngineLink::Find());
}

void RobotEngineManager::LinkEnabled() {
    FeatureGate::Instance().Initialize();
    EngineLink::LinkEnabled();
    DeviceProfile::OnEduModeActivatedChanged += {this, &RobotEngineManager::UpdateEduMode};
    DebugProfile::NoFreeplayOnStartChanged += {this, &RobotEngineManager::HandleNoFreeplayOnStartChanged};
}

// Removes the two profile subscriptions that LinkEnabled made, so the two methods must be kept in
// step.
void RobotEngineManager::LinkDisabled() {
    SkillSystem::DestroyInstance();
    EngineLink::LinkDisabled();
    DeviceProfile::OnEduModeActivatedChanged.RemoveAll(this);
    DebugProfile::NoFreeplayOnStartChanged.RemoveAll(this);
}

void RobotEngineManager::Connected(const QString& connectionIdentifier) {
    EngineLink::Connected(connectionIdentifier);
    // Made once and kept over later connections. AddRobot and RemoveRobot fill and clean it for
    // each robot.
    if (!_blockPoolTracker)
        _blockPoolTracker = std::make_shared<Tumbo::BlockPoolTracker>(*this);
}

// Every end of the channel comes through here. The robot stays until the next connection replaces it.
void RobotEngineManager::Disconnect() {
    // Without this, the next successful response would be taken for a duplicate and ignored by
    // ProcessRobotConnectionResponse.
    _isRobotConnected = false;
    EngineLink::Disconnect();
}

bool RobotEngineManager::IsDataCollectionEnabled() const {
    return DataPersistenceManager::Instance().Profile().DataCollectionEnabled;
}

void RobotEngineManager::Update() {
    EngineLink::Update();
    // The cast gives null for a real robot, so only the simulated one is ticked here.
    if (const auto mock = std::dynamic_pointer_cast<MockRobot>(CurrentRobot()))
        mock->UpdateCallbackTicks();
}

void RobotEngineManager::LateUpdate() {
    if (const RobotPtr robot = CurrentRobot())
        robot->UpdateLightMessages();
}

// The current id is not reset when its robot is removed. The lookup then fails and gives null, as
// it does for the initial id 0 when no robot has it.
RobotPtr RobotEngineManager::CurrentRobot() const {
    const auto found = _robots.find(_currentRobotID);
    return found == _robots.end() ? nullptr : found->second;
}

bool RobotEngineManager::AllCubesConnected() const {
    const RobotPtr robot = CurrentRobot();
    // The size is taken as signed, so that it compares cleanly with the signed limit.
    return robot && std::ssize(robot->LightCubes()) >= kMaxCubeCount;
}

std::optional<std::uint32_t> RobotEngineManager::CurrentRobotSerialNumber() const {
    const RobotPtr robot = CurrentRobot();
    return robot ? std::optional(robot->SerialNumber()) : std::nullopt;
}

void RobotEngineManager::AddRobot(std::uint8_t robotID) {
    // A robot left in the map under this id is disposed of first. Merely overwriting the entry
    // would leave its callbacks registered with the link.
    RemoveRobot(robotID);
    _robots[robotID] = std::make_shared<Robot>(*this, robotID);
    _currentRobotID = robotID;
    if (_blockPoolTracker)
        _blockPoolTracker->InitBlockPool();
}

void RobotEngineManager::RemoveRobot(std::uint8_t robotID) {
    // An unknown id changes nothing: the flag and the pool are touched only if a robot was really
    // removed.
    if (!DisposeRobot(robotID))
        return;
    if (_robots.empty())
        _isRobotConnected = false;
    if (_blockPoolTracker)
        _blockPoolTracker->CleanUp();
}

bool RobotEngineManager::DisposeRobot(int robotID) {
    // Taken out of the map before Dispose runs, so CurrentRobot no longer finds this robot in the
    // meantime. The extracted node keeps it alive until the end of the method.
    const auto entry = _robots.extract(robotID);
    if (!entry)
        return false;
    entry.mapped()->Dispose();
    // This call may have come from one of the robot's own handlers.
    KeepUntilFrameEnd(entry.mapped());
    return true;
}

void RobotEngineManager::MockConnect() {
    // Unlike RemoveRobot, this leaves the block pool alone and does not clear the flag, which is
    // set next anyway.
    DisposeRobot(kRobotID);
    _isRobotConnected = true;
    _robots[kRobotID] = std::make_shared<MockRobot>(kRobotID);
    _currentRobotID = kRobotID;
    DataPersistenceManager::Instance().SetHasConnectedWithTumbo(true);

    ExternalInterface::RobotConnectionResponse response;
    response.SetResult(RobotConnectionResult::Success);
    // Listeners get the same response as for a real connection. The robot and the flag are in
    // place by now, so a handler can use CurrentRobot, and ProcessRobotConnectionResponse would
    // ignore a success that came later.
    DispatchToCallbacks(MessageEngineToGame(response));
}

// The four reports handled here do not go on to the base class. A case that also needs the base
// handling has to call it itself.
void RobotEngineManager::ProcessMessage(const MessageEngineToGame& message) {
    switch (message.GetTag()) {
        using enum MessageEngineToGame::Tag;
    case RobotConnectionResponse:
        return ProcessRobotConnectionResponse(message.RobotConnectionResponse());
    case RobotDisconnected:
        return ProcessRobotDisconnected();
    case BehaviorObjectiveAchieved:
        return GameEventManager::Instance().FireGameEvent(GameEvent::OnFreeplayBehaviorSuccess,
                                                          {message.BehaviorObjectiveAchieved().behaviorObjective()});
    case SupportInfo:
        return DataPersistenceManager::Instance().HandleSupportInfo(message.SupportInfo());
    default:
        return EngineLink::ProcessMessage(message);
    }
}

void RobotEngineManager::ProcessRobotConnectionResponse(const ExternalInterface::RobotConnectionResponse& response) {
    // A repeated success must not replace the robot in use, since that would throw away its state
    // and its pending callbacks.
    if (_isRobotConnected || response.result() != RobotConnectionResult::Success)
        return;
    AddRobot(kRobotID);
    // Only now, because removing a robot that was left over clears it.
    _isRobotConnected = true;

    const RobotPtr robot = CurrentRobot();
    robot->SetFirmwareVersion(response.fwVersion());
    robot->SetSerialNumber(response.serialNumber());
    robot->SetBodyHWVersion(response.bodyHWVersion());
    robot->SetBodyColor(response.bodyColor());

    DataPersistenceManager& saved = DataPersistenceManager::Instance();
    // The exchange stores the new serial and returns the old one, so the file is saved only on a
    // change. Connecting the same robot twice in a row writes nothing the second time.
    if (std::exchange(saved.Data().DeviceSettings.LastTumboSerial, response.serialNumber()) != response.serialNumber())
        saved.Save();
    LumTracker::Instance().TrackRobotConnected();
    saved.Profile().RobotPhysicalId = Lum::GetGlobal("$phys");
}

void RobotEngineManager::ProcessRobotDisconnected() {
    // Must come before RemoveRobot: the tracker asks CurrentRobot for the serial number and would
    // otherwise skip its event for the lost connection.
    LumTracker::Instance().TrackRobotDisconnected(kRobotID);
    Lum::Event("RobotEngineManager.RobotDisconnected", Format("Robot {0} disconnected", kRobotID));
    RemoveRobot(kRobotID);
}

void RobotEngineManager::TurnOffReactionaryBehavior() {
    if (const RobotPtr robot = CurrentRobot())
        robot->ResetRobotState();
}

void RobotEngineManager::UpdateEduMode(bool isEduModeOn) {
    // The flag is inverted: true for education mode sends false for the permission.
    Send(ExternalInterface::CanTumboRequestGame(!isEduModeOn));
}

bool RobotEngineManager::HasEnrolledFaces() const {
    const RobotPtr robot = CurrentRobot();
    return robot && !robot->EnrolledFaces().empty();
}

void RobotEngineManager::RequestSetUnlock(UnlockId id, bool unlocked) {
    if (const RobotPtr robot = CurrentRobot())
        robot->RequestSetUnlock(id, unlocked);
}

void RobotEngineManager::HandleNoFreeplayOnStartChanged(bool noFreeplay) {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    robot->SetEnableFreeplayActivity(!noFreeplay);
    // The idle animation is pushed and removed under the same lock name, which is how the second
    // call finds what the first one added.
    if (noFreeplay)
        robot->PushIdleAnimation(AnimationTrigger::Count, DebugProfile::kNoFreelpayOnStartLock);
    else
        robot->RemoveIdleAnimation(DebugProfile::kNoFreelpayOnStartLock);
}

} // namespace Quor::Tumbo
