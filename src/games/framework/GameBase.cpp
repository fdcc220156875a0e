/*
 * Runs a game from start-up to destruction: a chain of robot actions and screen callbacks leads to
 * `InitializeGame`, `Update` then drives the state machine, and one of several endings closes the
 * screen and cleans up. `_isClosing` is the shared guard: start-up steps stop once it is set, and
 * the results and quit paths each claim it with `std::exchange`, so that just one of them ends the
 * game. `_isCleanedUp` does the same for `CleanUp`, which calls `Destroy`. `OnDestroy` then
 * releases what is still held, with flags that keep a second release from doing anything.
 */
#include "games/framework/GameBase.h"

#include "data/events/GameEventManager.h"
#include "data/needs/NeedsStateManager.h"
#include "data/rewards/RewardedActionManager.h"
#include "data/save/DataPersistenceManager.h"
#include "data/skills/SkillSystem.h"
#include "engine/localization/Localization.h"
#include "games/framework/IGameScreen.h"
#include "games/framework/IGameScreenOpener.h"
#include "games/requests/RequestGameManager.h"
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
#include "robot/world/LightCube.h"
#include "ui/alerts/AlertModal.h"
#include "ui/context/ContextManager.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/manager/UIManager.h"
#include "ui/pause/PauseManager.h"

#include <numbers>

namespace Quor::Tumbo {
namespace {

// For the interruption alert, which opens once the game is stopped and its quit button hidden; it
// therefore asks for the high layer and for other modals to be closed.
constexpr ModalPriorityData kInterruptionPriority{ModalPriorityLayer::High, 0, LowPriorityModalAction::Queue,
                                                  HighPriorityModalAction::ForceCloseOthersAndOpen};

IGameScreenOpener* Opener() {
    return Runtime::Find<IGameScreenOpener>();
}

PlayerProfile& Profile() {
    return DataPersistenceManager::Instance().Profile();
}

void ResetPendingRewards() {
    if (RewardedActionManager* rewards = RewardedActionManager::Instance())
        rewards->ResetPendingRewards();
}

void Fire(GameEvent event, const GameEventArgs& args) {
    GameEventManager::Instance().FireGameEvent(event, args);
}

} // namespace

GameBase::GameBase(QQuickItem* parent) : SceneObject(parent) {}

GameBase::~GameBase() = default;

// Null when there is no engine manager as well as when the manager has no robot. The robot is
// fetched anew in each step, since it can go away between two callbacks.
RobotPtr GameBase::CurrentRobot() {
    const RobotEngineManager* manager = RobotEngineManager::Instance();
    return manager ? manager->CurrentRobot() : nullptr;
}

// `_screen` cannot tell when its object has gone, so the guarded `_screenObject` is tested first.
IGameScreen* GameBase::Screen() const {
    return _screenObject ? _screen : nullptr;
}

// Null without a screen, and also when the screen object is of another type.
SharedMinigameView* GameBase::SharedMinigameView() const {
    return qobject_cast<Quor::Tumbo::SharedMinigameView*>(_screenObject.data());
}

QQuickItem* GameBase::SharedMinigameViewInstanceParent() const {
    return qobject_cast<QQuickItem*>(_screenObject.data());
}

// Start-up. Each step goes on from the completion of the one before it, whatever its result, unless the game has
// begun to close meanwhile.

void GameBase::InitializeChallenge(ChallengeDataPtr challengeData) {
    _challengeData = std::move(challengeData);
    _challengeId = _challengeData->ChallengeID();
    // `_needsPaused` records that this game set the pause, so that `ReleaseNeedsPause` lifts no
    // pause but its own.
    if (_challengeData->IsActivity()) {
        NeedsStateManager::Instance()->SetFullPause(true);
        _needsPaused = true;
    }
    PauseManager::Instance()->SetAllowFreeplayOnResume(false);
    _gameStartTime = Time::Now();
    // A negative value means that no interval is running yet; the first `UpdateChallengeInterval`
    // starts one.
    _gameIntervalLastTimestamp = -1;
    _stateMachine.SetGameRef(this);
    _resultsViewReached = false;
    _difficultyOptions = _challengeData->DifficultyOptions;

    if (const RobotPtr robot = CurrentRobot()) {
        robot->CancelAllCallbacks();
        robot->CancelAction(RobotActionType::UNKNOWN);
        if (HubWorldBase* hub = HubWorldBase::Instance())
            hub->StopFreeplay();
        // A carried cube is put down first, and `PlayGetIn` then follows as the callback; with
        // empty hands it runs at once.
        if (robot->Status(RobotStatusFlag::IS_CARRYING_BLOCK))
            robot->PlaceObjectOnGroundHere({this, &GameBase::PlayGetIn}, QueueActionPosition::NOW);
        else
            PlayGetIn();
    }
    GameAudioClient::SetMusicState(_challengeData->DefaultMusic().Music());
    ClearBlinkLights();
    SkillSystem::Instance().StartGame(_challengeData);
    // Rewards left from before this game are handed over now, so that resetting the pending ones
    // when this game is quit does not touch them.
    if (RewardedActionManager* rewards = RewardedActionManager::Instance())
        rewards->SendPendingRewardsToInventory();
    AddDefaultPlayers();
}

// Stays true while the game is running, until an ending sets `_isClosing`. The start-up steps test
// it because their callbacks can arrive after a quit.
bool GameBase::IsStarting() const {
    return !_isClosing && !IsDestroyed();
}

void GameBase::PlayGetIn() {
    const RobotPtr robot = CurrentRobot();
    if (!IsStarting() || !robot)
        return;
    robot->SendAnimationTrigger(_challengeData->GetInAnimTrigger.Value(), {this, &GameBase::InitializeChallengeDone},
                                QueueActionPosition::NOW);
}

void GameBase::InitializeChallengeDone() {
    if (!IsStarting())
        return;
    InitializeReactionaryBehaviorsForGameStart();
    // Set together with the lock, so that `RemoveReactionHandling` knows there is one to lift.
    _reactionsHeld = true;
    EngineLink* link = EngineLink::Find();
    const Callback<void(const ExternalInterface::ReactionTriggerTransition&)> handler{
        this, &GameBase::HandleRobotReactionaryBehavior};
    // Removed before it is added, so that the handler is registered once even if this step runs
    // again.
    link->RemoveCallback(handler);
    link->AddCallback(handler);
    LoadSharedMinigameView();
    Lum::Event("game.launch", AnalyticsName());
}

void GameBase::InitializeReactionaryBehaviorsForGameStart() {
    if (const RobotPtr robot = CurrentRobot())
        robot->DisableReactionsWithLock(ReactionaryBehaviorEnableGroups::kMinigameId,
                                        ReactionaryBehaviorEnableGroups::kDefaultMinigameTriggers);
}

void GameBase::LoadSharedMinigameView() {
    IGameScreenOpener* opener = Opener();
    if (!opener) {
        Lum::Error("GameBase.LoadSharedMinigameView", "Failed to load shared minigame view");
        // A missing opener takes the same path as an opener that yields no screen: the load is
        // reported as failed and the game cleans up.
        HandleSharedMinigameViewCreated(nullptr);
        return;
    }
    // `OnDestroy` tests this, so that the opener is released once for a request and not at all
    // when none was made.
    _screenRequested = true;
    opener->Open(_challengeData, {this, &GameBase::HandleSharedMinigameViewCreated});
}

void GameBase::HandleSharedMinigameViewCreated(IGameScreen* screen) {
    if (!screen) {
        // The hub has closed its own screens: the challenge is dropped, so that the hub can come back.
        OnChallengeLoadFailed();
        CleanUp();
        return;
    }
    // A screen that arrives after the game has begun to close is closed at once and not stored, so
    // the game never subscribes to it.
    if (!IsStarting()) {
        screen->CloseScreen(false);
        return;
    }
    _screen = screen;
    _screenObject = screen->ScreenObject();
    screen->Initialize(_challengeData);
    InitializeMinigameView(*screen);
    // Raised once the screen is set up but before the video or the game starts, so that a listener
    // can subscribe to the closing in time.
    OnSharedMinigameViewInitialized(screen);
    // The video starts by itself only until the profile marks it as played. With the mark, or
    // without a video path, start-up goes straight on.
    if (Profile().GameInstructionalVideoPlayed.contains(_challengeId) || _challengeData->InstructionVideoPath.isEmpty())
        FinishedInstructionalVideo();
    else
        screen->PlayVideo(_challengeData->InstructionVideoPath, {this, &GameBase::FinishedInstructionalVideo}, false);
}

void GameBase::InitializeMinigameView(IGameScreen& screen) {
    PopulateTitleWidget();
    screen.ShowQuitButton();
    screen.InitializeColor(GetLoadingColor());
    screen.ShowWideSlideWithText(GetLoadingTextKey());
    screen.ShowShelf();
    screen.ShowSpinnerWidget();
    // From here on the player can quit, even while the robot is still being prepared; the later
    // start-up steps find `_isClosing` set and stop.
    screen.QuitConfirmed() += {this, &GameBase::RaiseChallengeQuit};
    if (ContextManager* context = ContextManager::Instance()) {
        context->OnAppHoldStart += {this, &GameBase::HandleAppHoldStart};
        context->OnAppHoldEnd += {this, &GameBase::HandleAppHoldEnd};
    }
}

QColor GameBase::GetLoadingColor() const {
    return IsMinigame() ? QColor(UIColorPalette::GameBackgroundColor())
                        : QColor(UIColorPalette::ActivityBackgroundColor());
}

void GameBase::PopulateTitleWidget() {
    if (IGameScreen* screen = Screen()) {
        const bool untitled = _challengeData->UnlockId() == UnlockId::TumboPerforms;
        screen->SetTitle(untitled ? QString() : Localization::Get(_challengeData->ChallengeTitleLocKey()), {});
    }
}

void GameBase::FinishedInstructionalVideo() {
    if (!IsStarting())
        return;
    // The mark is saved at once, before the game itself starts, so it holds even if this game is
    // quit early.
    if (!Profile().GameInstructionalVideoPlayed.contains(_challengeId)) {
        Profile().GameInstructionalVideoPlayed.insert_or_assign(_challengeId, true);
        DataPersistenceManager::Instance().Save();
    }
    PrepRobotForGame();
}

void GameBase::PrepRobotForGame() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    robot->OnLightCubeRemoved += {this, &GameBase::HandleLightCubeRemoved};
    // A pick or place under way is waited out first, because whether the robot carries a cube is
    // settled only afterwards.
    if (robot->Status(RobotStatusFlag::IS_PICKING_OR_PLACING))
        StartRoutine(WaitForPickOrPlace());
    else
        CheckCarriedCube();
}

// Looks once a frame until the robot has finished, has gone or the timeout has passed, and goes on
// to `CheckCarriedCube` in each case. The robot is fetched again on every turn instead of being
// held across `co_await`.
Routine GameBase::WaitForPickOrPlace() {
    const float start = Time::Now();
    do {
        co_await EndOfFrame();
    } while (CurrentRobot() && CurrentRobot()->Status(RobotStatusFlag::IS_PICKING_OR_PLACING) &&
             Time::Now() - start < kWaitForPickupOrPlaceTimeout_sec);
    CheckCarriedCube();
}

// Looks for a carried cube a second time, since the robot may have picked one up after the check
// in `InitializeChallenge`. `TurnToFace` follows once its hands are empty.
void GameBase::CheckCarriedCube() {
    const RobotPtr robot = CurrentRobot();
    if (!IsStarting() || !robot)
        return;
    if (robot->Status(RobotStatusFlag::IS_CARRYING_BLOCK))
        robot->PlaceObjectOnGroundHere({this, &GameBase::TurnToFace}, QueueActionPosition::NOW);
    else
        TurnToFace();
}

void GameBase::TurnToFace() {
    const RobotPtr robot = CurrentRobot();
    if (!IsStarting() || !robot)
        return;
    robot->TurnTowardsLastFacePose(std::numbers::pi_v<float>, false, AnimationTrigger::Count, AnimationTrigger::Count,
                                   {this, &GameBase::FinishTurnToFace}, QueueActionPosition::NOW);
}

void GameBase::FinishTurnToFace() {
    IGameScreen* screen = Screen();
    if (!IsStarting() || !screen)
        return;
    screen->ShowMiddleBackground();
    screen->HideSpinnerWidget();
    const QString uuid = GameUUID().toString(QUuid::WithoutBraces);
    // The id becomes a global before the start event is sent, and `OnDestroy` empties it again
    // after the end event, so that it covers the events in between.
    Lum::SetGlobal("$game", uuid);
    Lum::Event("game.start", uuid);
    Lum::Event("game.type", AnalyticsName());
    LumTracker::Instance().TrackGameStarted();
    InitializeGame(_challengeData->ChallengeConfig.get());
    // The screen is fetched again, because `InitializeGame` may have ended the game and closed it;
    // `screen` from above must not be used past that call.
    if (!_challengeData->InstructionVideoPath.isEmpty() && Screen())
        Screen()->ShowInstructionsVideoButton();
    PauseManager::Instance()->SetSleepDialogDisabled(false);
    PauseManager::Instance()->PreventRobotSleep();
    if (Screen())
        SetupViewAfterTumboReady(*Screen(), *_challengeData);
}

QString GameBase::AnalyticsName() const {
    // Lower-casing comes first, so that the capital in "Game" does not matter: an id "QuickGame"
    // gives "quick". The word is removed wherever it stands, not just at the end.
    return _challengeId.toLower().remove("game");
}

// Made on first use and then kept, so that one game reports one id throughout.
const QUuid& GameBase::GameUUID() {
    if (!_gameUUID)
        _gameUUID = QUuid::createUuid();
    return *_gameUUID;
}

void GameBase::HandleAppHoldStart() {
    Lum::Info("GameBase.HandleAppHoldStart", "StartAppHold");
}

void GameBase::HandleAppHoldEnd() {
    Lum::Info("GameBase.HandleAppHoldEnd", "EndAppHold");
}

// Running.

void GameBase::Update() {
    UpdateBlinkLights(Time::Delta());
    _stateMachine.UpdateStateMachine();
    UpdateAutoAdvance();
    UpdateChallengeInterval();
    for (const auto& player : GetPlayers())
        player->UpdateGoal();
}

void GameBase::PauseStateMachine(State::PauseReason reason, ReactionTrigger reactionaryBehavior) {
    _stateMachine.Pause(reason, reactionaryBehavior);
}

void GameBase::ResumeStateMachine(State::PauseReason reason, ReactionTrigger reactionaryBehavior) {
    _stateMachine.Resume(reason, reactionaryBehavior);
}

void GameBase::HandleRobotReactionaryBehavior(const ExternalInterface::ReactionTriggerTransition& message) {
    const State* current = _stateMachine.GetCurrState();
    Lum::Event("robot.interrupt", current ? current->Name() : QString(),
               LumUtil::FormatExtraData(EnumName(message.newTrigger())));
    // Only the change from or to no reaction counts. For example, none to A pauses the states, A
    // to B leaves them paused, and B to none resumes them with B as the old trigger.
    if (message.newTrigger() == ReactionTrigger::NoneTrigger)
        ResumeStateMachine(State::PauseReason::ENGINE_MESSAGE, message.oldTrigger());
    else if (message.oldTrigger() == ReactionTrigger::NoneTrigger)
        PauseStateMachine(State::PauseReason::ENGINE_MESSAGE, message.newTrigger());
}

void GameBase::HandleLightCubeRemoved(const LightCubePtr& removed) {
    const RobotPtr robot = CurrentRobot();
    // The loop runs over a copy, because the interruption below stops the state machine, and code
    // that runs then may change `CubeIdsForGame`.
    const std::vector<int> ids = CubeIdsForGame;
    for (const int id : ids) {
        if (removed && id == removed->ID()) {
            // Unsubscribed before the alert, so that a further lost cube does not come here again.
            if (robot)
                robot->OnLightCubeRemoved.RemoveAll(this);
            ShowInterruptionQuitGameView("cube_lost_alert", "minigame.lostTrackOfBlock.title",
                                         "minigame.lostTrackOfBlock.description");
        } else if (robot && robot->LightCubes().contains(id)) {
            robot->LightCubes().at(id)->SetLEDsOff();
        }
    }
}

float GameBase::GetGameTimeElapsedInSeconds() const {
    return Time::Now() - _gameStartTime;
}

// The first call just notes the time, so the first event comes one interval after the first
// update. The timestamp is then set to the present rather than moved on by one interval, so a late
// frame shifts the events after it instead of causing several in a row.
void GameBase::UpdateChallengeInterval() {
    const float now = Time::Now();
    if (_gameIntervalLastTimestamp < 0) {
        _gameIntervalLastTimestamp = now;
    } else if (now - _gameIntervalLastTimestamp > kGameIntervalCheck) {
        _gameIntervalLastTimestamp = now;
        Fire(GameEvent::OnChallengeInterval, {GetGameTimeElapsedInSeconds()});
    }
}

// The stored level is held within the difficulties on offer: with three options a stored 5 gives
// 2, and with none the result is 0.
int GameBase::HighestLevelCompleted() const {
    const int stored = Profile().GameDifficulty.value(_challengeId, 0);
    return std::clamp(stored, 0, std::max(0, int(_difficultyOptions.size()) - 1));
}

// Goes by `_endStateIndex`, so it is meaningful only once an ending has set that. An index that
// names no player gives false.
bool GameBase::DidHumanWin() const {
    const PlayerInfo* winner = GetPlayerByIndex(_endStateIndex);
    return winner && winner->playerType != PlayerType::Tumbo;
}

// The end of a game.

void GameBase::StartRoundBasedGameEnd() {
    const PlayerInfo* best = GetPlayerMostRoundsWon();
    // `ENDSTATE_NONE` is not a tie: the overload that takes an index treats an end without a
    // winning player as a quit.
    StartBaseGameEnd(best ? IndexOf(best) : ENDSTATE_NONE);
}

void GameBase::StartBaseGameEnd(bool playerWon) {
    int index = ENDSTATE_NONE;
    // The last match is kept. With the players human, human, robot, a win for the player gives
    // index 1 and a loss gives index 2.
    for (int i = 0; i < GetPlayerCount(); ++i) {
        if ((GetPlayerByIndex(i)->playerType != PlayerType::Tumbo) == playerWon)
            index = i;
    }
    StartBaseGameEnd(index);
}

void GameBase::StartBaseGameEnd(int endStateIndex) {
    // Stored before anything else, because `DidHumanWin` reads it for the event arguments and for
    // the results further down.
    _endStateIndex = endStateIndex;
    GameEventArgs args = ScoreEventArgs(DidHumanWin());
    args.emplace_back(GetGameSpecificEventValues());
    Fire(GameEvent::OnChallengeComplete, args);

    const PlayerInfo* winner = GetPlayerByIndex(endStateIndex);
    // An end that has neither a winner nor a tie shows no results and leaves by the quit path.
    if (endStateIndex != ENDSTATE_TIE && !winner) {
        RaiseChallengeQuit();
        return;
    }
    const bool humanWon = winner && winner->playerType != PlayerType::Tumbo;
    // Comes before the results, because `HandleChallengeResultAdvance` later asks the rewards
    // manager whether a new difficulty is pending.
    if (humanWon)
        UnlockNextDifficulty();
    StopGameForEnd();
    if (humanWon) {
        OrderedMap<QString, int>& wins = DataPersistenceManager::Instance().CurrentSession().TotalWins;
        wins.insert_or_assign(_challengeId, wins.value(_challengeId, 0) + 1);
    }
    UpdatePlayNeed();
    if (winner && _showScoreboardOnComplete)
        UpdateScoreboard(DidHumanWin());
    ShowWinnerState(_endStateIndex);
}

void GameBase::StopGameForEnd() {
    _stateMachine.Stop();
}

void GameBase::UnlockNextDifficulty() {
    RewardedActionManager* rewards = RewardedActionManager::Instance();
    // Cleared first, so that an unlock from an earlier game is not presented as this game's.
    if (rewards)
        rewards->NewDifficultyUnlock = RewardedActionManager::kNoNewDifficulty;
    const int stored = Profile().GameDifficulty.value(_challengeId, 0);
    const int next = CurrentDifficulty() + 1;
    // With three options, 0 to 2, a win at 1 with 1 stored unlocks 2. A win at 2 would need 3,
    // which does not exist, and a win at 0 with 1 stored changes nothing.
    if (stored >= next || _difficultyOptions.empty() || next >= int(_difficultyOptions.size()))
        return;
    Profile().GameDifficulty.insert_or_assign(_challengeId, next);
    DataPersistenceManager::Instance().Save();
    Fire(GameEvent::OnChallengeDifficultyUnlock, {_challengeId, next});
    if (rewards)
        rewards->NewDifficultyUnlock = next;
    LumTracker::Instance().TrackDifficultyUnlocked(_challengeId, next);
}

// An activity lifts its needs pause here, while a minigame reports an action to the needs. Any end
// without a human winner, a tie included, reports the losing action.
void GameBase::UpdatePlayNeed() {
    if (!IsMinigame()) {
        ReleaseNeedsPause();
    } else if (const NeedsStateManager* needs = NeedsStateManager::Instance()) {
        needs->RegisterNeedActionCompleted(DidHumanWin() ? _challengeData->NeedsActionIdWin()
                                                         : _challengeData->NeedsActionIdLose());
    }
}

void GameBase::UpdateScoreboard(bool didPlayerWin) {
    if (IGameScreen* screen = Screen())
        screen->MarkScoreboardWinner(didPlayerWin);
}

void GameBase::UpdateUIForGameEnd() {
    if (IGameScreen* screen = Screen())
        screen->HideQuitButton();
}

void GameBase::ShowWinnerState(int currentEndIndex, const QString& overrideWinnerText, const QString& footerText,
                               bool showWinnerTextInShelf) {
    // Hands the reactions back to the robot and counts the game before the results appear, as the
    // game proper is over.
    SoftEndGameRobotReset();
    // From here on, a quit or an immediate close no longer resets the pending rewards.
    _resultsViewReached = true;
    if (ContextManager* context = ContextManager::Instance())
        context->AppFlash(true);
    SaveHighScore();
    const QString text = overrideWinnerText.isEmpty()
                             ? WinnerText(currentEndIndex, showWinnerTextInShelf || _showEndWinnerSlide)
                             : overrideWinnerText;
    if (IGameScreen* screen = Screen()) {
        // The slide takes precedence over the shelf when both are asked for. Both show the flat
        // wording; the info title gets the other one.
        if (_showEndWinnerSlide) {
            screen->ShowWinnerStateSlide(DidHumanWin(), text, footerText);
            screen->HideTitleWidget();
        } else if (showWinnerTextInShelf) {
            screen->SetShelfText(text);
        } else {
            screen->SetInfoTitleText(text);
        }
    }
    // Starts the delay that `UpdateAutoAdvance` watches, after which the results move on without
    // any input.
    _autoAdvanceTimestamp = Time::Now();
}

QString GameBase::WinnerText(int currentEndIndex, bool flat) const {
    if (currentEndIndex == ENDSTATE_TIE)
        return Localization::Get("minigame.text.Tie");
    const PlayerInfo* winner = GetPlayerByIndex(currentEndIndex);
    if (!winner)
        return {};
    if (winner->playerType == PlayerType::Tumbo)
        return Localization::Get(flat ? "minigame.text.tumboWinsFlat" : "minigame.text.tumboWins");
    if (winner->name.isEmpty())
        return Localization::Get(flat ? "minigame.text.youWinFlat" : "minigame.text.youWin");
    return Localization::GetWithArgs(flat ? "minigame.text.playerWinsFlat" : "minigame.text.playerWins",
                                     {winner->name});
}

bool GameBase::SaveHighScore() {
    // Each difficulty has a record of its own: an id "Quick" at difficulty 2 gives the key
    // "Quick2".
    const QString key = _challengeId + QString::number(CurrentDifficulty());
    int& stored = Profile().HighScores[key];
    const PlayerInfo* human = GetFirstPlayerByType(PlayerType::Human);
    const int candidate = human ? human->playerScoreRound : 0;
    // Equalling the record does not count as a new one. Without a human player the candidate is 0.
    if (stored >= candidate)
        return false;
    GameEventArgs args = ScoreEventArgs(DidHumanWin());
    // The event carries the previous record, so it is added before the new one is written to the
    // profile.
    args.emplace_back(stored);
    Fire(GameEvent::OnNewHighScore, args);
    Profile().HighScores.insert_or_assign(key, candidate);
    return true;
}

// Runs once for a game, at the results or at an interruption, whichever comes first. It gives the
// robot its reactions back while the game and its screen stay open.
void GameBase::SoftEndGameRobotReset() {
    if (std::exchange(_robotReleased, true))
        return;
    RemoveReactionHandling();
    CountGamePlayed();
    Lum::Debug("GameBase.SoftEndGameRobotReset", "soft end game reset called");
    RequestGameManager::Instance().DisableRequestGameBehaviorGroups();
    OnShowEndGameDialog();
}

// Reached both from the soft reset and from quitting an activity; without the flag, an activity
// that is quit after its results would count twice.
void GameBase::CountGamePlayed() {
    if (std::exchange(_gamePlayedCounted, true))
        return;
    OrderedMap<QString, int>& played = Profile().TotalGamesPlayed;
    played.insert_or_assign(_challengeId, played.value(_challengeId, 0) + 1);
    DataPersistenceManager::Instance().Save();
}

void GameBase::RemoveReactionHandling() {
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallback<ExternalInterface::ReactionTriggerTransition>(
            {this, &GameBase::HandleRobotReactionaryBehavior});
    // The callback may be removed repeatedly, but the lock is lifted once and only if this game
    // took it.
    if (!std::exchange(_reactionsHeld, false))
        return;
    if (const RobotPtr robot = CurrentRobot())
        robot->RemoveDisableReactionsLock(ReactionaryBehaviorEnableGroups::kMinigameId);
}

void GameBase::UpdateAutoAdvance() {
    // A timestamp of -1 means that no results are waiting. `HandleChallengeResultAdvance` puts it
    // back to -1, so the advance happens once.
    if (_autoAdvanceTimestamp != -1 && Time::Now() - _autoAdvanceTimestamp > kChallengeCompleteScoreboardDelay)
        HandleChallengeResultAdvance();
}

void GameBase::HandleChallengeResultAdvance() {
    _autoAdvanceTimestamp = -1;
    const RewardedActionManager* rewards = RewardedActionManager::Instance();
    IGameScreen* screen = Screen();
    // The extra slide is shown just for a pending new difficulty or a skill change of at least 1,
    // and needs a screen. Otherwise the results close at once.
    if (!rewards || (!rewards->NewDifficultyPending() && rewards->NewSkillChange < 1) || !screen) {
        HandleChallengeResultViewClosed();
        return;
    }
    screen->HideScoreboards();
    screen->HideShelf();
    for (const auto& [reward, amount] : rewards->PendingActionRewards)
        Lum::Event("game.end.energy_reward", reward->Reward.ItemID, LumUtil::FormatExtraData(QString::number(amount)));
    screen->ShowContinueButtonCentered({this, &GameBase::HandleChallengeResultViewClosed}, "#button.continue",
                                       "game_results_continue_button");
    screen->ShowChallengeEndedSlide(_challengeData);
}

void GameBase::HandleChallengeResultViewClosed() {
    if (std::exchange(_isClosing, true))
        return;
    if (const RobotPtr robot = CurrentRobot())
        robot->TurnOffAllLights(false);
    // `CleanUp` follows when the screen has closed, or within this call if there is no screen. The
    // win or loss below is reported without waiting for the animation.
    CloseScreen(true, &GameBase::CleanUp);
    const bool humanWon = DidHumanWin();
    Lum::Event("game.end.player_rank", humanWon ? "0" : "1");
    if (humanWon)
        OnChallengeWin();
    else
        OnChallengeLose();
    int humanRounds = 0;
    for (const PlayerInfo* human : GetPlayersByType(PlayerType::Human))
        humanRounds = std::max(humanRounds, human->playerRoundsWon);
    const PlayerInfo* robotPlayer = GetFirstPlayerByType(PlayerType::Tumbo);
    Lum::Event("game.end.score", QString::number(humanRounds),
               LumUtil::FormatExtraData(QString::number(robotPlayer ? robotPlayer->playerRoundsWon : 0)));
    if (GetPlayerCount() > 2) {
        const PlayerInfo* most = GetPlayerMostRoundsWon();
        Lum::Event("game.end.MP.winnertype", QString::number(most ? IndexOf(most) : -1));
        Lum::Event("game.end.MP.roundsTotal", QString::number(TotalRounds));
    }
    GameAudioClient::PostSFXEvent(SfxSound::Game_End);
    GameAudioClient::SetMusicState(MusicState::Freeplay);
    Lum::Info("GameBase.HandleChallengeResultViewClosed", "HandleChallengeResultViewClosed");
}

void GameBase::RaiseChallengeQuit() {
    // The first ending wins: once the results have closed or an immediate close has begun, a quit
    // does nothing more.
    if (std::exchange(_isClosing, true))
        return;
    _endStateIndex = ENDSTATE_QUIT;
    _stateMachine.Stop();
    RemoveReactionHandling();
    Lum::Event("game.quit", "");
    SendCustomEndGameLumEvents();
    // Quitting an activity counts as completing it, so it is counted and reported with a true
    // result. A minigame that is quit before its results forfeits its pending rewards.
    if (!IsMinigame()) {
        CountGamePlayed();
        Fire(GameEvent::OnChallengeComplete, ScoreEventArgs(true));
    } else if (!_resultsViewReached) {
        ResetPendingRewards();
    }
    QuitChallenge();
    if (!IsMinigame())
        ReleaseNeedsPause();
}

void GameBase::QuitChallenge() {
    try {
        GameAudioClient::SetMusicState(MusicState::Freeplay);
        if (const RobotPtr robot = CurrentRobot())
            robot->CancelAction(RobotActionType::UNKNOWN);
        // Ends a `WaitForPickOrPlace` that is still polling.
        StopAllRoutines();
        CloseScreen(true, &GameBase::HandleQuitClosed);
    } catch (const std::exception& failure) {
        Lum::Info("GameBase.QuitChallenge", failure.what());
        Lum::Debug("GameBase.QuitChallenge.StackTrace", LumUtil::FormatStackTrace(failure.what()));
    }
}

// Unlike a win or a loss, a quit is reported after the screen has closed; the event goes out
// before `CleanUp` destroys the game.
void GameBase::HandleQuitClosed() {
    OnChallengeQuit();
    CleanUp();
}

void GameBase::CloseScreen(bool animated, void (GameBase::*whenClosed)()) {
    IGameScreen* screen = Screen();
    // Without a screen the follow-up runs at once, so that an ending does not wait for an event
    // that cannot come.
    if (!screen) {
        (this->*whenClosed)();
        return;
    }
    // Removing first leaves one handler of this game on the event. The new one goes on before the
    // close is asked for, since closing may raise the event immediately.
    screen->ScreenClosed().RemoveAll(this);
    screen->ScreenClosed() += {this, whenClosed};
    screen->CloseScreen(animated);
}

// Closes the screen with no follow-up. The handlers come off first, because an immediate close
// raises the closing event too and would run a pending `CleanUp` or `HandleQuitClosed` from inside
// this call.
void GameBase::ForgetScreen() {
    if (IGameScreen* screen = Screen()) {
        screen->ScreenClosed().RemoveAll(this);
        screen->QuitConfirmed().RemoveAll(this);
        screen->CloseScreen(false);
    }
    _screenObject = nullptr;
    _screen = nullptr;
}

void GameBase::ReleaseNeedsPause() {
    if (std::exchange(_needsPaused, false))
        NeedsStateManager::Instance()->SetFullPause(false);
}

// Interruptions.

void GameBase::ShowDontMoveTumboAlertView() {
    ShowInterruptionQuitGameView("tumbo_moved_by_user_alert", "minigame.dontMoveTumbo.title",
                                 "minigame.dontMoveTumbo.description");
}

void GameBase::ShowInterruptionQuitGameView(const QString& alertName, const QString& titleKey,
                                            const QString& descriptionKey) {
    // Further causes are ignored while an alert is up or the game is closing; a timed-out state,
    // for instance, may ask again on its next update.
    if (_isClosing || _interruptedAlertView)
        return;
    _wasInterrupted = true;
    // The states stop before the alert opens, so that play does not go on behind it.
    _stateMachine.Stop();
    SoftEndGameRobotReset();
    if (IGameScreen* screen = Screen())
        screen->HideQuitButton();
    OpenInterruptionAlert(alertName, titleKey, descriptionKey);
}

void GameBase::OpenInterruptionAlert(const QString& alertName, const QString& titleKey, const QString& descriptionKey) {
    const AlertModalData data{
        .LumEventAlertName = alertName,
        .TitleLocKey = titleKey,
        .DescriptionLocKey = descriptionKey,
        .PrimaryButtonData = AlertModalButtonData{"okay_button", "button.okay", {this, &GameBase::RaiseChallengeQuit}},
    };
    // The texts are captured by value, because the lambda can run after this function has returned
    // and needs them to open the alert again.
    const auto created = [=, this](AlertModal* alert) {
        _interruptedAlertView = alert;
        // Dismissing the alert leads to the same quit as its okay button.
        alert->ModalClosedWithCloseButtonOrOutside += {this, &GameBase::RaiseChallengeQuit};
        // Another modal must not take the game's only way out.
        alert->ModalForceClosed += {this, [=, this] {
                                        _interruptedAlertView = nullptr;
                                        // A game that is closing already needs no way out, so the
                                        // alert is not reopened then. This also covers `CleanUp`,
                                        // which sets `_isClosing` before it closes the alert.
                                        if (!_isClosing)
                                            OpenInterruptionAlert(alertName, titleKey, descriptionKey);
                                    }};
        GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Game_End);
    };
    UIManager::OpenAlert(data, kInterruptionPriority, {this, created});
}

// Closing and clean-up.

void GameBase::CloseChallengeImmediately() {
    // Tests `_isCleanedUp` and not `_isClosing`, because it must also finish off a game whose
    // animated close is still under way. It raises no win, loss or quit event of its own.
    if (_isCleanedUp)
        return;
    Lum::Info("GameBase.CloseChallengeImmediately", "Close Challenge Immediately");
    _isClosing = true;
    if (IsMinigame() && !_resultsViewReached)
        ResetPendingRewards();
    _stateMachine.Stop();
    ReleaseNeedsPause();
    ForgetScreen();
    CleanUp();
}

void GameBase::CleanUp() {
    if (std::exchange(_isCleanedUp, true))
        return;
    _isClosing = true;
    Lum::Debug("GameBase.CleanUp", "cleanup called");
    if (IGameScreen* screen = Screen())
        screen->ScreenClosed().RemoveAll(this);
    PauseManager::Instance()->SetAllowFreeplayOnResume(true);
    if (ContextManager* context = ContextManager::Instance()) {
        context->OnAppHoldStart.RemoveAll(this);
        context->OnAppHoldEnd.RemoveAll(this);
        // The game's own handlers have just been removed, so this reaches the remaining listeners
        // only.
        if (context->ManagerBusy())
            context->OnAppHoldEnd();
    }
    if (const RobotPtr robot = CurrentRobot()) {
        // A start-up step that is still under way must not call back a game that has gone.
        for (const auto step : {&GameBase::PlayGetIn, &GameBase::InitializeChallengeDone, &GameBase::TurnToFace,
                                &GameBase::FinishTurnToFace})
            robot->CancelCallback({this, step});
        // When a reaction has paused the game, the action under way may belong to that reaction,
        // so it is left to run.
        if (_stateMachine.GetReactionThatPausedGame() == ReactionTrigger::NoneTrigger)
            robot->CancelAction(RobotActionType::UNKNOWN);
        robot->OnLightCubeRemoved.RemoveAll(this);
    }
    if (_interruptedAlertView)
        UIManager::CloseModalImmediately(std::exchange(_interruptedAlertView, nullptr));
    CleanUpOnDestroy();
    Destroy(this);
}

// Does not rely on `CleanUp` having run: it stops the states, closes the screen and lifts the
// locks itself. Whatever was released before is skipped by its flag or null pointer.
void GameBase::OnDestroy() {
    _isClosing = true;
    _stateMachine.Stop();
    if (ContextManager* context = ContextManager::Instance())
        context->AppHoldEnd();
    Lum::Event("game.end", QString::number(GetGameTimeElapsedInSeconds()));
    Lum::SetGlobal("$game", "");
    LumTracker::Instance().TrackGameEnded();
    ForgetScreen();
    Lum::Info("GameBase.OnDestroy", "Finished GameBase On Destroy");
    SkillSystem::Instance().EndGame();
    if (const RobotPtr robot = CurrentRobot()) {
        robot->SetEnableFreeplayLightStates(true, -1);
        robot->OnLightCubeRemoved.RemoveAll(this);
    }
    RemoveReactionHandling();
    ReleaseNeedsPause();
    for (const auto& player : GetPlayers())
        player->SetGoal(nullptr);
    // Comes after `ForgetScreen`, so the screen is closed before the opener is released.
    if (std::exchange(_screenRequested, false) && Opener())
        Opener()->Release();
}

} // namespace Quor::Tumbo
