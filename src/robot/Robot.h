/*
 * Declares the robot model that RobotEngineManager creates, hands out and finally disposes of.
 * Three trackers share the facts inherited from the base class, while the action queue holds the
 * callbacks of commands still under way. Dispose must run before the link forgets the robot, since
 * the link's callbacks point at these members.
 */
#pragma once

#include "robot/IRobot.h"
#include "robot/actions/ActionQueue.h"
#include "robot/tracking/FaceTracker.h"
#include "robot/tracking/ObjectTracker.h"
#include "robot/tracking/StateTracker.h"

namespace Quor::Tumbo {

class RobotEngineManager;

namespace ExternalInterface {
class RobotProcessedImage;
}

/// The robot that the engine is connected to. Its trackers write the engine's reports into the model, and its commands
/// go out over the link.
class Robot : public IRobot {
    Q_OBJECT

public:
    static constexpr float kDefaultResetBackupSpeed = 30;

    Robot(RobotEngineManager& link, std::uint8_t robotID);

    void Dispose() override;
    void ClearData(bool initializing = false) override;

    // Default arguments follow the static type of the call, so a call through IRobot takes the
    // defaults declared there, not these.
    void ResetRobotState(const Callback<void()>& onComplete = {}, bool disableFreeplay = true) override;
    void TryResetHeadAndLift(const Callback<void()>& onComplete) override;
    /// The lift all the way down, then the head a little up.
    void ResetLiftAndHead(const RobotCallback& callback = {});

    void SendQueueCompoundAction(const std::vector<ExternalInterface::RobotActionUnion>& actions,
                                 const RobotCallback& callback = {}, QueueActionPosition queueActionPosition = kNow,
                                 bool isParallel = false) override;
    // Drops the callback only. Nothing is sent to the engine, so the action itself goes on.
    void CancelCallback(const RobotCallback& callback) override { _actions.CancelCallback(callback); }
    void CancelAllCallbacks() override { _actions.CancelAllCallbacks(); }

    ObjectTracker& Objects() { return _objects; }

protected:
    EngineLink* Link() const override;
    IdTag QueueAction(const ExternalInterface::RobotActionUnion& action, const RobotCallback& callback,
                      QueueActionPosition queueActionPosition, std::uint8_t numRetries) override;

private:
    void Subscribe();
    // Needs a live link, as it does not check for null.
    bool IsSimulatedByEngine() const;
    void BringHeadAndLiftHome(const Callback<void()>& onComplete);
    void FinishedProcessingImage(const ExternalInterface::RobotProcessedImage& image);

    // Does not own the manager, and turns null by itself if a robot that someone kept outlives it.
    QPointer<RobotEngineManager> _link;
    ActionQueue _actions;
    StateTracker _state{*this, _facts};
    ObjectTracker _objects{*this, _facts};
    FaceTracker _faces{*this, _facts};
    std::uint32_t _lastProcessedVisionFrameEngineTimestamp = 0;
};

} // namespace Quor::Tumbo
