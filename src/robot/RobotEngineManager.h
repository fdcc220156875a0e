#pragma once

#include "data/unlocks/IUnlockTarget.h"
#include "engine/link/EngineLink.h"
#include "robot/model/RobotTypes.h"

#include <map>

namespace Quor::Tumbo {

class BlockPoolTracker;

/// The engine link of the running app: it adds the robot, from the engine's report of a connection to that of its end,
/// and the cube pool. A handler of those two reports finds the robot already there, or already gone.
class RobotEngineManager : public EngineLink, public IUnlockTarget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null until one has been enabled, and again at the end of the run.
    static RobotEngineManager* Instance();

    using EngineLink::EngineLink;

    /// Null while no robot is connected. It may be kept: a robot that has gone stays readable, and hears nothing more.
    RobotPtr CurrentRobot() const;
    int CurrentRobotID() const { return _currentRobotID; }
    void SetCurrentRobotID(int id) { _currentRobotID = id; }
    const std::map<int, RobotPtr>& Robots() const { return _robots; }
    bool AllCubesConnected() const;
    std::optional<std::uint32_t> CurrentRobotSerialNumber() const override;

    /// Null until the engine has first been connected.
    Tumbo::BlockPoolTracker* BlockPoolTracker() const { return _blockPoolTracker.get(); }

    /// Makes a new model the current robot, in place of any other of that id.
    void AddRobot(std::uint8_t robotID);
    void RemoveRobot(std::uint8_t robotID);
    /// Connects the app's own simulated robot, without a word to the engine.
    void MockConnect();
    void Disconnect() override;

    /// Resets the robot and ends its free play.
    void TurnOffReactionaryBehavior();
    /// In education mode the robot does not ask for games.
    void UpdateEduMode(bool isEduModeOn);

    bool HasTargetRobot() const override { return bool(CurrentRobot()); }
    bool HasEnrolledFaces() const override;
    void RequestSetUnlock(UnlockId id, bool unlocked) override;

protected:
    void LinkEnabled() override;
    void LinkDisabled() override;
    void Connected(const QString& connectionIdentifier) override;
    void ProcessMessage(const ExternalInterface::MessageEngineToGame& message) override;
    bool IsDataCollectionEnabled() const override;
    void Update() override;

private:
    void LateUpdate() override;

    /// False when there is no such robot.
    bool DisposeRobot(int robotID);
    void ProcessRobotConnectionResponse(const ExternalInterface::RobotConnectionResponse& response);
    void ProcessRobotDisconnected();
    void HandleNoFreeplayOnStartChanged(bool noFreeplay);

    // The robots listen to the pool, so it is declared first and goes last.
    std::shared_ptr<Tumbo::BlockPoolTracker> _blockPoolTracker;
    std::map<int, RobotPtr> _robots;
    int _currentRobotID = 0;
    bool _isRobotConnected = false;
};

/// The current robot; null without one, and without a link.
RobotPtr CurrentRobot();

} // namespace Quor::Tumbo
