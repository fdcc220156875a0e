/*
 * Runs the rounds as a ring of three states: one settles whose turn it is, one counts down and
 * blinks the pattern, and one judges the player's taps and hands back to the first. The robot's
 * own turn branches off the first state to TumboGuessMemoryMatchState. Pattern, lives and cube
 * lights sit in the shared MemoryMatchGame, which each state fetches in Enter before its other
 * methods use the pointer. The states pass on the next player and, after a right answer, leave to
 * start without the button.
 */
#include "games/memorymatch/MemoryMatchRoundStates.h"

#include "engine/link/EngineLink.h"
#include "engine/localization/Localization.h"
#include "games/framework/IGameScreen.h"
#include "games/memorymatch/MemoryMatchGame.h"
#include "games/memorymatch/MemoryMatchStateHelpers.h"
#include "messages/reports/AnimationReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/math/Rotations.h"
#include "platform/math/VectorUtil.h"
#include "robot/IRobot.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/world/LightCube.h"
#include "ui/dialogs/UIColorPalette.h"

#include <limits>

namespace Quor::Tumbo {
namespace {

using namespace MemoryMatchStates;

constexpr float kNoTurnLimit = std::numeric_limits<float>::max();

} // namespace

// Between turns.

void WaitForNextRoundMemoryMatchState::Enter() {
    CanTimeoutState::Enter();
    _GameInstance = GameOf(Game());
    MemoryMatchGame& game = *_GameInstance;
    SetTimeoutDuration(game.Config().IdleTimeoutSec);
    // None stands for the side that begins the game. It has to be resolved before GameIsOver,
    // which compares the next player with the first one.
    if (_NextPlayer == PlayerType::None)
        _NextPlayer = game.FirstPlayer();
    if (GameIsOver()) {
        game.FinalLifeComplete();
        return;
    }
    game.ShowCurrentPlayerTurnStage(_NextPlayer, true);
    // The last cube tapped or blinked would stand out while the next pattern waits to be played.
    if (IMemoryMatchScreen* screen = game.MemoryMatchScreen())
        screen->RestCubes();
    game.SetCubeLightsDefaultOn();
    const RobotPtr robot = CurrentRobot();
    const LightCubePtr middle = game.GetCubeBySortedIndex(1);
    // Index 1 is the middle of the three sorted places. Without a robot or that cube no turn would
    // ever report its end, so the handler is called directly and the robot's round still goes on.
    if (robot && middle)
        robot->TurnTowardsObject(middle, false, MemoryMatchGame::kTurnSpeed_rps, MemoryMatchGame::kTurnAccel_rps2,
                                 {Life(), [this] { HandleTurnDone(); }}, QueueActionPosition::NOW, 0, kNoTurnLimit);
    else
        HandleTurnDone();
    game.UpdateMusicRound();
    // The robot's round continues from HandleTurnDone; the play button and the auto-advance below
    // concern the player alone.
    if (_NextPlayer != PlayerType::Human)
        return;
    if (_CanAutoAdvance)
        HandlePlayPattern();
    else if (IMemoryMatchScreen* screen = game.MemoryMatchScreen())
        screen->ShowPlayPatternButton({Life(), [this] { HandlePlayPattern(); }});
}

// Alone, the player's last life ends the game at once. In versus mode the end waits until the turn
// is back at the first player, so that the second side can answer. With the player first and just
// out of lives, HandleTurnOver names Tumbo next, the comparison fails and the robot still plays;
// the game ends when the player would be next again.
bool WaitForNextRoundMemoryMatchState::GameIsOver() const {
    const MemoryMatchGame& game = *_GameInstance;
    const bool humanOut = game.GetLivesRemaining(PlayerType::Human) <= 0;
    if (game.IsSoloMode())
        return humanOut;
    return _NextPlayer == game.FirstPlayer() && (humanOut || game.GetLivesRemaining(PlayerType::Tumbo) <= 0);
}

// On the player's turn the end of the robot's movement changes nothing, as the pattern waits for
// HandlePlayPattern.
void WaitForNextRoundMemoryMatchState::HandleTurnDone() {
    if (_NextPlayer == PlayerType::Tumbo)
        Machine()->SetNextState(std::make_shared<TumboGuessMemoryMatchState>());
}

void WaitForNextRoundMemoryMatchState::HandlePlayPattern() {
    if (IMemoryMatchScreen* screen = _GameInstance->MemoryMatchScreen())
        screen->HidePlayPatternButton();
    Machine()->SetNextState(std::make_shared<SetSequenceMemoryMatchState>(_NextPlayer));
}

// HandlePlayPattern has already hidden the button on its own way out; hiding it here covers
// leaving the state by another way.
void WaitForNextRoundMemoryMatchState::Exit() {
    CanTimeoutState::Exit();
    if (IMemoryMatchScreen* screen = _GameInstance->MemoryMatchScreen())
        screen->HidePlayPatternButton();
}

// The countdown and the pattern.

void SetSequenceMemoryMatchState::Enter() {
    State::Enter();
    _GameInstance = GameOf(Game());
    MemoryMatchGame& game = *_GameInstance;
    // The length has to be settled first, since the new pattern is generated from it; the grew
    // flag is kept for the banner below.
    const MemoryMatchGame::SequenceLength length = game.GetNewSequenceLength(_NextPlayer);
    game.GenerateNewSequence(length.length);
    if (const RobotPtr robot = CurrentRobot()) {
        robot->DriveWheels(0, 0);
        robot->SetLiftHeight(kLowestLift);
        robot->SetHeadAngle(kHeadFactorAtCubes);
    }
    _LastSequenceTime = Time::Now();
    _InCountdown = true;
    GameAudioClient::PostSFXEvent(SfxSound::Gp_Mm_Pattern_Start);
    // A pattern of the minimum length brings no banner, even if it is reported as grown.
    if (length.grew && length.length > game.MinSequenceLength())
        if (IMemoryMatchScreen* screen = game.MemoryMatchScreen())
            screen->PlayBanner(Localization::Get("memoryMatchGame.label.nextRound"), std::nullopt, 0, false);
    if (!_CountdownCoroutine.IsRunning())
        _CountdownCoroutine = game.StartRoutine(CountDown());
}

// Runs beside Update, which does nothing until the last line clears _InCountdown. With the default
// config the light circles for 2.25 - 1 = 1.25 seconds, then the cubes hold their steady colours
// for 1 second.
Routine SetSequenceMemoryMatchState::CountDown() {
    MemoryMatchGame& game = *_GameInstance;
    // A child watching a banner sweep over the cubes and the pattern's length would miss the pattern's start.
    if (const IMemoryMatchScreen* screen = game.MemoryMatchScreen())
        co_await Until([screen] { return !screen->BannerShowing(); });
    // One lit colour followed by three dark ones makes a single light that moves round the cube.
    for (const int id : game.CubeIdsForGame)
        game.StartCycleCube(id, {game.GetColorForBlock(id), kBlinkOff, kBlinkOff, kBlinkOff}, _kBlinkTime_Sec);
    const MemoryMatchGameConfig& config = game.Config();
    co_await Seconds(config.CountDownTimeSec - config.HoldLightsAfterCountDownTimeSec);
    game.SetCubeLightsDefaultOn();
    co_await Seconds(config.HoldLightsAfterCountDownTimeSec);
    if (IMemoryMatchScreen* screen = game.MemoryMatchScreen())
        screen->ShowCenterText(Localization::Get("memoryMatchGame.label.listen"));
    _InCountdown = false;
}

// The index tells the phase: -1 before the first beat, then the beat being shown, and the
// pattern's length when it is over. A pattern of 3 takes four calls of NextBeat; the fourth shows
// nothing, but gives the last blink a full beat's time before the player's turn.
void SetSequenceMemoryMatchState::Update() {
    if (_InCountdown)
        return;
    MemoryMatchGame& game = *_GameInstance;
    const float since = Time::Now() - _LastSequenceTime;
    if (_CurrentSequenceIndex == -1) {
        // The time counts from Enter, countdown included. With the defaults at least 2.25 seconds
        // have passed against a wait of 1, so the first beat comes with the first Update after the
        // countdown.
        if (since > game.TimeWaitFirstBeat())
            NextBeat();
    } else if (_CurrentSequenceIndex >= game.GetCurrentSequenceLength()) {
        Play(game.IsSoloMode() ? AnimationTrigger::MemoryMatchReactToPatternSolo
                               : AnimationTrigger::MemoryMatchReactToPattern);
        Machine()->SetNextState(std::make_shared<WaitForPlayerGuessMemoryMatchState>());
    } else if (since > game.TimeBetweenBeats()) {
        NextBeat();
    }
}

void SetSequenceMemoryMatchState::NextBeat() {
    MemoryMatchGame& game = *_GameInstance;
    ++_CurrentSequenceIndex;
    _LastSequenceTime = Time::Now();
    if (_CurrentSequenceIndex >= game.GetCurrentSequenceLength())
        return;
    const int id = game.GetIDInSequence(_CurrentSequenceIndex);
    // An unknown cube leaves its beat silent and dark, but the index and the time have moved on,
    // so the rhythm holds.
    if (!game.GetCubeByID(id))
        return;
    GameAudioClient::PostAudioEvent(game.GetAudioForBlock(id));
    Blink(game, id, MemoryMatchGame::kLightBlinkLengthSeconds);
}

void SetSequenceMemoryMatchState::Exit() {
    State::Exit();
    StopWheels();
    // A countdown cut short would otherwise go on to change the cube lights and show the listen
    // text during the next state.
    _CountdownCoroutine.Stop();
}

// The player's turn.

void WaitForPlayerGuessMemoryMatchState::Enter() {
    CanTimeoutState::Enter();
    _GameInstance = GameOf(Game());
    MemoryMatchGame& game = *_GameInstance;
    _SubState = SubState::WaitForInput;
    // The action is static and outlives this state, so Exit has to remove the handler under the
    // same Life().
    LightCube::TappedAction += {Life(), [this](int id, int taps, float stamp) { HandleTap(id, taps, stamp); }};
    if (const RobotPtr robot = CurrentRobot())
        robot->SetHeadAngle(Random::Range(kHeadFactorAtCubes, 0.0f), {}, QueueActionPosition::NOW);
    game.ShowCurrentPlayerTurnStage(PlayerType::Human, false);
    // The last cube of the pattern would read as a hint of where to begin.
    if (IMemoryMatchScreen* screen = game.MemoryMatchScreen())
        screen->RestCubes();
    SetTimeoutDuration(game.Config().IdleTimeoutSec);
    // Alone, the robot has a goal of its own while the player taps. Update clears it before the
    // result is shown, and Exit drops one that is still unfinished.
    if (game.IsSoloMode())
        if (PlayerInfo* robot = RobotPlayer(game))
            robot->SetGoal(std::make_unique<MemoryMatchPlayerGoalTumboPositionReset>(&game, nullptr, kTurnTolerance_mm,
                                                                                     kTurnTolerance_deg));
}

// Each tap restarts the idle timer, even one that is then ignored. _CurrentSequenceIndex moves on
// a right tap alone, so after a miss it still points at the beat that was missed, which Update and
// Lose rely on.
void WaitForPlayerGuessMemoryMatchState::HandleTap(int id, int /*taps*/, float timestamp) {
    ResetPlayerInputTimer();
    if (_SubState != SubState::WaitForInput)
        return;
    MemoryMatchGame& game = *_GameInstance;
    // With a buffer of 300 and the last accepted tap at 5000, a tap at 5299 is ignored and one at
    // 5300 counts. Ignored taps leave _LastTapRobotTime as it is, so quick tapping cannot extend
    // the pause.
    if (timestamp < _LastTapRobotTime + game.Config().TapBufferRobotTimeMS) {
        Lum::Debug("MemoryMatch.OnBlockTapped.Ignore", QString("cube %1 tapped at %2, the last accepted tap at %3")
                                                           .arg(id)
                                                           .arg(double(timestamp))
                                                           .arg(double(_LastTapRobotTime)));
        Lum::Event("MemoryMatch.OnBlockTapped.TooSoonIgnore", QString::number(double(timestamp - _LastTapRobotTime)));
        return;
    }
    _LastTapRobotTime = timestamp;
    // The blink is timed by the game's clock, while the buffer above compares the stamps that come
    // with the taps; the two are not to be mixed.
    _StartLightBlinkTime = Time::Now();
    _TargetCube = id;
    if (game.GetIDInSequence(_CurrentSequenceIndex) == id) {
        GameAudioClient::PostAudioEvent(game.GetAudioForBlock(id));
        // Before the last beat the substate stays at WaitForInput, so the next tap may come while
        // this blink is still running.
        if (++_CurrentSequenceIndex >= game.GetCurrentSequenceLength())
            _SubState = SubState::WaitForBlinkDone;
    } else {
        GameAudioClient::PostSFXEvent(SfxSound::Gp_St_Lose);
        _SubState = SubState::WaitForBlinkDone;
    }
    Blink(game, id, MemoryMatchGame::kLightBlinkLengthSeconds);
    if (const RobotPtr robot = CurrentRobot()) {
        // Drops the turn towards the cube tapped before, so that quick taps do not leave the robot
        // working through old targets.
        robot->CancelAction(RobotActionType::TURN_TOWARDS_OBJECT);
        robot->TurnTowardsObject(game.GetCubeByID(id), false, MemoryMatchGame::kTurnSpeed_rps,
                                 MemoryMatchGame::kTurnAccel_rps2, {}, QueueActionPosition::IN_PARALLEL);
        robot->SendAnimationTrigger(AnimationTrigger::MemoryMatchTumboFollowTapsSoundOnly, {},
                                    QueueActionPosition::IN_PARALLEL);
    }
}

void WaitForPlayerGuessMemoryMatchState::Update() {
    CanTimeoutState::Update();
    if (_SubState != SubState::WaitForBlinkDone ||
        Time::Now() - _StartLightBlinkTime <= MemoryMatchGame::kLightBlinkLengthSeconds)
        return;
    if (PlayerInfo* robot = RobotPlayer(*_GameInstance); robot && robot->HasGoal())
        robot->SetGoal(nullptr);
    // The index equals the length only if every tap was right. In a pattern of 3 with the second
    // tap wrong it stays at 1, and the turn is lost.
    if (_CurrentSequenceIndex == _GameInstance->GetCurrentSequenceLength())
        Win();
    else
        Lose();
}

void WaitForPlayerGuessMemoryMatchState::Win() {
    MemoryMatchGame& game = *_GameInstance;
    _won = true;
    game.SetCubeLightsGuessRight();
    game.ShowCenterResult(true, true);
    GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Round_End);
    // The turn number is the pattern's length less the minimum, so with the defaults of 1 and 5
    // the long reaction starts at length 6. Solo play has one reaction for all lengths.
    const AnimationTrigger reaction = game.IsSoloMode() ? AnimationTrigger::MemoryMatchPlayerWinHandSolo
                                      : game.GetCurrentTurnNumber() >= game.MinRoundBeforeLongReact()
                                          ? AnimationTrigger::MemoryMatchPlayerWinHandLong
                                          : AnimationTrigger::MemoryMatchPlayerWinHand;
    Play(reaction, {Life(), [this] { HandleTurnOver(); }});
    game.AddPoint(true);
    // Leaving WaitForBlinkDone keeps the next Update from judging the same turn again;
    // HandleTurnOver follows when the animation ends.
    _SubState = SubState::WaitForTurnOverAnim;
    game.ShowBanner("memoryMatchGame.label.correct", UIColorPalette::CorrectBannerColor());
}

void WaitForPlayerGuessMemoryMatchState::Lose() {
    MemoryMatchGame& game = *_GameInstance;
    _won = false;
    game.SetCubeLightsGuessWrong(game.GetIDInSequence(_CurrentSequenceIndex), _TargetCube);
    // The life has to be gone before HandleTurnOver, which chooses the next player by the lives
    // left.
    game.DecrementLivesRemaining(PlayerType::Human);
    Play(game.IsSoloMode() ? AnimationTrigger::MemoryMatchPlayerLoseHandSolo
                           : AnimationTrigger::MemoryMatchPlayerLoseHand,
         {Life(), [this] { HandleTurnOver(); }});
    _SubState = SubState::WaitForTurnOverAnim;
    game.ShowBanner("memoryMatchGame.label.incorrect", UIColorPalette::WrongBannerColor());
}

// A right answer passes the turn to the robot, or alone back to the player with the next pattern
// starting at once. After a miss with lives left the player goes again, but by the play button.
// After the last life the next state decides: it ends a solo game immediately, while in versus
// mode the robot may still get its turn.
void WaitForPlayerGuessMemoryMatchState::HandleTurnOver() {
    MemoryMatchGame& game = *_GameInstance;
    game.ShowCenterResult(false, true);
    const PlayerType afterSolo = game.IsSoloMode() ? PlayerType::Human : PlayerType::Tumbo;
    if (_won)
        Machine()->SetNextState(std::make_shared<WaitForNextRoundMemoryMatchState>(afterSolo, true));
    else if (game.GetLivesRemaining(PlayerType::Human) > 0)
        Machine()->SetNextState(std::make_shared<WaitForNextRoundMemoryMatchState>(PlayerType::Human, false));
    else
        Machine()->SetNextState(std::make_shared<WaitForNextRoundMemoryMatchState>(afterSolo, false));
}

void WaitForPlayerGuessMemoryMatchState::Exit() {
    CanTimeoutState::Exit();
    LightCube::TappedAction.RemoveAll(Life());
    DropUnfinishedGoal(*_GameInstance);
    StopWheels();
}

} // namespace Quor::Tumbo
