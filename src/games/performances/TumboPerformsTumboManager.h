#pragma once

#include "games/performances/TumboPerformsTalentDefinitions.h"
#include "platform/core/Event.h"
#include "robot/model/RobotTypes.h"

#include <QObject>
#include <QPointer>
#include <QQuaternion>

#include <optional>

namespace Quor::Tumbo {

class TimerUtil;
class TumboPerformsGame;

/// Makes the robot perform one payload of the performance screen at a time: it waits until the robot can, speaks,
/// plays or moves, turns the robot back to where it faced, and then tells the screen.
class TumboPerformsTumboManager : public QObject {
    Q_OBJECT

public:
    enum class StateTumbo { Ready, Acting };
    enum class StateReactionLock { Locked, Unlocked };

    static constexpr const char* kEditorTimerId = "EditorTimer";
    static constexpr float kHeadingToleranceDegrees = 40;
    static constexpr float kRetrySeconds = 0.3f;
    static constexpr float kSimulatedSeconds = 1;

    TumboPerformsTumboManager(TumboPerformsGame* game, TimerUtil& timer, int sayTextMaxLimit);

    /// The item has finished and the robot faces where it did before it.
    Event<> OnAnimationComplete;
    /// An item waits for the robot to be put down on its wheels, off the charger; or it waits no more.
    Event<bool> WaitingForTumboChanged;

    void StartPlayingPayload(PayloadPtr payload, bool isPlaylist);
    /// Forgets the item and turns the robot back, without telling anyone.
    void StopCurrentAction();
    /// Once a frame.
    void Update();
    /// Ends a show: the robot bows, after it has turned back to where it faced.
    void TakeABow();

    bool IsTumboInterrupted() const;
    bool IsTumboReadyToPerform() const;
    bool IsRobotOnCharger() const;
    void SetWaitingForTumbo(bool waiting);
    StateTumbo GetStateTumbo() const { return _tumboState; }
    void SetStateTumbo(StateTumbo state);
    void SetStateReactionLock(StateReactionLock state);
    void CleanUp() { SetStateReactionLock(StateReactionLock::Unlocked); }

    /// A name of someone the robot knows, for the prompts; the empty text when it knows nobody.
    QString GetFaceName() const;
    /// A sentence typed as groups of eight bits, decoded; the empty text when it is not one, or not a nice one.
    static QString ConvertBinaryText(const QString& text);

    const PayloadPtr& QueuedPayload() const { return _queuedPayload; }

private:
    void RunPayload();
    void SayText(const QString& text);
    void PlayAnimation();
    void Move(TalentType talent);
    void ActionFinished(bool success);
    void TurnRobotToFaceOrigin(const Callback<void()>& completeEvent);
    void ClearQueuedAction();
    RobotPtr Robot() const;

    StateTumbo _tumboState = StateTumbo::Ready;
    bool _waitingForTumbo = false;
    QPointer<TumboPerformsGame> _tumboPerformsGame;
    TimerUtil& _timer;
    PayloadPtr _queuedPayload;
    bool _queuedPayloadIsPlaylist = false;
    StateReactionLock _reactionState = StateReactionLock::Unlocked;
    bool _isMockRobot = false;
    int _sayTextMaxLimit = 0;
    /// None until an item has started: there is no heading to turn back to before that.
    std::optional<QQuaternion> _initialPoseRotation;
};

} // namespace Quor::Tumbo
