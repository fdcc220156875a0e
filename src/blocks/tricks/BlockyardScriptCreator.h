#pragma once

#include "blocks/face/BlockyardTumboFaceDisplay.h"
#include "blocks/tricks/BlockyardScriptData.h"
#include "data/unlocks/UnlockableInfo.h"
#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"
#include "robot/model/RobotTypes.h"

#include <memory>
#include <vector>

namespace Quor::Tumbo {

class TumboBlockQueue;

namespace ExternalInterface {
class BehaviorTransition;
class GoingToSleep;
class HardSparkEndedByEngine;
} // namespace ExternalInterface

/// Runs a trick that the app scripts itself as queues of blocks: readies the robot, plays the queues frame by frame,
/// follows the robot's reactions, and reports the end. Its owner adds it, calls `Init`, listens to
/// `OnTumboScriptTrickEnded`, calls `Prepare`, and destroys it after the end.
class BlockyardScriptCreator : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float _kTimeoutThreshold = 30;
    static constexpr float _kMaxSparksNumber = 1000;

    using SceneObject::SceneObject;
    ~BlockyardScriptCreator() override;

    virtual void Init(UnlockableInfoPtr unlockInfo);
    /// Starts the trick.
    virtual void Prepare(bool sparkedByUser);
    /// Called when the start signal has ended.
    virtual void StartAction();
    /// Ends it, and raises the event. The queues stay as they are until the owner destroys the runner.
    virtual void StopExecution(bool success);
    /// Draws for the reward of a trick that the robot did of its own accord; true when it was granted.
    virtual bool HandleScriptSparkReward();
    virtual int SparksFromFreeplay() const { return _DataInstance ? _DataInstance->sparksFromFreeplay : 0; }

    bool IsPlaying() const { return _IsPlaying; }
    bool SparkedByUser() const { return _SparkedByUser; }
    const BlockyardScriptData* DataInstance() const { return _DataInstance.get(); }

    /// Starts every queue of the project that bears the name `args[0]`.
    void StartBroadcastedQueue(const QStringList& args);
    /// Reports a trick that could not go on; it changes nothing.
    void ExecutionFailed();

    // For the blocks.
    BlockyardTumboFaceDisplay& FaceDisplay() { return _TumboFaceDisplay; }
    float FaceTimer() const { return _FaceTimer; }
    void SetFaceTimer(float faceTimer) { _FaceTimer = faceTimer; }
    const RobotPtr& Robot() const { return _CurrentRobot; }
    /// Forgotten, and unregistered, when the runner goes.
    void TrackAudioPlay(std::uint16_t playId) { _audioPlayIds.push_back(playId); }
    /// The same callback, which the robot forgets when the runner goes.
    RobotCallback Tracked(RobotCallback callback) {
        _robotCallbacks.push_back(callback);
        return callback;
    }

    Event<const ExternalInterface::HardSparkEndedByEngine&> OnTumboScriptTrickEnded;
    bool _IsOrchestraPlaying = false;

protected:
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    /// Creates, adds and starts the project's first queue; false, with the trick ended, when there is none.
    bool StartFirstQueue();

    std::unique_ptr<BlockyardScriptData> _DataInstance;
    float _FaceTimer = 0;
    bool _TimeoutActive = false;
    float _TimeoutTimer = 0;

private:
    void StartQueue(const TumboBlockQueueData& data);
    void ResetRobot();
    /// Gives back the spark and the reactions that playing took.
    void ReleaseRobot();
    Routine StartSignal();
    Routine RestartRoutine();
    void HandleBehaviorTransition(const ExternalInterface::BehaviorTransition& message);
    void HandleGoingToSleep(const ExternalInterface::GoingToSleep& message);
    void RemoveEngineCallbacks();
    void RemoveStoppedQueues();
    LumData SparkCost() const;
    QString UnlockName() const;

    BlockyardTumboFaceDisplay _TumboFaceDisplay;
    std::vector<std::shared_ptr<TumboBlockQueue>> _ActiveBlockQueues;
    std::vector<QString> _broadcastsUnderWay;
    std::vector<std::uint16_t> _audioPlayIds;
    std::vector<RobotCallback> _robotCallbacks;
    bool _IsPlaying = false;
    UnlockableInfoPtr _UnlockInfo;
    RobotPtr _CurrentRobot;
    bool _SparkedByUser = false;
    std::array<std::array<Color, 4>, 3> _CubeLightColors{};
};

/// The fire-truck alarm: a countdown on the face, then the fire-truck animation.
class FireTruckScript : public BlockyardScriptCreator {
    Q_OBJECT
    QML_ELEMENT

public:
    using BlockyardScriptCreator::BlockyardScriptCreator;

    /// Its data is the unlockable's, when that is a fire-truck trick's.
    void Init(UnlockableInfoPtr unlockInfo) override;
    void StartAction() override;

private:
    void HandleStartAnimationDone(bool success);
};

/// A trick that starts its first queue as soon as it has its data. Nothing makes one yet.
class GuessTheNumberScript : public BlockyardScriptCreator {
    Q_OBJECT
    QML_ELEMENT

public:
    using BlockyardScriptCreator::BlockyardScriptCreator;

    void Init(UnlockableInfoPtr unlockInfo) override;
};

} // namespace Quor::Tumbo
