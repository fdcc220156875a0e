/*
 * Carries a game from its challenge data to the point where it can be played: get-in animation,
 * hold on reactions, screen, video, putting down a carried cube, turn to a face, and then
 * InitializeGame. The steps form a chain of callbacks begun by InitializeChallenge, and they ask
 * IsStarting along the way, so a quit in between stops the chain at a later check. The pause of
 * the needs and the lock on reactions are noted in flags, by which the end of the game knows what
 * to give back. Once the handler is registered, reactions of the robot pause and resume the state
 * machine.
 */
#include "games/framework/GameStartUp.h"

#include "data/events/GameEventManager.h"
#include "data/needs/NeedsStateManager.h"
#include "data/rewards/RewardedActionManager.h"
#include "data/save/DataPersistenceManager.h"
#include "data/skills/SkillSystem.h"
#include "engine/localization/Localization.h"
#include "games/framework/GameBase.h"
#include "games/framework/IGameScreen.h"
#include "games/framework/IGameScreenOpener.h"
#include "games/screen/SharedMinigameView.h"
#include "messages/reports/BehaviorReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/text/LumUtil.h"
#include "robot/HubWorldBase.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/analytics/LumTracker.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"
#include "ui/context/ContextManager.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/pause/PauseManager.h"

#include <numbers>

namespace Quor::Tumbo {

GameStartUp::GameStartUp(QQuickItem* parent) : SceneObject(parent) {}

GameStartUp::~GameStartUp() = default;

IGameScreenOpener* GameStartUp::Opener() {
    return Runtime::Find<IGameScreenOpener>();
}

PlayerProfile& GameStartUp::Profile() {
    return DataPersistenceManager::Instance().Profile();
}

void GameStartUp::ResetPendingRewards() {
    if (RewardedActionManager* rewards = RewardedActionManager::Instance())
        rewards->ResetPendingRewards();
}

void GameStartUp::Fire(GameEvent event, const GameEventArgs& args) {
    GameEventManager::Instance().FireGameEvent(event, args);
}

RobotPtr GameStartUp::CurrentRobot() {
    const RobotEngineManager* manager = RobotEngineManager::Instance();
    return manager ? manager->CurrentRobot() : nullptr;
}

// The plain pointer is given out only while `_screenObject` still holds the screen's object. Ask
// again after a call that may close the screen, rather than keeping the result.
IGameScreen* GameStartUp::Screen() const {
    return _screenObject ? _screen : nullptr;
}

SharedMinigameView* GameStartUp::SharedMinigameView() const {
    // The full name is needed because the method hides the class of the same name. The result is
    // null without a screen, or when the screen is another kind of object.
    return qobject_cast<Quor::Tumbo::SharedMinigameView*>(_screenObject.data());
}

QQuickItem* GameStartUp::SharedMinigameViewInstanceParent() const {
    return qobject_cast<QQuickItem*>(_screenObject.data());
}

// Start-up. Each step goes on from the completion of the one before it, whatever its result, unless the game has
// begun to close meanwhile.

void GameStartUp::InitializeChallenge(ChallengeDataPtr challengeData) {
    _challengeData = std::move(challengeData);
    // Read from the member, since the parameter has just been moved from.
    _challengeId = _challengeData->ChallengeID();
    if (_challengeData->IsActivity()) {
        NeedsStateManager::Instance()->SetFullPause(true);
        // Remembered so that ReleaseNeedsPause lifts only a pause that was taken here.
        _needsPaused = true;
    }
    PauseManager::Instance()->SetAllowFreeplayOnResume(false);
    _gameStartTime = Time::Now();
    _gameIntervalLastTimestamp = -1;
    _stateMachine.SetGameRef(static_cast<GameBase*>(this)); // every game is a GameBase
    _resultsViewReached = false;
    _difficultyOptions = _challengeData->DifficultyOptions;

    // Without a robot the chain of steps does not begin, though the rest of the set-up still runs.
    if (const RobotPtr robot = CurrentRobot()) {
        robot->CancelAllCallbacks();
        robot->CancelAction(RobotActionType::UNKNOWN);
        if (HubWorldBase* hub = HubWorldBase::Instance())
            hub->StopFreeplay();
        // Both ways lead to PlayGetIn, either directly or once the cube has been put down.
        if (robot->Status(RobotStatusFlag::IS_CARRYING_BLOCK))
            robot->PlaceObjectOnGroundHere({this, &GameStartUp::PlayGetIn}, QueueActionPosition::NOW);
        else
            PlayGetIn();
    }
    GameAudioClient::SetMusicState(_challengeData->DefaultMusic().Music());
    ClearBlinkLights();
    SkillSystem::Instance().StartGame(_challengeData);
    if (RewardedActionManager* rewards = RewardedActionManager::Instance())
        rewards->SendPendingRewardsToInventory();
    AddDefaultPlayers();
}

// Turns false when a quit or the closing of the results sets `_isClosing`, or when the object is
// destroyed. It does not turn false when start-up is done, so it says that the game may go on, not
// that it is still loading.
bool GameStartUp::IsStarting() const {
    return !_isClosing && !IsDestroyed();
}

void GameStartUp::PlayGetIn() {
    const RobotPtr robot = CurrentRobot();
    if (!IsStarting() || !robot)
        return;
    robot->SendAnimationTrigger(_challengeData->GetInAnimTrigger.Value(), {this, &GameStartUp::InitializeChallengeDone},
                                QueueActionPosition::NOW);
}

void GameStartUp::InitializeChallengeDone() {
    if (!IsStarting())
        return;
    InitializeReactionaryBehaviorsForGameStart();
    // Tells RemoveReactionHandling that there is a lock to take off.
    _reactionsHeld = true;
    EngineLink* link = EngineLink::Find();
    const Callback<void(const ExternalInterface::ReactionTriggerTransition&)> handler{
        this, &GameStartUp::HandleRobotReactionaryBehavior};
    // Removed before it is added, so that a repeated start does not leave two registrations, which
    // would handle each transition twice.
    link->RemoveCallback(handler);
    link->AddCallback(handler);
    LoadSharedMinigameView();
    Lum::Event("game.launch", AnalyticsName());
}

void GameStartUp::InitializeReactionaryBehaviorsForGameStart() {
    if (const RobotPtr robot = CurrentRobot())
        robot->DisableReactionsWithLock(ReactionaryBehaviorEnableGroups::kMinigameId,
                                        ReactionaryBehaviorEnableGroups::kDefaultMinigameTriggers);
}

void GameStartUp::LoadSharedMinigameView() {
    IGameScreenOpener* opener = Opener();
    if (!opener) {
        Lum::Error("GameBase.LoadSharedMinigameView", "Failed to load shared minigame view");
        // A missing opener takes the same way as a screen that failed to load, so the challenge is
        // dropped in one place.
        HandleSharedMinigameViewCreated(nullptr);
        return;
    }
    _screenRequested = true;
    opener->Open(_challengeData, {this, &GameStartUp::HandleSharedMinigameViewCreated});
}

void GameStartUp::HandleSharedMinigameViewCreated(IGameScreen* screen) {
    if (!screen) {
        // The hub has closed its own screens: the challenge is dropped, so that the hub can come back.
        OnChallengeLoadFailed();
        CleanUp();
        return;
    }
    // The game began to close while its screen was loading. Screen() does not know this one yet,
    // so CloseScreen could not have closed it, and it has to be closed here.
    if (!IsStarting()) {
        screen->CloseScreen(false);
        return;
    }
    // Both are set before the view is filled, because PopulateTitleWidget gets the screen through
    // Screen().
    _screen = screen;
    _screenObject = screen->ScreenObject();
    screen->Initialize(_challengeData);
    InitializeMinigameView(*screen);
    OnSharedMinigameViewInitialized(screen);
    // The video plays by itself only until the challenge has an entry in the profile. Either way
    // leads to FinishedInstructionalVideo, which makes the entry even for a game without a video,
    // so an entry means that a start got past this point, not that a video was seen.
    if (Profile().GameInstructionalVideoPlayed.contains(_challengeId) || _challengeData->InstructionVideoPath.isEmpty())
        FinishedInstructionalVideo();
    else
        screen->PlayVideo(_challengeData->InstructionVideoPath, {this, &GameStartUp::FinishedInstructionalVideo},
                          false);
}

void GameStartUp::InitializeMinigameView(IGameScreen& screen) {
    PopulateTitleWidget();
    screen.ShowQuitButton();
    screen.InitializeColor(GetLoadingColor());
    screen.ShowWideSlideWithText(GetLoadingTextKey());
    screen.ShowShelf();
    screen.ShowSpinnerWidget();
    // Connected while loading still goes on, so the person can quit before the game has started.
    screen.QuitConfirmed() += {this, &GameStartUp::RaiseChallengeQuit};
    if (ContextManager* context = ContextManager::Instance()) {
        context->OnAppHoldStart += {this, &GameStartUp::HandleAppHoldStart};
        context->OnAppHoldEnd += {this, &GameStartUp::HandleAppHoldEnd};
    }
}

QColor GameStartUp::GetLoadingColor() const {
    return IsMinigame() ? QColor(UIColorPalette::GameBackgroundColor())
                        : QColor(UIColorPalette::ActivityBackgroundColor());
}

void GameStartUp::PopulateTitleWidget() {
    if (IGameScreen* screen = Screen()) {
        const bool untitled = _challengeData->UnlockId() == UnlockId::TumboPerforms;
        screen->SetTitle(untitled ? QString() : Localization::Get(_challengeData->ChallengeTitleLocKey()), {});
    }
}

void GameStartUp::FinishedInstructionalVideo() {
    if (!IsStarting())
        return;
    // The profile is saved only when the entry is new, not at each start.
    if (!Profile().GameInstructionalVideoPlayed.contains(_challengeId)) {
        Profile().GameInstructionalVideoPlayed.insert_or_assign(_challengeId, true);
        DataPersistenceManager::Instance().Save();
    }
    PrepRobotForGame();
}

void GameStartUp::PrepRobotForGame() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    robot->OnLightCubeRemoved += {this, &GameStartUp::HandleLightCubeRemoved};
    if (robot->Status(RobotStatusFlag::IS_PICKING_OR_PLACING))
        StartRoutine(WaitForPickOrPlace());
    else
        CheckCarriedCube();
}

// Waits at least one frame, then goes on until the robot has finished, is gone or the time is up.
// The robot is looked up anew each time, since it can disappear between frames. CheckCarriedCube
// follows in each case and does its own check for a robot.
Routine GameStartUp::WaitForPickOrPlace() {
    const float start = Time::Now();
    do {
        co_await EndOfFrame();
    } while (CurrentRobot() && CurrentRobot()->Status(RobotStatusFlag::IS_PICKING_OR_PLACING) &&
             Time::Now() - start < kWaitForPickupOrPlaceTimeout_sec);
    CheckCarriedCube();
}

void GameStartUp::CheckCarriedCube() {
    const RobotPtr robot = CurrentRobot();
    if (!IsStarting() || !robot)
        return;
    // Asked again although InitializeChallenge has already put a cube down, because a pick-up that
    // was still under way can have left the robot carrying one.
    if (robot->Status(RobotStatusFlag::IS_CARRYING_BLOCK))
        robot->PlaceObjectOnGroundHere({this, &GameStartUp::TurnToFace}, QueueActionPosition::NOW);
    else
        TurnToFace();
}

void GameStartUp::TurnToFace() {
    const RobotPtr robot = CurrentRobot();
    if (!IsStarting() || !robot)
        return;
    robot->TurnTowardsLastFacePose(std::numbers::pi_v<float>, false, AnimationTrigger::Count, AnimationTrigger::Count,
                                   {this, &GameStartUp::FinishTurnToFace}, QueueActionPosition::NOW);
}

// The last step of the chain. If the screen has gone or the game is closing, it stops here and
// InitializeGame is not called.
void GameStartUp::FinishTurnToFace() {
    IGameScreen* screen = Screen();
    if (!IsStarting() || !screen)
        return;
    screen->ShowMiddleBackground();
    screen->HideSpinnerWidget();
    const QString uuid = GameUUID().toString(QUuid::WithoutBraces);
    // Set before the events below, so that the id is in place when they are logged.
    Lum::SetGlobal("$game", uuid);
    Lum::Event("game.start", uuid);
    Lum::Event("game.type", AnalyticsName());
    LumTracker::Instance().TrackGameStarted();
    InitializeGame(_challengeData->ChallengeConfig.get());
    // InitializeGame runs the game's own code, which may close the screen, so the screen is looked
    // up again here and below instead of using `screen`.
    if (!_challengeData->InstructionVideoPath.isEmpty() && Screen())
        Screen()->ShowInstructionsVideoButton();
    PauseManager::Instance()->SetSleepDialogDisabled(false);
    PauseManager::Instance()->PreventRobotSleep();
    if (Screen())
        SetupViewAfterTumboReady(*Screen(), *_challengeData);
}

QString GameStartUp::AnalyticsName() const {
    // Lower case comes first, because the removal that follows is case-sensitive: "MyGame" becomes
    // "my".
    return _challengeId.toLower().remove("game");
}

const QUuid& GameStartUp::GameUUID() {
    // Made at the first request and then given out again, so that the events of one play share an
    // id.
    if (!_gameUUID)
        _gameUUID = QUuid::createUuid();
    return *_gameUUID;
}

void GameStartUp::HandleAppHoldStart() {
    Lum::Info("GameBase.HandleAppHoldStart", "StartAppHold");
}

void GameStartUp::HandleAppHoldEnd() {
    Lum::Info("GameBase.HandleAppHoldEnd", "EndAppHold");
}

// A start-up step that is still under way must not call back a game that has gone.
void GameStartUp::CancelStartUp(IRobot& robot) {
    // These are the steps handed to the robot as completions: PlayGetIn and TurnToFace after
    // putting down a cube, InitializeChallengeDone after the animation, FinishTurnToFace after the
    // turn. A new step given to the robot has to be added here.
    for (const auto step : {&GameStartUp::PlayGetIn, &GameStartUp::InitializeChallengeDone, &GameStartUp::TurnToFace,
                            &GameStartUp::FinishTurnToFace})
        robot.CancelCallback({this, step});
}

// Reactions of the robot, which pause the game's states while they run.

void GameStartUp::PauseStateMachine(State::PauseReason reason, ReactionTrigger reactionaryBehavior) {
    _stateMachine.Pause(reason, reactionaryBehavior);
}

void GameStartUp::ResumeStateMachine(State::PauseReason reason, ReactionTrigger reactionaryBehavior) {
    _stateMachine.Resume(reason, reactionaryBehavior);
}

// NoneTrigger stands for no reaction. Going from none to a reaction pauses the states and going
// back to none resumes them, while a change from one reaction to another does neither. So none, A,
// B, none pauses once with A and resumes once with B.
void GameStartUp::HandleRobotReactionaryBehavior(const ExternalInterface::ReactionTriggerTransition& message) {
    const State* current = _stateMachine.GetCurrState();
    Lum::Event("robot.interrupt", current ? current->Name() : QString(),
               LumUtil::FormatExtraData(EnumName(message.newTrigger())));
    if (message.newTrigger() == ReactionTrigger::NoneTrigger)
        ResumeStateMachine(State::PauseReason::ENGINE_MESSAGE, message.oldTrigger());
    else if (message.oldTrigger() == ReactionTrigger::NoneTrigger)
        PauseStateMachine(State::PauseReason::ENGINE_MESSAGE, message.newTrigger());
}

} // namespace Quor::Tumbo
