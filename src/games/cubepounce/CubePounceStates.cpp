/*
 * Runs cube pounce as a chain of states over the shared CubePounceGame. How-to-play leads to the
 * start of a round, which leads to the reset state, where the robot watches, turns and creeps
 * until the cube lies in the pounce zone. There a pause of random length ends in a pounce or a
 * fake; a fake returns to the pause, and a pounce ends in a point, which leads back to the reset,
 * to a new round or to the end of the game. Robot actions report back through callbacks held by
 * the state, which Exit cancels so that a late one cannot move the machine on.
 */
#include "games/cubepounce/CubePounceStates.h"

#include "games/cubepounce/CubePounceGame.h"
#include "games/framework/IGameScreen.h"
#include "games/framework/InitialCubesState.h"
#include "platform/core/Random.h"
#include "platform/math/Math.h"
#include "robot/IRobot.h"
#include "robot/TumboUtil.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/world/LightCube.h"
#include "ui/context/ContextManager.h"
#include "ui/cubes/CubePalette.h"

#include <limits>
#include <numbers>

namespace Quor::Tumbo {
namespace {

using Zone = CubePounceGame::Zone;
using DistanceType = CubePounceGame::DistanceType;

// The color is named by its palette getter and looked up here, so callers need not check for a
// missing cube or palette.
void ShowCubeColor(const LightCubePtr& cube, const CubePalette::CubeColor& (CubePalette::*color)() const) {
    const CubePalette* palette = CubePalette::Instance();
    if (cube && palette)
        cube->SetLEDs((palette->*color)().lightColor);
}

// Removes the idle held under the lock name before pushing the new one, so that idles do not pile
// up as the cube goes in and out of range.
void ReplaceIdle(IRobot& robot, AnimationTrigger idle, const QString& lockName) {
    robot.RemoveIdleAnimation(lockName);
    robot.PushIdleAnimation(idle, lockName);
}

} // namespace

// Every state.

void CubePounceState::Enter() {
    State::Enter();
    _CubePounceGame = static_cast<CubePounceGame*>(Game());
    _CubePounceGame->UpdateCubeVisibility();
}

void CubePounceState::Update() {
    _CubePounceGame->UpdateCubeVisibility();
}

// How to play.

void CubePounceStateHowToPlay::Enter() {
    CubePounceState::Enter();
    IGameScreen* screen = Screen();
    if (!screen)
        return;
    screen->ShowMiddleBackground();
    screen->ShowContinueButtonOffset(
        {Life(), [this] { Machine()->SetNextState(std::make_shared<CubePounceStateInitGame>()); }}, "#button.continue",
        {}, Qt::transparent, "how_to_play_continue_button");
    screen->EnableContinueButton(true);
    const std::vector<DifficultySelectOptionData>& options = _CubePounceGame->DifficultyOptions();
    // With no difficulty option there is no animation to load, and the text alone explains the
    // game.
    if (options.empty()) {
        screen->ShowWideSlideWithText(kDescriptionKey);
        return;
    }
    options.front().LoadAnimationPrefabData({Life(), [this](const Template& animation) {
                                                 // The screen is asked for again rather than
                                                 // captured, as the one found above may be gone by
                                                 // the time the animation has loaded.
                                                 if (IGameScreen* screen = Screen())
                                                     screen->ShowWideAnimationSlide(kDescriptionKey, kSlideName,
                                                                                    animation,
                                                                                    "minigame.text.howToPlayHeader");
                                             }});
}

void CubePounceStateHowToPlay::Exit() {
    if (IGameScreen* screen = Screen()) {
        screen->HideContinueButton();
        screen->HideGameStateSlide();
    }
    CubePounceState::Exit();
}

// The start of a round.

void CubePounceStateInitGame::Enter() {
    CubePounceState::Enter();
    CubePounceGame& game = *_CubePounceGame;
    game.ResetScore();
    game.ResetPounceChance();
    IGameScreen* screen = Screen();
    ICubePounceScreen* pounceScreen = game.PounceScreen();
    if (screen) {
        screen->SetInfoTitleText("#cubePounce.header.setupText");
        screen->HideMiddleBackground();
        screen->HideContinueButton();
    }
    if (pounceScreen)
        pounceScreen->ShowInfoSlide("cubePounce.info.setupText", {});
    // Comes after ResetScore, so the board shows the new round without the last one's points.
    game.UpdateScoreboard();
    // Has to come before the check below, which asks whether the chosen cube is in view.
    game.SelectCubeTarget();
    if (screen)
        screen->HideShelf();
    if (pounceScreen)
        pounceScreen->HideInstructionsVideoButton();

    const LightCubePtr target = game.CurrentTarget();
    if (target && target->IsInFieldOfView()) {
        GameAudioClient::SetMusicState(MusicState::Minigame__Keep_Away_Between_Rounds);
        Machine()->SetNextState(std::make_shared<CubePounceStateResetPoint>(false));
    } else {
        Machine()->SetNextState(std::make_shared<InitialCubesState>(std::make_shared<CubePounceStateInitGame>(), 1));
    }
}

// Bringing the cube into position.

void CubePounceStateResetPoint::Enter() {
    CubePounceState::Enter();
    CubePounceGame& game = *_CubePounceGame;
    if (IGameScreen* screen = Screen())
        screen->SetInfoTitleText("#cubePounce.header.pushCubeTowardTumbo");
    if (ICubePounceScreen* pounceScreen = game.PounceScreen())
        pounceScreen->HideInfoSlide();
    _enteredAt_s = Time::Now();
    UpdateHint();
    // The state opens through the same handlers that Update uses for changes, so lights, music and
    // flags start out agreeing with where the cube is.
    if (game.CubeSeenRecently()) {
        CubeReturned();
        if (!game.WithinDistance(Zone::InPlay, DistanceType::Loose))
            CubeOutOfRange();
    } else {
        CubeGone();
    }
    if (const RobotPtr robot = CurrentRobot())
        robot->SetHeadAngle(kHeadAngleFactor, {}, QueueActionPosition::IN_PARALLEL);
}

// Restores the look that fits the range the cube was in before it was lost; whether it is still
// there is for Update to find out.
void CubePounceStateResetPoint::CubeReturned() {
    _CubeIsValid = true;
    const LightCubePtr target = _CubePounceGame->CurrentTarget();
    if (_CubeInActiveRange) {
        ShowCubeColor(target, &CubePalette::ReadyColor);
        GameAudioClient::SetMusicState(MusicState::Minigame__Keep_Away_Tension);
    } else {
        ShowCubeColor(target, &CubePalette::OutOfViewColor);
        GameAudioClient::SetMusicState(MusicState::Minigame__Keep_Away_Between_Rounds);
    }
}

void CubePounceStateResetPoint::CubeOutOfRange() {
    if (const RobotPtr robot = CurrentRobot()) {
        _getUnreadyDone = {Life(), [this](bool) { _GetUnreadyInProgress = false; }};
        robot->SendAnimationTrigger(AnimationTrigger::CubePounceGetUnready, _getUnreadyDone);
        ReplaceIdle(*robot, AnimationTrigger::CubePounceIdleLiftDown, kCubePounceResetPoint);
    }
    // The robot has to get ready again, so the cube must come back within the tight reach before
    // it can be pounced on.
    _GetReadyAnimCompleted = false;
    // Update does nothing but the hint until the animation's callback clears this.
    _GetUnreadyInProgress = true;
    GameAudioClient::SetMusicState(MusicState::Minigame__Keep_Away_Between_Rounds);
    _CubeInActiveRange = false;
    ShowCubeColor(_CubePounceGame->CurrentTarget(), &CubePalette::OutOfViewColor);
}

void CubePounceStateResetPoint::CubeGone() {
    const LightCubePtr target = _CubePounceGame->CurrentTarget();
    ShowCubeColor(target, &CubePalette::OutOfViewColor);
    _CubeIsValid = false;
    // The robot searches only for a cube it was already playing with; one lost farther off is
    // simply waited for.
    if (_CubeInActiveRange) {
        if (const RobotPtr robot = CurrentRobot()) {
            _lookForDone = {Life(), [this](bool) { _LookForCubeInProgress = false; }};
            robot->SearchForNearbyObject(ObservableObject::IDOf(target), _lookForDone, QueueActionPosition::NOW, -20,
                                         100, TumboUtil::HeadAngleFactorToRadians(kHeadAngleFactor, false));
        }
        _LookForCubeInProgress = true;
    }
    GameAudioClient::SetMusicState(MusicState::Minigame__Keep_Away_Between_Rounds);
}

void CubePounceStateResetPoint::CubeInRange() {
    CubePounceGame& game = *_CubePounceGame;
    if (const RobotPtr robot = CurrentRobot()) {
        _getReadyDone = {Life(), [this](bool success) {
                             // A get-ready that fails leaves the robot unready with nothing in
                             // progress, so a later Update tries again.
                             _GetReadyAnimCompleted = success;
                             _GetReadyAnimInProgress = false;
                         }};
        robot->SendAnimationTrigger(AnimationTrigger::CubePounceGetReady, _getReadyDone);
        ReplaceIdle(*robot, AnimationTrigger::CubePounceIdleLiftUp, kCubePounceResetPoint);
    }
    _GetReadyAnimInProgress = true;
    // The music follows the leader's points, from 1 up to the limit. With 5 points to a round, 0
    // to 0 gives 1, a leader on 3 gives 4, and the cap keeps it from passing 5.
    GameAudioClient::SetMusicRoundState(
        std::min(game.MaxScorePerRound - 1, std::max(game.TumboScore(), game.HumanScore())) + 1);
    GameAudioClient::SetMusicState(MusicState::Minigame__Keep_Away_Tension);
    _CubeInActiveRange = true;
    ShowCubeColor(game.CurrentTarget(), &CubePalette::ReadyColor);
}

void CubePounceStateResetPoint::TurnToCube() {
    const CubePounceConfig& config = _CubePounceGame->GameConfig();
    if (const RobotPtr robot = CurrentRobot()) {
        _turnDone = {Life(), [this](bool) { _TurnInProgress = false; }};
        robot->TurnTowardsObject(_CubePounceGame->CurrentTarget(), false, config.TurnSpeed_rps,
                                 config.TurnAcceleration_rps2, _turnDone, QueueActionPosition::NOW,
                                 std::numbers::pi_v<float>, std::numeric_limits<float>::max());
    }
    // Holds back the rest of Update until the turn is done, so turns are not stacked while the
    // robot is still off its angle.
    _TurnInProgress = true;
}

// Each check relies on those before it: the cube is in sight, the robot faces it, the robot is
// ready, and the cube is still in play. Only then may the state pause for a pounce or creep
// closer.
void CubePounceStateResetPoint::Update() {
    CubePounceState::Update();
    // Comes before the early returns, so the hint stays current while the robot is busy.
    UpdateHint();
    CubePounceGame& game = *_CubePounceGame;
    if (_GetUnreadyInProgress || _LookForCubeInProgress)
        return;
    if (_CubeIsValid && !game.CubeSeenRecently())
        CubeGone();
    else if (!_CubeIsValid && game.CubeSeenRecently())
        CubeReturned();
    if (!_CubeIsValid || _TurnInProgress)
        return;
    // The robot follows the cube by turning only while it is in play; a cube farther off does not
    // make it turn.
    if (!game.WithinAngleTolerance() && _CubeInActiveRange) {
        TurnToCube();
        return;
    }
    if (!_GetReadyAnimCompleted) {
        // Entry is by the tight reach and leaving by the loose one. With InPlay at 93 mm, the
        // robot gets ready at 83 mm and gives up beyond 103 mm.
        if (!_GetReadyAnimInProgress && game.WithinDistance(Zone::InPlay, DistanceType::Tight))
            CubeInRange();
        return;
    }
    if (!game.WithinDistance(Zone::InPlay, DistanceType::Loose)) {
        CubeOutOfRange();
        return;
    }
    if (game.WithinDistance(Zone::Pounceable, DistanceType::Tight)) {
        Machine()->SetNextState(std::make_shared<CubePounceStatePause>());
        return;
    }
    if (!game.CubeReadyForCreep()) {
        // A moved cube discards the drawn delay, so the wait before a creep starts anew once the
        // cube lies still.
        _CubeCreepTimerStart_s = -1;
        return;
    }
    TryCreep();
}

void CubePounceStateResetPoint::TryCreep() {
    const CubePounceConfig& config = _CubePounceGame->GameConfig();
    if (_CubePounceGame->CreepBlocked())
        return;
    const float now = Time::Now();
    // A negative start means that no delay is drawn yet. It is drawn once and then waited out over
    // later updates; a new draw on each update would keep putting the creep off.
    if (_CubeCreepTimerStart_s < 0)
        _CubeCreepTimerStart_s = now + Random::Range(config.CreepDelayMinTime_s, config.CreepDelayMaxTime_s);
    if (now < _CubeCreepTimerStart_s)
        return;
    if (const float creep = _CubePounceGame->GetNextCreepDistance(); creep > 0)
        Machine()->SetNextState(std::make_shared<CubePounceStateCreep>(creep));
}

// A cube pulled away too soon is said at once, and so is another cube pushed up in place of the game's, which the
// lights alone do not tell apart, and what stops the robot's creep; otherwise, after a while, where
// the robot needs the cube.
void CubePounceStateResetPoint::UpdateHint() {
    // The cases run from weakest to strongest and each overwrites the last: a blocked creep beats
    // another cube in play, which beats the delayed hint, which beats the cube pulled away.
    CubePounceGame& game = *_CubePounceGame;
    QString hint;
    if (_pulledAway)
        hint = "cubePounce.hint.pulledAway";
    if (Time::Now() - _enteredAt_s > kHintDelay_s)
        hint = game.CubeSeenRecently() ? "cubePounce.hint.closer" : "cubePounce.hint.showCube";
    const LightCubePtr target = game.CurrentTarget();
    FormatArgs args;
    if (target && game.AnotherCubeInPlay()) {
        hint = "cubePounce.hint.otherCube";
        args = {target->ID()};
    }
    if (game.CreepBlocked()) {
        // Names the cube in the way if the robot knows of one within reach; otherwise the obstacle
        // is something it cannot identify.
        const LightCubePtr inTheWay = game.OtherCubeWithin(Zone::InPlay);
        hint = inTheWay ? "cubePounce.hint.cubeInTheWay" : "cubePounce.hint.somethingInTheWay";
        args = inTheWay ? FormatArgs{inTheWay->ID()} : FormatArgs{};
    }
    ICubePounceScreen* pounceScreen = game.PounceScreen();
    // This runs on every update, so the slide is touched only when the hint changes.
    if (hint == _shownHint || !pounceScreen)
        return;
    _shownHint = hint;
    if (hint.isEmpty())
        pounceScreen->HideInfoSlide();
    else
        pounceScreen->ShowInfoSlide(hint, args);
}

void CubePounceStateResetPoint::Exit() {
    // Animations, turns and searches may still be under way here, and their ends must not set
    // flags on a state that has been left.
    CancelCallbacks({&_getReadyDone, &_turnDone, &_getUnreadyDone, &_lookForDone});
    // Hides the slide only if a hint of this state is up.
    if (ICubePounceScreen* pounceScreen = _CubePounceGame->PounceScreen(); pounceScreen && !_shownHint.isEmpty())
        pounceScreen->HideInfoSlide();
    CubePounceState::Exit();
}

// A step towards the cube.

void CubePounceStateCreep::Enter() {
    CubePounceState::Enter();
    _driveDone = {Life(), [this](bool driven) {
                      // The outcome is noted before the next state is made, because that state's
                      // first hint already asks whether the creep was blocked. A failed drive
                      // returns to the reset state just as a completed one does.
                      _CubePounceGame->NoteCreep(driven);
                      Machine()->SetNextState(std::make_shared<CubePounceStateResetPoint>(true));
                  }};
    if (const RobotPtr robot = CurrentRobot())
        robot->DriveStraightAction(500, _CreepDistance_mm, false, _driveDone, QueueActionPosition::NOW);
}

void CubePounceStateCreep::Exit() {
    CancelCallbacks({&_driveDone});
    CubePounceState::Exit();
}

// The wait before a pounce.

void CubePounceStatePause::Enter() {
    CubePounceState::Enter();
    if (IGameScreen* screen = Screen())
        screen->SetInfoTitleText("#cubePounce.header.waitForPounce");
    // Drawn again on every entry, also after a fake, so the person cannot learn the rhythm.
    _FakeOutDelay_s = _CubePounceGame->GetAttemptDelay();
    _FirstTimestamp = Time::Now();
}

void CubePounceStatePause::Update() {
    CubePounceState::Update();
    CubePounceGame& game = *_CubePounceGame;
    // The loose reach, as the cube came in by the tight one: a slight shift does not count as
    // pulling it away. A cube that does leave gives no point to either side, just the hint that it
    // went too soon.
    if (!game.CubeSeenRecently() || !game.WithinDistance(Zone::Pounceable, DistanceType::Loose)) {
        Machine()->SetNextState(std::make_shared<CubePounceStateResetPoint>(false, true));
        return;
    }
    // A cube pushed right up to the robot gets the close pounce without waiting for the delay and
    // without a draw of the odds.
    if (game.WithinDistance(Zone::MousetrapClose, DistanceType::Exact))
        Machine()->SetNextState(std::make_shared<CubePounceStateAttempt>(true));
    if (Time::Now() - _FirstTimestamp > _FakeOutDelay_s)
        Machine()->SetNextState(game.GetNextFakeoutOrAttemptState());
}

// The pounce.

void CubePounceStateAttempt::Enter() {
    CubePounceState::Enter();
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // Stays off through the point that follows; the Exit of CubePounceStatePostPoint turns it on
    // again.
    robot->SetEnableCliffSensor(false);
    // The moment to pull the cube away, said on the screen as plainly as the robot shows it on the table. A child
    // who reads first would answer too late, so a sound and a flash come with the pounce's first frame.
    if (IGameScreen* screen = Screen())
        screen->SetInfoTitleText("#cubePounce.header.pounce");
    GameAudioClient::PostSFXEvent(SfxSound::Gp_St_Lightup);
    if (ContextManager* context = ContextManager::Instance())
        context->AppFlash(false);
    // Taken before the animation starts, as the level against which Update measures the tilt.
    _InitialPitch_deg = robot->PitchAngle() * Math::kRadToDeg;
    // An animation that runs to its end without a tilt has missed the cube, so the point goes to
    // the person.
    _pounceDone = {Life(),
                   [this](bool) { Machine()->SetNextState(std::make_shared<CubePounceStatePostPoint>(false)); }};
    robot->SendAnimationTrigger(_UseClosePounce ? AnimationTrigger::CubePouncePounceClose
                                                : AnimationTrigger::CubePouncePounceNormal,
                                _pounceDone);
}

void CubePounceStateAttempt::Update() {
    CubePounceState::Update();
    // A hit is scored as soon as the robot tips, without waiting for the animation. Exit then
    // cancels the callback, which would otherwise give the person a point for the same pounce.
    if (_CubePounceGame->PitchIndicatesPounceSuccess(_InitialPitch_deg))
        Machine()->SetNextState(std::make_shared<CubePounceStatePostPoint>(true));
}

void CubePounceStateAttempt::Exit() {
    CancelCallbacks({&_pounceDone});
    CubePounceState::Exit();
}

// A pretended pounce.

void CubePounceStateFakeOut::Enter() {
    CubePounceState::Enter();
    if (IGameScreen* screen = Screen())
        screen->SetInfoTitleText("#cubePounce.header.fakeout");
    // Set before the animation is sent, so a cube pulled at its first movement already counts as
    // falling for the fake.
    _CubePounceGame->SetInFakeout(true);
    _fakeDone = {Life(), [this](bool) { Machine()->SetNextState(std::make_shared<CubePounceStatePause>()); }};
    if (const RobotPtr robot = CurrentRobot())
        robot->SendAnimationTrigger(AnimationTrigger::CubePounceFake, _fakeDone);
    // Raises the odds for the next draw, which comes after the pause that follows.
    _CubePounceGame->IncreasePounceChance();
}

void CubePounceStateFakeOut::Exit() {
    CancelCallbacks({&_fakeDone});
    if (_CubePounceGame)
        _CubePounceGame->SetInFakeout(false);
    CubePounceState::Exit();
}

// After a point.

void CubePounceStatePostPoint::Enter() {
    CubePounceState::Enter();
    CubePounceGame& game = *_CubePounceGame;
    // A game that ended by itself would leave an absent child with the hub and no word of why. One that this point
    // wins ends with its winner all the same, as it would have with the child there.
    const bool leftAlone = game.NotePointAndSeeIfLeftAlone(_TumboWon);
    // PointWinsGame counts the coming point itself, so it has to be asked before AddPoint. When
    // the game is abandoned, the point is not added and no animation is played.
    if ((_leftAlone = leftAlone && !game.PointWinsGame(!_TumboWon)))
        return;
    GameAudioClient::SetMusicState(MusicState::Minigame__Keep_Away_Pounce);
    // The chance that fakes have built up ends with the point; the next one starts from the base
    // again.
    game.ResetPounceChance();
    if (IGameScreen* screen = Screen())
        screen->SetInfoTitleText(_TumboWon ? "#cubePounce.header.tumboWinPoint" : "#cubePounce.header.playerWinPoint");
    game.AddPoint(!_TumboWon);
    _CubeAnim = _TumboWon ? CubeAnimationTrigger::CubePouncePlayerLose : CubeAnimationTrigger::CubePouncePlayerWin;
    if (const LightCubePtr target = game.CurrentTarget())
        target->PlayAnim(_CubeAnim);

    // Needs the point added above. It also closes the round, so EndRound can rely on the counts of
    // rounds won.
    if (game.CheckAndUpdateRoundScore()) {
        EndRound();
    } else {
        // Held back until Exit, so the pounce music lasts as long as the reaction to the point.
        _NextMusicState = MusicState::Minigame__Keep_Away_Between_Rounds;
        if (const RobotPtr robot = CurrentRobot()) {
            _handDone = {Life(), [this](bool) { HandDone(); }};
            robot->SendAnimationTrigger(
                _TumboWon ? AnimationTrigger::CubePounceWinHand : AnimationTrigger::CubePounceLoseHand, _handDone);
        }
        GameAudioClient::PostSFXEvent(_TumboWon ? SfxSound::Gp_St_Lose : SfxSound::Gp_St_Win);
    }
    // Comes last, so that the board also shows a round this point has just won.
    game.UpdateScoreboard();
}

void CubePounceStatePostPoint::Update() {
    CubePounceState::Update();
    // An abandoned game waits here: Enter started no animation, so no callback will move this
    // state on, and the person is told why play stopped.
    if (_leftAlone)
        _CubePounceGame->ShowInterruptionQuitGameView("game_timeout_alert", "minigame.timeout.title",
                                                      "minigame.timeout.description");
}

void CubePounceStatePostPoint::EndRound() {
    CubePounceGame& game = *_CubePounceGame;
    const RobotPtr robot = CurrentRobot();
    if (game.AllRoundsCompleted()) {
        _NextMusicState = MusicState::Minigame__Setup;
        GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Game_End);
        if (robot) {
            _gameDone = {Life(), [this](bool) { GameDone(); }};
            // The session goes by rounds won, while the end of a single round below goes by its
            // points, which stand until the next round resets them.
            robot->SendAnimationTrigger(game.TumboRoundsWon() > game.HumanRoundsWon()
                                            ? AnimationTrigger::CubePounceWinSession
                                            : AnimationTrigger::CubePounceLoseSession,
                                        _gameDone);
        }
        return;
    }
    _NextMusicState = MusicState::Minigame__Keep_Away_Between_Rounds;
    GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Round_End);
    if (robot) {
        _roundDone = {Life(), [this](bool) { RoundDone(); }};
        robot->SendAnimationTrigger(game.TumboScore() > game.HumanScore() ? AnimationTrigger::CubePounceWinRound
                                                                          : AnimationTrigger::CubePounceLoseRound,
                                    _roundDone);
    }
}

void CubePounceStatePostPoint::StopCubeAnim() {
    // Stops the animation by the trigger that Enter chose for the winner, so it must run before
    // that choice changes.
    if (const LightCubePtr target = _CubePounceGame->CurrentTarget())
        target->StopAnim(_CubeAnim);
}

void CubePounceStatePostPoint::HandDone() {
    StopCubeAnim();
    // The round goes on, so the scores are kept; RoundDone goes through the start of a round
    // instead, which clears them.
    Machine()->SetNextState(std::make_shared<CubePounceStateResetPoint>(false));
}

void CubePounceStatePostPoint::RoundDone() {
    StopCubeAnim();
    Machine()->SetNextState(std::make_shared<CubePounceStateInitGame>());
}

// Queues no further state, since the end screens take over. The robot settles with its lift down,
// under an idle that this state's Exit and the game's cleanup both remove.
void CubePounceStatePostPoint::GameDone() {
    StopCubeAnim();
    _CubePounceGame->FinishGame();
    if (const RobotPtr robot = CurrentRobot()) {
        robot->TryResetHeadAndLift({});
        ReplaceIdle(*robot, AnimationTrigger::CubePounceIdleLiftDown, kCubePounceIdle);
    }
}

void CubePounceStatePostPoint::Exit() {
    // Emptied as it is read, so the music is set once. A point that chose none, as in an abandoned
    // game, leaves the music alone.
    if (const std::optional<MusicState> music = std::exchange(_NextMusicState, std::nullopt))
        GameAudioClient::SetMusicState(*music);
    if (const RobotPtr robot = CurrentRobot()) {
        CancelCallbacks({&_handDone, &_roundDone, &_gameDone});
        robot->RemoveIdleAnimation(kCubePounceIdle);
        // Ends the stretch without the sensor that began with the pounce, whichever way this state
        // is left.
        robot->SetEnableCliffSensor(true);
    }
    CubePounceState::Exit();
}

} // namespace Quor::Tumbo
