/*
 * Runs a scripted trick on the robot, from taking the robot over to giving it back. Prepare stops
 * freeplay, locks out reactions, resets the robot and plays a light signal before the action
 * starts; the trick's block queues are then advanced by Update each frame. Queues can start others
 * by name, and stopped ones are dropped after each pass. StopExecution reports the outcome and
 * hands the robot back, while OnDestroy does the clean-up for a trick that goes away. The fire
 * truck and guess-the-number tricks read their own data from the unlock info.
 */
#include "blocks/tricks/BlockyardScriptCreator.h"

#include "blocks/tricks/TumboBlockQueue.h"
#include "data/needs/NeedsStateManager.h"
#include "data/rewards/GenericRewardsConfig.h"
#include "data/save/DataPersistenceManager.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/ConnectionReports.h"
#include "platform/core/Random.h"
#include "platform/text/LumUtil.h"
#include "robot/HubWorldBase.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {

// Shared by StartSignal, which flashes these lights, and StopExecution, which turns them off
// again, so both act on the same set.
constexpr std::array<LEDId, 5> kStartSignalLights{LEDId::LED_BACKPACK_MIDDLE, LEDId::LED_BACKPACK_LEFT,
                                                  LEDId::LED_BACKPACK_RIGHT, LEDId::LED_BACKPACK_BACK,
                                                  LEDId::LED_BACKPACK_FRONT};

template <std::size_t N>
bool Contains(const std::array<BehaviorClass, N>& classes, BehaviorClass behaviorClass) {
    return std::ranges::find(classes, behaviorClass) != classes.end();
}

} // namespace

BlockyardScriptCreator::~BlockyardScriptCreator() = default;

void BlockyardScriptCreator::Init(UnlockableInfoPtr unlockInfo) {
    _UnlockInfo = std::move(unlockInfo);
    // The robot is looked up once, here, and stays null when there is no engine manager; Prepare
    // then ends the trick.
    _CurrentRobot = RobotEngineManager::Instance() ? RobotEngineManager::Instance()->CurrentRobot() : nullptr;
}

void BlockyardScriptCreator::Prepare(bool sparkedByUser) {
    _SparkedByUser = sparkedByUser;
    if (RobotEngineManager* link = RobotEngineManager::Instance()) {
        // Both callbacks stay registered after StopExecution; RemoveEngineCallbacks, called by
        // OnDestroy, takes them off again.
        link->AddCallback<BehaviorTransition>({this, &BlockyardScriptCreator::HandleBehaviorTransition});
        link->AddCallback<GoingToSleep>({this, &BlockyardScriptCreator::HandleGoingToSleep});
    }
    if (HubWorldBase* hub = HubWorldBase::Instance())
        hub->StopFreeplay();
    // Set before the robot is checked, because StopExecution below clears it again; the other way
    // round, a failed start would stay marked as playing.
    _IsPlaying = true;
    if (!_CurrentRobot) {
        Lum::Error("BlockyardScriptCreator.Prepare.NullRobot", "The trick has no robot");
        return StopExecution(false);
    }
    // The reactions stay off until the lock with this same id is removed, in StopExecution or
    // ReleaseRobot.
    _CurrentRobot->DisableReactionsWithLock(ReactionaryBehaviorEnableGroups::kScriptTrickReactionsOffId,
                                            ReactionaryBehaviorEnableGroups::kScriptTricksTriggers);
    ResetRobot();
    if (sparkedByUser)
        GameAudioClient::SetMusicState(MusicState::Spark, false, 0);
    // A carried cube is put down before the signal starts. The callback ignores its result, so the
    // trick goes on even if the cube could not be placed.
    if (_CurrentRobot->Status(RobotStatusFlag::IS_CARRYING_BLOCK))
        _CurrentRobot->PlaceObjectOnGroundHere(Tracked({this, [this](bool) { StartRoutine(StartSignal()); }}));
    else
        StartRoutine(StartSignal());
}

void BlockyardScriptCreator::ResetRobot() {
    _CurrentRobot->CancelAction(RobotActionType::UNKNOWN);
    _CurrentRobot->TurnOffAllBackpackBarLED();
    _CurrentRobot->TurnOffAllLights(true);
    _CurrentRobot->StopAllMotors();
    _CurrentRobot->SetEnableFreeplayLightStates(true, -1);
    _CurrentRobot->EnableCubeSleep(false, false);
    // The remembered cube colours are set to black to match the lights just turned off.
    for (auto& cube : _CubeLightColors)
        cube.fill(Color::Black());
}

Routine BlockyardScriptCreator::StartSignal() {
    for (const LEDId light : kStartSignalLights) {
        if (_CurrentRobot)
            _CurrentRobot->SetFlashingBackpackLED(light, Color::White(), 20, 20, 0);
    }
    // The signal lasts a second and a half, and the action starts only once the lights are off
    // again.
    co_await Seconds(1.5);
    for (const LEDId light : kStartSignalLights) {
        if (_CurrentRobot)
            _CurrentRobot->TurnOffBackpackLED(light);
    }
    StartAction();
}

void BlockyardScriptCreator::StartAction() {
    // Nothing arms the time-out: every start disarms it.
    _TimeoutActive = false;
    _TimeoutTimer = 0;
}

// Returns false after it has already ended the trick through StopExecution, so a caller must not
// end it a second time.
bool BlockyardScriptCreator::StartFirstQueue() {
    if (!_DataInstance || _DataInstance->project.queueData.empty()) {
        Lum::Error("BlockyardScriptCreator.NoQueue", "The trick " + UnlockName() + " has no queue to run");
        StopExecution(false);
        return false;
    }
    StartQueue(_DataInstance->project.queueData.front());
    return true;
}

void BlockyardScriptCreator::StartQueue(const TumboBlockQueueData& data) {
    auto queue = std::make_shared<TumboBlockQueue>(data, *this);
    // Listed before it starts, so that a queue that starts itself at once can be found and stopped
    // by StartBroadcastedQueue.
    _ActiveBlockQueues.push_back(queue);
    queue->StartQueue();
}

void BlockyardScriptCreator::StartBroadcastedQueue(const QStringList& args) {
    if (!_DataInstance || args.isEmpty())
        return;
    // Only the first argument counts, as the name of the queues to start.
    const QString& name = args.front();
    // A queue that starts itself, at once or through others, would do so for ever within the frame.
    if (std::ranges::find(_broadcastsUnderWay, name) != _broadcastsUnderWay.end()) {
        Lum::Error("BlockyardScriptCreator.BroadcastLoop", "Queue '" + name + "' starts itself");
        // The queues are only stopped here and not erased, since Update may be walking the list;
        // it removes them once the walk is over.
        for (const auto& queue : _ActiveBlockQueues) {
            if (queue->Name() == name)
                queue->Stop();
        }
        return;
    }
    _broadcastsUnderWay.push_back(name);
    for (const TumboBlockQueueData& data : _DataInstance->project.queueData) {
        // Names need not be unique: each queue with this name is started, in the order of the
        // project's data.
        if (data.name == name)
            StartQueue(data);
    }
    _broadcastsUnderWay.pop_back();
}

void BlockyardScriptCreator::Update() {
    const float deltaTime = Time::Delta();
    // Goes by index and holds its own pointer, because a queue's update can start further queues
    // and so make the list grow and move. Queues added on the way get their first update in the
    // same frame.
    for (std::size_t i = 0; i < _ActiveBlockQueues.size(); ++i) {
        const auto queue = _ActiveBlockQueues[i];
        queue->Update(deltaTime);
    }
    // Done after the walk, since erasing during it would shift the indexes and skip queues.
    RemoveStoppedQueues();
    if (_TimeoutActive) {
        _TimeoutTimer += deltaTime;
        if (_TimeoutTimer >= _kTimeoutThreshold)
            StopExecution(false);
    }
}

void BlockyardScriptCreator::RemoveStoppedQueues() {
    std::erase_if(_ActiveBlockQueues, [](const auto& queue) { return queue->IsStopped(); });
}

void BlockyardScriptCreator::HandleBehaviorTransition(const BehaviorTransition& message) {
    using enum BehaviorClass;
    // A trick the user sparked is restarted when the robot has driven off its charger, or turns to
    // doing so, meets a cliff or is put back on its treads. Other transitions leave it running.
    if (_SparkedByUser) {
        if (message.oldBehaviorClass() == DriveOffCharger ||
            Contains(std::array{DriveOffCharger, ReactToCliff, ReactToReturnedToTreads}, message.newBehaviorClass()))
            StartRoutine(RestartRoutine());
        return;
    }
    // A trick that the user did not spark ends, unsuccessfully, at the first of these reactions.
    static constexpr std::array kEndingReactions{
        ReactToCliff,       ReactToImpact,      ReactToOnCharger,   ReactToPickup,      ReactToPlacedOnSlope,
        ReactToRobotOnBack, ReactToRobotOnFace, ReactToRobotOnSide, ReactToRobotShaken, ReactToUnexpectedMovement};
    if (Contains(kEndingReactions, message.newBehaviorClass()))
        StopExecution(false);
}

Routine BlockyardScriptCreator::RestartRoutine() {
    // The old queues go first, or two countdowns would tick and the trick could end twice.
    for (const auto& queue : _ActiveBlockQueues)
        queue->Stop();
    _ActiveBlockQueues.clear();
    if (!_CurrentRobot)
        co_return;
    _CurrentRobot->RobotStartIdle(true);
    // Checked once a frame until the robot reports the Wait behavior, so the action does not start
    // while the earlier behavior is still going on.
    while (_CurrentRobot->CurrentBehaviorID() != BehaviorID::Wait)
        co_await NextFrame();
    // Read only after the wait, so the value at that moment decides between starting over and
    // ending.
    if (_SparkedByUser)
        StartAction();
    else
        StopExecution(false);
}

void BlockyardScriptCreator::HandleGoingToSleep(const GoingToSleep& /*message*/) {
    if (_IsPlaying)
        ExecutionFailed();
}

// Used in events and errors, so a trick without unlock info is reported as "Invalid" instead of
// dereferencing null.
QString BlockyardScriptCreator::UnlockName() const {
    return _UnlockInfo ? _UnlockInfo->LumName() : QString("Invalid");
}

LumData BlockyardScriptCreator::SparkCost() const {
    return LumUtil::FormatExtraData(QString::number(_UnlockInfo ? _UnlockInfo->RequestTrickCostAmount() : 0));
}

void BlockyardScriptCreator::ExecutionFailed() {
    Lum::Event("meta.upgrade_replay_fail", UnlockName(), SparkCost());
}

void BlockyardScriptCreator::StopExecution(bool success) {
    if (_CurrentRobot) {
        // The trick can end within the start signal's wait, while these lights still flash.
        for (const LEDId light : kStartSignalLights)
            _CurrentRobot->TurnOffBackpackLED(light);
    }
    if (success) {
        // The need action counts only for a success, and only when the trick has data to name it;
        // the success event is sent either way.
        if (NeedsStateManager* needs = NeedsStateManager::Instance(); needs && _DataInstance)
            needs->RegisterNeedActionCompleted(_DataInstance->actionId);
        Lum::Event("meta.upgrade_replay_success", UnlockName(), SparkCost());
    } else {
        Lum::Event("meta.upgrade_replay_cancel", UnlockName(), SparkCost());
    }
    if (_CurrentRobot)
        _CurrentRobot->SetCurrentSpark(UnlockId::Count);
    if (HubWorldBase* hub = HubWorldBase::Instance())
        hub->StartFreeplay();
    // Cleared before the end is announced below, so that an OnDestroy that follows neither reports
    // a failure nor releases the robot a second time.
    _IsPlaying = false;
    if (_CurrentRobot)
        _CurrentRobot->RemoveDisableReactionsLock(ReactionaryBehaviorEnableGroups::kScriptTrickReactionsOffId);
    // Comes last, when the robot's reactions and freeplay are already back.
    OnTumboScriptTrickEnded(HardSparkEndedByEngine(success));
}

bool BlockyardScriptCreator::HandleScriptSparkReward() {
    Inventory& inventory = DataPersistenceManager::Instance().Profile().Inventory;
    const float held = float(inventory.GetItemAmount(GenericRewardsConfig::Instance().SparkID));
    // The more sparks are held, the smaller the chance: none held gives 1, half of
    // _kMaxSparksNumber gives 0.5, and from nine tenths up it stays at 0.1.
    const float chance = std::max(0.1f, 1 - held / _kMaxSparksNumber);
    // The draw is a failure when it reaches the chance. Missing data or unlock info also gives no
    // reward, since the amount and the item come from them.
    if (Random::Value() >= chance || !_DataInstance || !_UnlockInfo)
        return false;
    inventory.AddItemAmount(_UnlockInfo->RequestTrickCostItemId, _DataInstance->sparksFromFreeplay);
    return true;
}

// Must name the same pairs of message and method that Prepare registers, or a callback would stay
// behind.
void BlockyardScriptCreator::RemoveEngineCallbacks() {
    if (RobotEngineManager* link = RobotEngineManager::Instance()) {
        link->RemoveCallback<BehaviorTransition>({this, &BlockyardScriptCreator::HandleBehaviorTransition});
        link->RemoveCallback<GoingToSleep>({this, &BlockyardScriptCreator::HandleGoingToSleep});
    }
}

void BlockyardScriptCreator::OnDestroy() {
    if (_IsPlaying) {
        ExecutionFailed();
        // A trick that goes while it plays, as when the app goes to the background, leaves the robot as it found it.
        ReleaseRobot();
    }
    RemoveEngineCallbacks();
    // Audio and robot callbacks still waiting are cancelled, so that none is called on a trick
    // that is gone.
    for (const std::uint16_t playId : _audioPlayIds)
        GameAudioClient::UnregisterCallbackHandler(playId);
    if (_CurrentRobot) {
        for (const RobotCallback& callback : _robotCallbacks)
            _CurrentRobot->CancelCallback(callback);
    }
    _ActiveBlockQueues.clear();
}

void BlockyardScriptCreator::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !_IsPlaying)
        return;
    // With the flag lowered, a later OnDestroy skips its failure event and its own release. No
    // success or cancel event is sent on this path.
    _IsPlaying = false;
    ReleaseRobot();
}

// Undoes only the current spark and the reactions lock; unlike StopExecution it sends no event,
// leaves the lights and does not restart freeplay.
void BlockyardScriptCreator::ReleaseRobot() {
    if (_CurrentRobot) {
        _CurrentRobot->SetCurrentSpark(UnlockId::Count);
        _CurrentRobot->RemoveDisableReactionsLock(ReactionaryBehaviorEnableGroups::kScriptTrickReactionsOffId);
    }
}

// The fire truck.

void FireTruckScript::Init(UnlockableInfoPtr unlockInfo) {
    BlockyardScriptCreator::Init(unlockInfo);
    // Dropped before the checks, so that missing or unreadable data leaves no data from an earlier
    // Init. StartAction then finds null and ends the trick.
    _DataInstance.reset();
    if (!unlockInfo || !unlockInfo->AppSparkableData.IsObject())
        return;
    try {
        _DataInstance =
            std::make_unique<FireTruckScriptData>(FromJson<FireTruckScriptData>(unlockInfo->AppSparkableData));
    } catch (const JsonError& error) {
        Lum::Error("FireTruckScript.Init", "The trick's data cannot be read: " + QString::fromUtf8(error.what()));
    }
}

void FireTruckScript::StartAction() {
    BlockyardScriptCreator::StartAction();
    // The cast gives null both for missing data and for data of another type, so the one check
    // below covers both.
    const auto* data = dynamic_cast<const FireTruckScriptData*>(_DataInstance.get());
    if (!data || data->project.queueData.empty() || !Robot()) {
        Lum::Error("FireTruckScript.StartAction", "The fire truck has no data, no queue or no robot");
        return StopExecution(false);
    }
    if (SparkedByUser())
        Robot()->SetCurrentSpark(UnlockId::FireTruckAlarm);
    SetFaceTimer(float(data->faceTimer));
    Robot()->SendAnimationTrigger(AnimationTrigger::BlockyardChatty,
                                  Tracked({this, &FireTruckScript::HandleStartAnimationDone}));
}

void FireTruckScript::HandleStartAnimationDone(bool success) {
    // The queue waits for the opening animation to end, so the two do not command the robot at the
    // same time.
    if (success)
        StartFirstQueue();
}

void GuessTheNumberScript::Init(UnlockableInfoPtr unlockInfo) {
    _DataInstance.reset();
    if (unlockInfo && unlockInfo->AppSparkableData.IsObject()) {
        try {
            _DataInstance = std::make_unique<GuessTheNumberScriptData>(
                FromJson<GuessTheNumberScriptData>(unlockInfo->AppSparkableData));
        } catch (const JsonError&) {
            _DataInstance.reset();
        }
    }
    // Reached with or without data: when nothing could be read, StartFirstQueue logs the missing
    // queue and ends the trick.
    StartFirstQueue();
}

} // namespace Quor::Tumbo
