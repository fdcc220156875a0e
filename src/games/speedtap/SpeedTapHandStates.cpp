/*
 * Plays the hands of a round as a chain of states: an announcement, a dark phase, a lit phase and
 * a reaction to the point. A lit phase that nobody taps leads back to the dark phase, as does a
 * point that leaves the round open; a finished round leads to the round-end state and on to cube
 * selection, a finished game to the game's ending. Scores, match odds and tap stamps live in the
 * shared game object, while the match result and first tapper pass through constructors. Reactions
 * wait on animation callbacks, which set flags and then try to move on.
 */
#include "games/speedtap/SpeedTapHandStates.h"

#include "engine/console/DevFlags.h"
#include "engine/localization/Localization.h"
#include "games/framework/IGameScreen.h"
#include "games/screen/widgets/ScoreWidget.h"
#include "games/speedtap/SpeedTapGame.h"
#include "games/speedtap/SpeedTapRoundBeginSlide.h"
#include "games/speedtap/SpeedTapRoundEndSlide.h"
#include "games/speedtap/SpeedTapSetupStates.h"
#include "games/speedtap/SpeedTapTapGoals.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "robot/IRobot.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"
#include "robot/world/LightCube.h"
#include "ui/context/ContextManager.h"

namespace Quor::Tumbo {
namespace {

// Gives null without a robot, without a player, or when the player's CubeID belongs to no
// connected cube, so callers test the result once.
LightCubePtr CubeOf(const PlayerInfo* player) {
    const RobotPtr robot = GameBase::CurrentRobot();
    return robot && player ? robot->LightCubes().value(static_cast<const SpeedTapPlayerInfo*>(player)->CubeID)
                           : nullptr;
}

bool IsRobot(const PlayerInfo* player) {
    return player && player->playerType == PlayerType::Tumbo;
}

} // namespace

// The start of a round.

void SpeedTapBeginRound::Enter() {
    SpeedTapState::Enter();
    SpeedTapGame& game = *_SpeedTapGame;
    if (auto* slide = qobject_cast<SpeedTapRoundBeginSlide*>(
            game.ShowSlide(game.SpeedTapRoundBeginSlidePrefab(), "speedTap_round_begin_slide")))
        slide->SetText(game.CurrentRound(), game.TotalRounds, game.GetPlayerCount());
    if (IGameScreen* screen = Screen())
        screen->HideShelf();
    // Started whether or not the slide could be made, so the round begins after the same wait
    // without a screen.
    timerStart = Time::Now();
}

void SpeedTapBeginRound::Update() {
    if (Time::Now() - timerStart < kWaitTime)
        return;
    // The announcement gives way to what to do, which stays while the round's hands are played.
    _SpeedTapGame->ShowSlide(_SpeedTapGame->HandPromptSlidePrefab(), "speedTap_hand_prompt_slide");
    // The scores are reset before the first hand, because the lit phase reads them to tell whether
    // the round is near its end.
    _SpeedTapGame->ResetScore();
    Machine()->SetNextState(std::make_shared<SpeedTapHandCubesOff>());
}

// The dark phase.

void SpeedTapHandCubesOff::Enter() {
    // Darkens the cubes and starts two timers: one for the length of the phase and one for the
    // robot's next peek. RedMatch is cleared here so that the previous hand's result does not
    // reach the next one.
    SpeedTapState::Enter();
    SpeedTapGame& game = *_SpeedTapGame;
    game.RedMatch = false;
    SpeedTapPlayerInfo::Pattern black;
    black.fill(Color::Black());
    for (const SpeedTapPlayerInfo* player : game.SpeedTapPlayers())
        DefaultSpeedTapRules::SetLEDs(*player, black);
    _CubeOffStartTimestamp_sec = Time::Now();
    _OffDuration_sec = game.GetLightsOffDurationSec();
    _IsPlayingPeekAnimation = false;
    StartPeekCycle();
    game.StartRoundMusic();
}

void SpeedTapHandCubesOff::StartPeekCycle() {
    const SpeedTapGame& game = *_SpeedTapGame;
    // The delay is a fraction of the dark time: with 2 seconds dark and limits of 0.3 and 0.6, the
    // robot peeks after 0.6 to 1.2 seconds.
    _PeekDelay_sec = _OffDuration_sec * Random::Range(game.MinIdleInterval_percent, game.MaxIdleInterval_percent);
    _PeekDelayStartTimestamp_sec = Time::Now();
}

// Runs the peek timer first and the phase timer second. When both are due in the same update the
// peek starts and the next hand waits for it, so the dark phase can last longer than its set time.
void SpeedTapHandCubesOff::Update() {
    const float now = Time::Now();
    // The lowest float marks a stopped timer; it keeps a second peek from starting while one is
    // playing.
    const bool peekRunning = _PeekDelayStartTimestamp_sec != std::numeric_limits<float>::lowest();
    if (peekRunning && now - _PeekDelayStartTimestamp_sec > _PeekDelay_sec) {
        _PeekDelayStartTimestamp_sec = std::numeric_limits<float>::lowest();
        _IsPlayingPeekAnimation = true;
        if (const RobotPtr robot = CurrentRobot()) {
            // The end of the animation clears the flag that holds back the next hand and starts a
            // new delay, so several peeks fit into a long dark phase.
            _peekDone = {Life(), [this](bool) {
                             _IsPlayingPeekAnimation = false;
                             StartPeekCycle();
                         }};
            robot->SendAnimationTrigger(AnimationTrigger::OnSpeedtapIdle, _peekDone);
        } else {
            // Without a robot no callback will come, so the flag is cleared at once; otherwise the
            // phase would never end.
            _IsPlayingPeekAnimation = false;
        }
    }
    if (now - _CubeOffStartTimestamp_sec > _OffDuration_sec && !_IsPlayingPeekAnimation)
        RollForNextHand();
}

void SpeedTapHandCubesOff::RollForNextHand() {
    SpeedTapGame& game = *_SpeedTapGame;
    const bool match = Random::Value() < game.CurrentMatchChance;
    // The odds grow without a bound: past 1, every hand matches until one does.
    game.CurrentMatchChance = match ? game.BaseMatchChance : game.CurrentMatchChance + game.MatchChanceIncrease;
    Machine()->SetNextState(std::make_shared<SpeedTapHandCubesOn>(match));
}

void SpeedTapHandCubesOff::Exit() {
    // A peek callback that came after the exit would start a new delay in a state that is no
    // longer running.
    CancelCallbacks({&_peekDone});
    SpeedTapState::Exit();
}

// The lit phase.

void SpeedTapHandCubesOn::Enter() {
    SpeedTapState::Enter();
    SpeedTapGame& game = *_SpeedTapGame;
    game.ResetTapTimestamps();
    _StartTimestamp_sec = Time::Now();
    // A negative end time means that the hand is still open; Update sets it once.
    _EndTimestamp_sec = -1;
    _LightsOnDuration_sec = game.GetLightsOnDurationSec();
    // A fraction of the lit time, drawn anew for each hand: 0.4 of a lit time of 1.5 seconds makes
    // the robot's delay 0.6 seconds.
    const float reaction = Random::Range(game.MinTapDelay_percent, game.MaxTapDelay_percent);
    GameAudioClient::PostSFXEvent(SfxSound::Gp_St_Lightup);
    if (game.Rules)
        game.Rules->SetLights(_ShouldMatch, game);

    const auto players = game.SpeedTapPlayers();
    // True once any player, the robot included, is one point short of the limit: with a limit of
    // 5, from a score of 4.
    const bool nearTheEnd = std::ranges::any_of(players, [&](const SpeedTapPlayerInfo* player) {
        return player->playerScoreRound >= game.MaxScorePerRound - 1;
    });
    for (SpeedTapPlayerInfo* player : players) {
        if (player->playerRole != PlayerRole::Player)
            continue;
        switch (player->playerType) {
        case PlayerType::Automation:
            player->SetGoal(std::make_unique<SpeedTapPlayerGoalTapAuto>(_ShouldMatch));
            break;
        case PlayerType::Tumbo: {
            // In a game of three the robot makes no mistake near the end, so that it cannot hand a person the round.
            const float mistakeChance = game.GetPlayerCount() > 2 && nearTheEnd ? 0 : game.TumboMistakeChance;
            player->SetGoal(std::make_unique<SpeedTapPlayerGoalTapTumbo>(_LightsOnDuration_sec * reaction, _ShouldMatch,
                                                                         mistakeChance, game.TumboFakeoutChance));
            break;
        }
        case PlayerType::Human:
            player->SetGoal(std::make_unique<SpeedTapPlayerGoalTapHuman>());
            break;
        case PlayerType::None:
            break;
        }
    }
}

PlayerInfo* SpeedTapHandCubesOn::FirstTapper() const {
    SpeedTapPlayerInfo* first = nullptr;
    for (SpeedTapPlayerInfo* player : _SpeedTapGame->SpeedTapPlayers()) {
        if (player->playerRole != PlayerRole::Player || player->LastTapTimeStamp <= 0)
            continue;
        if (!first || player->LastTapTimeStamp < first->LastTapTimeStamp)
            first = player;
    }
    return first;
}

// Closes the hand at the first tap or when the lit time runs out, then waits for the resolution
// delay before deciding. The first tapper is looked up again on each update, so the decision uses
// the stamps known at the end of the wait.
void SpeedTapHandCubesOn::Update() {
    const float now = Time::Now();
    PlayerInfo* first = FirstTapper();
    if (_EndTimestamp_sec < 0) {
        // A hand closed by time goes through the same wait, so a tap that arrives during it still
        // counts.
        if (first || now - _StartTimestamp_sec > _LightsOnDuration_sec)
            _EndTimestamp_sec = now;
        return;
    }
    // A tap stamped earlier can still arrive while the hand waits to be decided.
    if (now - _EndTimestamp_sec <= _SpeedTapGame->TapResolutionDelay)
        return;
    // A tap on a hand that does not match is a mistake, hence the inverted flag.
    if (first)
        Machine()->SetNextState(std::make_shared<SpeedTapHandReactToPoint>(first, !_ShouldMatch));
    else
        Machine()->SetNextState(std::make_shared<SpeedTapHandCubesOff>());
}

void SpeedTapHandCubesOn::Exit() {
    if (_SpeedTapGame) {
        // Goals belong to one hand. Dropping them here keeps a robot or automatic tap planned for
        // this hand from running on into the next state.
        for (SpeedTapPlayerInfo* player : _SpeedTapGame->SpeedTapPlayers())
            player->SetGoal(nullptr);
    }
    SpeedTapState::Exit();
}

// A point.

void SpeedTapHandReactToPoint::Enter() {
    SpeedTapState::Enter();
    SpeedTapGame& game = *_SpeedTapGame;
    std::vector<PlayerInfo*> scored;
    for (const auto& player : game.GetPlayers()) {
        // Without a mistake this picks the tapper alone; with one it picks everyone but the
        // tapper.
        if ((player.get() == _FirstTapper) != _WasMistakeMade)
            scored.push_back(player.get());
    }
    game.AddPoint(scored, _WasMistakeMade);
    game.UpdateUI();

    // Also taken at a tie in overtime, which then goes on with another hand.
    if (!game.IsRoundComplete()) {
        ShowCubeReaction();
        PlayHandAnimation();
        return;
    }
    GameAudioClient::SetMusicState(game.BetweenRoundsMusic().Music());
    GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Round_End);
    game.EndCurrentRound();
    if (IGameScreen* screen = Screen()) {
        screen->SetInfoTitleText({});
        screen->HideGameStateSlide();
    }
    const bool gameComplete = game.IsGameComplete();
    // The cube's callback calls TryFinishHand on this path too, but PlayHandAnimation is not
    // called, so the robot's flag stays unset and no further hand starts after the round is over.
    ShowCubeReaction();
    if (gameComplete) {
        game.UpdateUIForGameEnd();
        PlayGameEndAnimation();
    } else {
        Machine()->SetNextState(std::make_shared<SpeedTapReactToRoundEnd>(game.GetPlayerMostPointsWon()));
    }
}

// Turns off the other cubes and plays the result on the tapper's cube, with the losing pattern
// after a mistake. The sound too tells whether the tap was right, not whether the robot won.
void SpeedTapHandReactToPoint::ShowCubeReaction() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    for (const auto& player : _SpeedTapGame->GetPlayers()) {
        if (player.get() == _FirstTapper)
            continue;
        if (const LightCubePtr cube = CubeOf(player.get()))
            cube->SetLEDsOff();
    }
    GameAudioClient::PostSFXEvent(_WasMistakeMade ? SfxSound::Gp_St_Lose : SfxSound::Gp_St_Win);
    if (const LightCubePtr cube = CubeOf(_FirstTapper)) {
        _WinningCubes = {cube->ID()};
        _cubeAnimDone = {Life(), [this](bool) {
                             _EndCubeAnimFinished = true;
                             TryFinishHand();
                         }};
        robot->PlayCubeAnimationTrigger(
            cube, _WasMistakeMade ? CubeAnimationTrigger::SpeedTapLose : CubeAnimationTrigger::SpeedTapWin,
            _cubeAnimDone);
    }
}

void SpeedTapHandReactToPoint::PlayHandAnimation() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // The robot wins by its own correct tap or by a person's mistake: the two flags differ in
    // exactly these cases. In a game of three it also counts as the winner when it shares the
    // point with the other person.
    const bool robotWon = _WasMistakeMade != IsRobot(_FirstTapper);
    _handAnimDone = {Life(), [this](bool) {
                         _EndRobotAnimFinished = true;
                         TryFinishHand();
                     }};
    robot->SendAnimationTrigger(
        robotWon ? AnimationTrigger::OnSpeedtapHandTumboWin : AnimationTrigger::OnSpeedtapHandPlayerWin, _handAnimDone);
}

// Plays the robot's last reaction and leaves the ending itself to HandleGameEndAnimationDone. Demo
// mode has its own animations and takes precedence over the game's intensity.
void SpeedTapHandReactToPoint::PlayGameEndAnimation() {
    SpeedTapGame& game = *_SpeedTapGame;
    const RobotPtr robot = CurrentRobot();
    const bool robotWon = IsRobot(game.GetPlayerMostPointsWon());
    // Set before anything is played, so that Pause is already ignored when the animation starts.
    _IsPlayingWinGameAnimation = true;
    if (!robot) {
        // With no robot to animate, the ending runs straight away instead of waiting for a
        // callback.
        HandleGameEndAnimationDone();
        return;
    }
    AnimationTrigger animation;
    if (DevFlags::Instance().DemoMode()) {
        animation = robotWon ? AnimationTrigger::DemoSpeedTapTumboWin : AnimationTrigger::DemoSpeedTapTumboLose;
    } else if (game.IsHighIntensityGame()) {
        animation = robotWon ? AnimationTrigger::OnSpeedtapGameTumboWinHighIntensity
                             : AnimationTrigger::OnSpeedtapGamePlayerWinHighIntensity;
    } else {
        animation = robotWon ? AnimationTrigger::OnSpeedtapGameTumboWinLowIntensity
                             : AnimationTrigger::OnSpeedtapGamePlayerWinLowIntensity;
    }
    _gameAnimDone = {Life(), [this](bool) { HandleGameEndAnimationDone(); }};
    robot->SendAnimationTrigger(animation, _gameAnimDone);
}

void SpeedTapHandReactToPoint::HandleGameEndAnimationDone() {
    SpeedTapGame& game = *_SpeedTapGame;
    GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Game_End);
    game.ClearWinningLightPatterns();
    game.StartRoundBasedGameEnd();
    // Set last, so the win music replaces the between-rounds music started in Enter.
    SpeedTapGame::StartEndMusic();
}

// Called by both the cube and the robot callback, in whichever order they finish. The first call
// finds the other flag unset and returns; the second moves on. _EndStateTriggered keeps a further
// call from queueing another dark phase.
void SpeedTapHandReactToPoint::TryFinishHand() {
    if (!_EndCubeAnimFinished || !_EndRobotAnimFinished || _EndStateTriggered)
        return;
    _EndStateTriggered = true;
    _SpeedTapGame->ClearWinningLightPatterns();
    Machine()->SetNextState(std::make_shared<SpeedTapHandCubesOff>());
}

void SpeedTapHandReactToPoint::Pause(PauseReason reason, ReactionTrigger reactionaryBehavior) {
    // A pause during the final animation is dropped, so it cannot interrupt the way to the game's
    // ending.
    if (!_IsPlayingWinGameAnimation)
        SpeedTapState::Pause(reason, reactionaryBehavior);
}

// The end of a round.

void SpeedTapReactToRoundEnd::Enter() {
    SpeedTapState::Enter();
    const SpeedTapRoundEndSlide* slide = ShowSlide();
    _SpeedTapGame->SetWantsHideRoundLabel(true);
    // Without a slide the default length is used, so the banner still plays.
    PlayBanner(slide ? slide->BannerAnimationDurationSeconds : SpeedTapRoundEndSlide::kDefaultBannerSeconds);
    if (ContextManager* context = ContextManager::Instance())
        context->AppFlash(true);
    PlayRoundAnimation();
}

// Fills the slide with the winner's portrait, name, rounds and colour. When the winner or the
// game's screen is missing, the slide is returned unfilled, since Enter still needs its banner
// length.
SpeedTapRoundEndSlide* SpeedTapReactToRoundEnd::ShowSlide() {
    SpeedTapGame& game = *_SpeedTapGame;
    auto* slide = qobject_cast<SpeedTapRoundEndSlide*>(
        game.ShowSlide(game.SpeedTapRoundEndSlidePrefab(), "speedTap_round_end_slide"));
    ISpeedTapScreen* tapScreen = game.TapScreen();
    if (!slide || !tapScreen || !_Winner)
        return slide;
    const bool robot = IsRobot(_Winner);
    const QUrl portrait = tapScreen->Portrait(robot ? ISpeedTapScreen::Board::Tumbo : ISpeedTapScreen::Board::Player);
    // Against the robot alone the person is spoken to, and the card's title names them "You!".
    const bool isYou = !robot && game.GetPlayerCount() == 2;
    const QString name = isYou ? Localization::Get("speedTap.text.youAsWinner") : _Winner->name;
    const ScoreWidget* board = static_cast<const SpeedTapPlayerInfo*>(_Winner)->scoreWidget;
    const Color color = board ? board->UnDimmedPortaitTintColor() : Color::White();
    // These counts already include the round just won, as the previous state ended it before
    // coming here.
    slide->Initialize(portrait, name, _Winner->playerRoundsWon, game.RoundsNeededToWin(), game.RoundsPlayed(), color);
    return slide;
}

// Shows the round score and settles the banner's half of the wait. With two players the flag is
// set at once, so the robot's animation alone decides when to go on; with three the state also
// waits for the banner to finish.
void SpeedTapReactToRoundEnd::PlayBanner(float slideBannerSeconds) {
    SpeedTapGame& game = *_SpeedTapGame;
    ISpeedTapScreen* tapScreen = game.TapScreen();
    if (game.GetPlayerCount() <= 2) {
        const QString text =
            Localization::GetWithArgs("speedTap.text.roundScore", {game.HumanRoundsWon(), game.TumboRoundsWon()});
        if (tapScreen)
            tapScreen->PlayBannerAnimation(text, slideBannerSeconds, {});
        _BannerAnimDone = true;
        return;
    }
    // A flat list of name and rounds won for each player in turn, six values for three players.
    // The localized text has to expect them in this order.
    FormatArgs args;
    for (const auto& player : game.GetPlayers()) {
        args.push_back(player->name);
        args.push_back(player->playerRoundsWon);
    }
    const QString text = Localization::GetWithArgs("speedTap.text.roundScoreMP", args);
    if (!tapScreen) {
        // Nothing will play without a screen, so the wait must not depend on a callback.
        _BannerAnimDone = true;
        return;
    }
    tapScreen->PlayBannerAnimation(text, game.GameConfig().MPTimeBetweenRoundsSec, {Life(), [this] {
                                                                                        _BannerAnimDone = true;
                                                                                        TryMoveOn();
                                                                                    }});
}

void SpeedTapReactToRoundEnd::PlayRoundAnimation() {
    // Switched off before the animation starts, so that these reactions and the cliff sensor do
    // not break into it; Exit switches them back on.
    SetExtraReactionsEnabled(false);
    const RobotPtr robot = CurrentRobot();
    if (!robot) {
        _RobotAnimDone = true;
        TryMoveOn();
        return;
    }
    const bool robotWon = IsRobot(_Winner);
    const bool high = _SpeedTapGame->IsHighIntensityRound();
    AnimationTrigger animation;
    if (robotWon)
        animation = high ? AnimationTrigger::OnSpeedtapRoundTumboWinHighIntensity
                         : AnimationTrigger::OnSpeedtapRoundTumboWinLowIntensity;
    else
        animation = high ? AnimationTrigger::OnSpeedtapRoundPlayerWinHighIntensity
                         : AnimationTrigger::OnSpeedtapRoundPlayerWinLowIntensity;
    _roundAnimDone = {Life(), [this](bool) {
                          _RobotAnimDone = true;
                          TryMoveOn();
                      }};
    robot->SendAnimationTrigger(animation, _roundAnimDone);
}

// Goes on when both the banner and the animation are done, whichever comes last. The next round
// starts from cube selection, not directly from its announcement.
void SpeedTapReactToRoundEnd::TryMoveOn() {
    if (!_BannerAnimDone || !_RobotAnimDone)
        return;
    if (IGameScreen* screen = Screen())
        screen->HideGameStateSlide();
    _SpeedTapGame->ClearWinningLightPatterns();
    Machine()->SetNextState(std::make_shared<SpeedTapCubeSelectionState>());
}

// Disabling and enabling use the same lock name, so the lock taken in PlayRoundAnimation is the
// one released in Exit. The cliff sensor follows the same switch, and the two calls have to stay
// paired.
void SpeedTapReactToRoundEnd::SetExtraReactionsEnabled(bool enabled) const {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    if (enabled) {
        robot->RemoveDisableReactionsLock(kRoundEndReactionsLock);
    } else {
        robot->DisableReactionsWithLock(kRoundEndReactionsLock,
                                        ReactionaryBehaviorEnableGroups::kSpeedTapRoundEndTriggers);
    }
    robot->SetEnableCliffSensor(enabled);
}

// Cancels the animation callback first, then restores the round label and the robot's reactions.
// This also runs when the state is left before its animation has ended, so the changes do not
// outlast the state.
void SpeedTapReactToRoundEnd::Exit() {
    CancelCallbacks({&_roundAnimDone});
    if (_SpeedTapGame)
        _SpeedTapGame->SetWantsHideRoundLabel(false);
    SetExtraReactionsEnabled(true);
    SpeedTapState::Exit();
}

} // namespace Quor::Tumbo
