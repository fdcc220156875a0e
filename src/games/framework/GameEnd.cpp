/*
 * Takes a finished or abandoned play from its last state to the closed screen. A result goes
 * through StartBaseGameEnd, which records the end state, stops the states and shows the winner;
 * UpdateAutoAdvance later moves on to the rewards or straight to closing. A quit goes through
 * RaiseChallengeQuit, which skips the results. Both paths share `_isClosing`, so whichever sets it
 * first does the closing, and both leave the clean-up to CloseScreen. One-shot flags keep the
 * robot's release and the count of games played from happening twice.
 */
#include "games/framework/GameEnd.h"

#include "data/events/GameEventManager.h"
#include "data/needs/NeedsStateManager.h"
#include "data/rewards/RewardedActionManager.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "engine/localization/Localization.h"
#include "games/framework/IGameScreen.h"
#include "games/requests/RequestGameManager.h"
#include "messages/reports/BehaviorReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Time.h"
#include "platform/text/LumUtil.h"
#include "robot/IRobot.h"
#include "robot/analytics/LumTracker.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"
#include "ui/context/ContextManager.h"

namespace Quor::Tumbo {

GameEnd::GameEnd(QQuickItem* parent) : GameStartUp(parent) {}

GameEnd::~GameEnd() = default;

// Depends on `_endStateIndex`, so it means something only once the end state is recorded. The tie,
// quit and none states are negative and find no player, so each of them counts as no human win.
bool GameEnd::DidHumanWin() const {
    const PlayerInfo* winner = GetPlayerByIndex(_endStateIndex);
    return winner && winner->playerType != PlayerType::Tumbo;
}

// The end of a game.

void GameEnd::StartRoundBasedGameEnd() {
    // Players level on rounds do not make a tie here: the first of them in the list is taken. If
    // nobody has won a round, ENDSTATE_NONE turns the end into a quit.
    const PlayerInfo* best = GetPlayerMostRoundsWon();
    StartBaseGameEnd(best ? IndexOf(best) : ENDSTATE_NONE);
}

// Looks for a player on the winning side and passes on the index. The loop does not stop at a
// match, so the last one counts: with the robot at 0 and people at 1 and 2, a human win gives 2.
// Without a match the end becomes a quit.
void GameEnd::StartBaseGameEnd(bool playerWon) {
    int index = ENDSTATE_NONE;
    for (int i = 0; i < GetPlayerCount(); ++i) {
        if ((GetPlayerByIndex(i)->playerType != PlayerType::Tumbo) == playerWon)
            index = i;
    }
    StartBaseGameEnd(index);
}

void GameEnd::StartBaseGameEnd(int endStateIndex) {
    // Recorded before anything else, because DidHumanWin reads it for the event, the play need,
    // the scoreboard and the slide.
    _endStateIndex = endStateIndex;
    GameEventArgs args = ScoreEventArgs(DidHumanWin());
    args.emplace_back(GetGameSpecificEventValues());
    Fire(GameEvent::OnChallengeComplete, args);

    const PlayerInfo* winner = GetPlayerByIndex(endStateIndex);
    // A tie has no winner but still has a result to show, so it goes on. Any other index without a
    // player becomes a quit.
    if (endStateIndex != ENDSTATE_TIE && !winner) {
        RaiseChallengeQuit();
        return;
    }
    const bool humanWon = winner && winner->playerType != PlayerType::Tumbo;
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

void GameEnd::StopGameForEnd() {
    _stateMachine.Stop();
}

// Unlocks the step after the difficulty just played, if it is new and exists. With three options,
// a win at 0 with 0 stored unlocks 1, a win at 0 with 1 stored changes nothing, and a win at 2
// gives 3, which is past the last option.
void GameEnd::UnlockNextDifficulty() {
    RewardedActionManager* rewards = RewardedActionManager::Instance();
    // Cleared before the early return, so that a win which unlocks nothing leaves no earlier
    // unlock standing.
    if (rewards)
        rewards->NewDifficultyUnlock = RewardedActionManager::kNoNewDifficulty;
    const int stored = Profile().GameDifficulty.value(_challengeId, 0);
    const int next = CurrentDifficulty() + 1;
    if (stored >= next || _difficultyOptions.empty() || next >= int(_difficultyOptions.size()))
        return;
    Profile().GameDifficulty.insert_or_assign(_challengeId, next);
    DataPersistenceManager::Instance().Save();
    Fire(GameEvent::OnChallengeDifficultyUnlock, {_challengeId, next});
    if (rewards)
        rewards->NewDifficultyUnlock = next;
    LumTracker::Instance().TrackDifficultyUnlocked(_challengeId, next);
}

// A game that is not a minigame gives back the pause of the needs that it took at its start; a
// minigame reports an action instead. A tie is reported as a loss.
void GameEnd::UpdatePlayNeed() {
    if (!IsMinigame()) {
        ReleaseNeedsPause();
    } else if (const NeedsStateManager* needs = NeedsStateManager::Instance()) {
        needs->RegisterNeedActionCompleted(DidHumanWin() ? _challengeData->NeedsActionIdWin()
                                                         : _challengeData->NeedsActionIdLose());
    }
}

void GameEnd::UpdateScoreboard(bool didPlayerWin) {
    if (IGameScreen* screen = Screen())
        screen->MarkScoreboardWinner(didPlayerWin);
}

void GameEnd::UpdateUIForGameEnd() {
    if (IGameScreen* screen = Screen())
        screen->HideQuitButton();
}

void GameEnd::ShowWinnerState(int currentEndIndex, const QString& overrideWinnerText, const QString& footerText,
                              bool showWinnerTextInShelf) {
    SoftEndGameRobotReset();
    // From here on, quitting a minigame no longer resets its pending rewards.
    _resultsViewReached = true;
    if (ContextManager* context = ContextManager::Instance())
        context->AppFlash(true);
    SaveHighScore();
    const QString text = overrideWinnerText.isEmpty()
                             ? WinnerText(currentEndIndex, showWinnerTextInShelf || _showEndWinnerSlide)
                             : overrideWinnerText;
    if (IGameScreen* screen = Screen()) {
        if (_showEndWinnerSlide) {
            screen->ShowWinnerStateSlide(DidHumanWin(), text, footerText);
            screen->HideTitleWidget();
        } else if (showWinnerTextInShelf) {
            screen->SetShelfText(text);
        } else {
            screen->SetInfoTitleText(text);
        }
    }
    // Starts the wait that UpdateAutoAdvance watches. Showing the winner again starts it afresh.
    _autoAdvanceTimestamp = Time::Now();
}

QString GameEnd::WinnerText(int currentEndIndex, bool flat) const {
    // Tested before the lookup, since the tie's negative index would find no player and give an
    // empty text.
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

// Keeps one score for each challenge and difficulty, under the two joined: id "X" at difficulty 2
// is stored as "X2". It takes the first person's round score, so ResetScore must not run before
// it. An equal score is no record: with 5 stored, 5 returns false and 6 returns true.
bool GameEnd::SaveHighScore() {
    const QString key = _challengeId + QString::number(CurrentDifficulty());
    int& stored = Profile().HighScores[key];
    const PlayerInfo* human = GetFirstPlayerByType(PlayerType::Human);
    const int candidate = human ? human->playerScoreRound : 0;
    if (stored >= candidate)
        return false;
    GameEventArgs args = ScoreEventArgs(DidHumanWin());
    // The old record goes out as the last argument, so the new one is stored only after the event.
    args.emplace_back(stored);
    Fire(GameEvent::OnNewHighScore, args);
    Profile().HighScores.insert_or_assign(key, candidate);
    return true;
}

void GameEnd::SoftEndGameRobotReset() {
    // The exchange hands back the old value: the first call sees false and goes on, later ones
    // stop here.
    if (std::exchange(_robotReleased, true))
        return;
    RemoveReactionHandling();
    CountGamePlayed();
    Lum::Debug("GameBase.SoftEndGameRobotReset", "soft end game reset called");
    RequestGameManager::Instance().DisableRequestGameBehaviorGroups();
    OnShowEndGameDialog();
}

void GameEnd::CountGamePlayed() {
    if (std::exchange(_gamePlayedCounted, true))
        return;
    OrderedMap<QString, int>& played = Profile().TotalGamesPlayed;
    played.insert_or_assign(_challengeId, played.value(_challengeId, 0) + 1);
    DataPersistenceManager::Instance().Save();
}

// Undoes what InitializeChallengeDone set up. `_reactionsHeld` tells whether the lock was taken,
// so a quit before that step, or a second call, takes off no lock.
void GameEnd::RemoveReactionHandling() {
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallback<ExternalInterface::ReactionTriggerTransition>(
            {this, &GameEnd::HandleRobotReactionaryBehavior});
    if (!std::exchange(_reactionsHeld, false))
        return;
    if (const RobotPtr robot = CurrentRobot())
        robot->RemoveDisableReactionsLock(ReactionaryBehaviorEnableGroups::kMinigameId);
}

// The results, and closing after them.

void GameEnd::UpdateAutoAdvance() {
    // A timestamp of -1 means that no wait is running. Results shown at 20 seconds advance at the
    // first update after 25.
    if (_autoAdvanceTimestamp != -1 && Time::Now() - _autoAdvanceTimestamp > kChallengeCompleteScoreboardDelay)
        HandleChallengeResultAdvance();
}

void GameEnd::HandleChallengeResultAdvance() {
    // Ends the wait, so that later updates do not advance again while the rewards are showing.
    _autoAdvanceTimestamp = -1;
    const RewardedActionManager* rewards = RewardedActionManager::Instance();
    IGameScreen* screen = Screen();
    if (!rewards || (!rewards->NewDifficultyPending() && rewards->NewSkillChange < 1) || !screen) {
        HandleChallengeResultViewClosed();
        return;
    }
    screen->HideScoreboards();
    screen->HideShelf();
    for (const auto& [reward, amount] : rewards->PendingActionRewards)
        Lum::Event("game.end.energy_reward", reward->Reward.ItemID, LumUtil::FormatExtraData(QString::number(amount)));
    screen->ShowContinueButtonCentered({this, &GameEnd::HandleChallengeResultViewClosed}, "#button.continue",
                                       "game_results_continue_button");
    screen->ShowChallengeEndedSlide(_challengeData);
}

void GameEnd::HandleChallengeResultViewClosed() {
    // The flag is shared with RaiseChallengeQuit, so a second press of the button does nothing,
    // and a quit can no longer follow.
    if (std::exchange(_isClosing, true))
        return;
    if (const RobotPtr robot = CurrentRobot())
        robot->TurnOffAllLights(false);
    CloseScreen(true, &GameEnd::CleanUp);
    // A tie is logged as rank 1 and raises OnChallengeLose.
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

// Quitting.

void GameEnd::RaiseChallengeQuit() {
    if (std::exchange(_isClosing, true))
        return;
    // Replaces a result recorded earlier, so DidHumanWin is false from here on.
    _endStateIndex = ENDSTATE_QUIT;
    _stateMachine.Stop();
    RemoveReactionHandling();
    Lum::Event("game.quit", "");
    SendCustomEndGameLumEvents();
    // Leaving a game that is not a minigame counts as playing and completing it, with the human
    // flag set. A minigame left before its results loses its pending rewards.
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

// A standard exception from these steps is logged and goes no further, so RaiseChallengeQuit still
// reaches the release of the needs.
void GameEnd::QuitChallenge() {
    try {
        GameAudioClient::SetMusicState(MusicState::Freeplay);
        if (const RobotPtr robot = CurrentRobot())
            robot->CancelAction(RobotActionType::UNKNOWN);
        StopAllRoutines();
        CloseScreen(true, &GameEnd::HandleQuitClosed);
    } catch (const std::exception& failure) {
        Lum::Info("GameBase.QuitChallenge", failure.what());
        Lum::Debug("GameBase.QuitChallenge.StackTrace", LumUtil::FormatStackTrace(failure.what()));
    }
}

void GameEnd::HandleQuitClosed() {
    // Raised before the clean-up, so that listeners hear of the quit while the game is still set
    // up.
    OnChallengeQuit();
    CleanUp();
}

// Calls `whenClosed` when the screen reports that it has closed, or within this call if there is
// no screen, as in a quit during loading.
void GameEnd::CloseScreen(bool animated, void (GameEnd::*whenClosed)()) {
    IGameScreen* screen = Screen();
    if (!screen) {
        (this->*whenClosed)();
        return;
    }
    // Earlier handlers of this game go first, so that only the latest runs. The new one is
    // attached before the closing begins, so that even a screen that closes at once is noticed.
    screen->ScreenClosed().RemoveAll(this);
    screen->ScreenClosed() += {this, whenClosed};
    screen->CloseScreen(animated);
}

void GameEnd::ReleaseNeedsPause() {
    // Gives the pause back once, and only if InitializeChallenge took it, so both ways of ending
    // may call this.
    if (std::exchange(_needsPaused, false))
        NeedsStateManager::Instance()->SetFullPause(false);
}

} // namespace Quor::Tumbo
