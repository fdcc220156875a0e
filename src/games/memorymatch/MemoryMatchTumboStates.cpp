/*
 * Runs the robot's side of a round: it drives up to the cubes, then points out the pattern beat by
 * beat until it errs or reaches the end. The turn state first pushes the moving state and then one
 * pointing state per beat; these pop themselves when done, and the turn state's Update picks what
 * follows. The moving state gives the robot's player a goal that works out a pose from the two
 * outermost cubes and drives there. Whether the attempt was won is stored in one update and acted
 * on in a later one, after the last pointing state has gone.
 */
#include "games/memorymatch/MemoryMatchTumboStates.h"

#include "engine/link/EngineLink.h"
#include "engine/localization/Localization.h"
#include "games/framework/IGameScreen.h"
#include "games/memorymatch/MemoryMatchGame.h"
#include "games/memorymatch/MemoryMatchRoundStates.h"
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

} // namespace

// Moving up to the cubes.

void TumboMoveCloserToCubesState::Enter() {
    State::Enter();
    _GameInstance = GameOf(Game());
    MemoryMatchGame& game = *_GameInstance;
    _TumboInPosition = false;
    // Without the blinks the index starts at the cube count, so Update lights nothing and
    // TryFinish already sees the blinks as done.
    _FlashingIndex = _WantsCubeBlink ? 0 : int(game.CubeIdsForGame.size());
    _EndFlashTime = 0;
    game.InitColorsAndSounds();
    if (IGameScreen* screen = Screen()) {
        screen->HideMiddleBackground();
        screen->HideShelf();
    }
    if (IMemoryMatchScreen* screen = game.MemoryMatchScreen()) {
        screen->HideInstructionsVideoButton();
        if (_ShowLabel)
            screen->ShowWaitForTumboSlide(game.PlacesFromTheChildsSeat());
    }
    if (_ShowLabel && Screen())
        Screen()->ShowSpinnerWidget();
    // Reaching the place only sets a flag. The goal knows nothing of the state machine, and
    // TryFinish decides from the flag and the blink index together when to leave.
    if (PlayerInfo* robot = RobotPlayer(game))
        robot->SetGoal(std::make_unique<MemoryMatchPlayerGoalTumboPositionReset>(
            &game, Callback<void(PlayerInfo*, int)>{Life(), [this] { _TumboInPosition = true; }}, _DistanceThreshold,
            _AngleTol_Deg));
}

void TumboMoveCloserToCubesState::Update() {
    MemoryMatchGame& game = *_GameInstance;
    const int count = int(game.CubeIdsForGame.size());
    // The end time starts at 0, so the first blink comes with the first updates and the others
    // follow 0.5 s apart: three cubes start at about 0, 0.5 and 1 s. The index moves on as a blink
    // starts, so the state may finish while the last cube is still blinking.
    if (Time::Now() > _EndFlashTime && _FlashingIndex < count) {
        _EndFlashTime = Time::Now() + _kCubeIntroBlinkTimes;
        Blink(game, game.CubeIdsForGame[std::size_t(_FlashingIndex)], _kCubeIntroBlinkTimes);
        ++_FlashingIndex;
    }
    // The goal may complete within this state's own entry; finishing from the update keeps a pop out of it.
    TryFinish();
}

void TumboMoveCloserToCubesState::TryFinish() {
    MemoryMatchGame& game = *_GameInstance;
    if (!_TumboInPosition || _FlashingIndex < int(game.CubeIdsForGame.size()))
        return;
    // With a next state this one is replaced; without one it pops, and the state that pushed it
    // carries on, as the robot's turn relies on.
    if (_NextState)
        Machine()->SetNextState(_NextState);
    else
        Machine()->PopState();
}

void TumboMoveCloserToCubesState::Exit() {
    State::Exit();
    if (_ShowLabel && Screen())
        Screen()->HideSpinnerWidget();
    // The goal goes before the wheels stop, so that a goal still running cannot start them again.
    // One that is already complete stays with the player.
    DropUnfinishedGoal(*_GameInstance);
    StopWheels();
}

// The robot's place before the cubes.

MemoryMatchPlayerGoalTumboPositionReset::MemoryMatchPlayerGoalTumboPositionReset(
    MemoryMatchGame* game, Callback<void(PlayerInfo*, int)> completeCallback, float distanceThreshold_mm,
    float angleTol_Deg)
    : _GameInstance(game), _DistanceThreshold(distanceThreshold_mm), _AngleTol_Deg(angleTol_Deg) {
    OnPlayerGoalCompleted = std::move(completeCallback);
}

// Works out the pose once, from where the cubes are at this moment, and then starts the drive.
// Cubes moved later do not change the target.
void MemoryMatchPlayerGoalTumboPositionReset::Enter() {
    PlayerGoalBase::Enter();
    const RobotPtr robot = CurrentRobot();
    std::vector<LightCubePtr> cubes;
    for (const int id : _GameInstance->CubeIdsForGame)
        if (LightCubePtr cube = _GameInstance->GetCubeByID(id))
            cubes.push_back(std::move(cube));
    LightCubePtr a, b;
    using PoseState = ObservableObject::PoseState;
    // With no robot, no pair of cubes or no valid pose for either of them there is nothing to aim
    // at. The goal then completes as a success where it stands, so that a state waiting for it is
    // not held up.
    if (!robot || !LightCube::TryFindCubesFurthestApart(cubes, a, b) || a->CurrentPoseState() == PoseState::Invalid ||
        b->CurrentPoseState() == PoseState::Invalid) {
        Complete();
        return;
    }
    const QVector2D first = VectorUtil::xy(a->WorldPosition());
    const QVector2D second = VectorUtil::xy(b->WorldPosition());
    _CubeMidpoint = VectorUtil::Midpoint(first, second);
    // The robot is to look across the line between the outermost cubes, on the side it already
    // faces, so it need not drive round the row. With cubes at (200, -100) and (200, 100) and the
    // robot looking along +x, the midpoint is (200, 0), the unit vector (1, 0) and the target (75,
    // 0), 125 mm short of the row, with a rotation of 0.
    const QVector2D facing = VectorUtil::PerpendicularAlignedWith(first - second, VectorUtil::xy(robot->Forward()));
    const float length = facing.length();
    // A facing of almost no length would blow up in the division. A zero vector is used instead,
    // which puts the target on the midpoint itself.
    const QVector2D unit = length > 0.00001f ? facing / length : QVector2D();
    _TargetPosition = _CubeMidpoint - kTargetDistance * unit;
    _TargetRotation = Rotations::AboutZ(std::atan2(facing.y(), facing.x()));
    MoveToLocation();
}

void MemoryMatchPlayerGoalTumboPositionReset::MoveToLocation() {
    const RobotPtr robot = CurrentRobot();
    if (!robot) {
        // Near enough in place, the robot skips the drive and only its angle is checked.
        Complete();
    } else if (VectorUtil::IsNear(VectorUtil::xy(robot->WorldPosition()), _TargetPosition, _DistanceThreshold)) {
        RotateToTarget();
    } else {
        robot->GotoPose(QVector3D(_TargetPosition, 0), _TargetRotation, false, false,
                        {this, &MemoryMatchPlayerGoalTumboPositionReset::RotateToTarget}, QueueActionPosition::NOW);
    }
}

// Reached directly or at the end of the first drive. An angle outside the tolerance sends one more
// drive to the same pose, and that one completes the goal whatever angle it ends at, so the robot
// cannot keep correcting for ever. A robot lost meanwhile completes the goal too.
void MemoryMatchPlayerGoalTumboPositionReset::RotateToTarget() {
    const RobotPtr robot = CurrentRobot();
    if (robot && !VectorUtil::IsSimilarAngle(robot->Rotation(), _TargetRotation, _AngleTol_Deg))
        robot->GotoPose(QVector3D(_TargetPosition, 0), _TargetRotation, false, false,
                        {this, &MemoryMatchPlayerGoalTumboPositionReset::Complete}, QueueActionPosition::NOW);
    else
        Complete();
}

// The robot's turn.

void TumboGuessMemoryMatchState::Enter() {
    State::Enter();
    _GameInstance = GameOf(Game());
    MemoryMatchGame& game = *_GameInstance;
    _ShouldWinGame.reset();
    _CurrentSequenceIndex = -1;
    _LastTargetID = -1;
    StopWheels();
    const RobotPtr robot = CurrentRobot();
    if (robot) {
        robot->SetLiftHeight(kLowestLift);
        robot->SetHeadAngle(kHeadFactorAtCubes);
    }
    game.ShowCurrentPlayerTurnStage(PlayerType::Tumbo, false);
    // The null next state makes the move pop back to this turn. It runs without blinks or label
    // and with the tolerances of 40 mm and 20 degrees, so a robot that already stands about right
    // hardly moves.
    Machine()->PushSubState(
        std::make_shared<TumboMoveCloserToCubesState>(nullptr, false, kTurnTolerance_mm, kTurnTolerance_deg, false));
    if (robot)
        robot->OnLightCubeRemoved += {Life(), [this] { HandleCubeRemoved(); }};
}

// The flag is read first in Update, so from then on no further beat, win or loss is started there.
void TumboGuessMemoryMatchState::HandleCubeRemoved() {
    _CubeLost = true;
}

void TumboGuessMemoryMatchState::Update() {
    // Win and Lose set _IsAnimating, which keeps the next updates from scoring the same result
    // again while the closing animation plays.
    if (_IsAnimating || _CubeLost)
        return;
    if (_ShouldWinGame) {
        if (*_ShouldWinGame)
            Win();
        else
            Lose();
        return;
    }
    MemoryMatchGame& game = *_GameInstance;
    ++_CurrentSequenceIndex;
    // A pattern of three cubes points at indexes 0, 1 and 2; the next update reaches index 3 and
    // stores the win, and the one after it calls Win.
    if (_CurrentSequenceIndex >= game.GetCurrentSequenceLength()) {
        _ShouldWinGame = true;
        return;
    }
    const int correctId = game.GetIDInSequence(_CurrentSequenceIndex);
    const float chance = game.TumboWinPercentage().Evaluate(float(_CurrentSequenceIndex));
    // In the first turn the robot makes no mistake. Later, a draw above the curve's value for this
    // beat is an error: at 0.8 a draw of 0.9 errs and one of 0.5 is right.
    if (game.GetCurrentTurnNumber() > 1 && Random::Value() > chance) {
        // The loss is stored before the wrong cube is pointed at, so that Lose follows once that
        // beat has been played.
        _ShouldWinGame = false;
        std::vector<int> others;
        std::ranges::copy_if(game.CubeIdsForGame, std::back_inserter(others), [&](int id) { return id != correctId; });
        // With no other cube to choose, the robot points at the right one, but the beat is still
        // played and counted as a miss.
        PointAt(others.empty() ? correctId : others[std::size_t(Random::Range(0, int(others.size())))], false);
    } else {
        PointAt(correctId, true);
    }
}

void TumboGuessMemoryMatchState::PointAt(int targetId, bool correct) {
    MemoryMatchGame& game = *_GameInstance;
    if (const RobotPtr robot = CurrentRobot())
        robot->SetAllBackpackBarLED(game.GetColorForBlock(targetId));
    // The first beat is measured from the middle place, 1, which the robot faces after moving up.
    // A first target at place 2 gives 1, a small turn to the left; a next one at place 0 gives -2,
    // a big turn to the right.
    const int from = _LastTargetID < 0 ? 1 : game.GetSortedIndexByCubeID(_LastTargetID);
    const AnimationTrigger animation =
        TumboBlinkLightsMemoryMatchState::PointingAnimation(game.GetSortedIndexByCubeID(targetId) - from);
    // Kept for the next beat's turn and, after an error, for Lose, which marks this cube as the
    // wrong one.
    _LastTargetID = targetId;
    Machine()->PushSubState(std::make_shared<TumboBlinkLightsMemoryMatchState>(targetId, animation, correct));
}

void TumboGuessMemoryMatchState::Win() {
    MemoryMatchGame& game = *_GameInstance;
    game.ShowCenterResult(true, true);
    game.AddPoint(false);
    GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Round_End);
    _IsAnimating = true;
    // When the human has no lives left, the hand's animation is skipped and the turn ends at once.
    if (game.GetLivesRemaining(PlayerType::Human) <= 0) {
        HandleTurnOver(true);
        return;
    }
    game.SetCubeLightsGuessRight();
    Play(AnimationTrigger::MemoryMatchTumboWinHand, {Life(), [this] { HandleTurnOver(true); }});
}

void TumboGuessMemoryMatchState::Lose() {
    MemoryMatchGame& game = *_GameInstance;
    game.SetCubeLightsGuessWrong(_LastTargetID, -1);
    // The life is taken before the check, so losing the last one goes straight to the end of the
    // turn without the animation.
    game.DecrementLivesRemaining(PlayerType::Tumbo);
    _IsAnimating = true;
    if (game.GetLivesRemaining(PlayerType::Tumbo) <= 0)
        HandleTurnOver(false);
    else
        Play(AnimationTrigger::MemoryMatchTumboLoseHand, {Life(), [this] { HandleTurnOver(false); }});
}

void TumboGuessMemoryMatchState::HandleTurnOver(bool won) {
    MemoryMatchGame& game = *_GameInstance;
    game.ShowCenterResult(false, true);
    // A robot that errs with two lives has one left and tries again, so the next state gets Tumbo
    // and false. After a win, or with no lives left, it gets Human and true.
    const bool again = !won && game.GetLivesRemaining(PlayerType::Tumbo) > 0;
    Machine()->SetNextState(
        std::make_shared<WaitForNextRoundMemoryMatchState>(again ? PlayerType::Tumbo : PlayerType::Human, !again));
}

void TumboGuessMemoryMatchState::Exit() {
    State::Exit();
    StopWheels();
    if (const RobotPtr robot = CurrentRobot())
        robot->OnLightCubeRemoved.RemoveAll(Life());
}

// One pointed beat.

AnimationTrigger TumboBlinkLightsMemoryMatchState::PointingAnimation(int placesToTheLeft) {
    // Turns of two places or more share the big animations, which leaves just -1, 0 and 1 for the
    // table below; adding 1 makes these its indexes 0, 1 and 2.
    if (placesToTheLeft >= 2)
        return AnimationTrigger::MemoryMatchPointLeftBigFast;
    if (placesToTheLeft <= -2)
        return AnimationTrigger::MemoryMatchPointRightBigFast;
    constexpr AnimationTrigger kNear[] = {AnimationTrigger::MemoryMatchPointRightSmallFast,
                                          AnimationTrigger::MemoryMatchPointCenterFast,
                                          AnimationTrigger::MemoryMatchPointLeftSmallFast};
    return kNear[placesToTheLeft + 1];
}

void TumboBlinkLightsMemoryMatchState::Enter() {
    State::Enter();
    _GameInstance = GameOf(Game());
    // The listener is in place before the animation starts, so that an early cue is not missed.
    EngineLink::Instance().AddCallback<ExternalInterface::AnimationEvent>(
        {Life(), [this](const ExternalInterface::AnimationEvent& message) { HandleAnimationEvent(message); }});
    Play(_AnimGroupTrigger, {Life(), [this] { HandleAnimationDone(); }});
}

void TumboBlinkLightsMemoryMatchState::HandleAnimationEvent(const ExternalInterface::AnimationEvent& message) {
    if (message.event_id() != AnimEvent::DEVICE_AUDIO_TRIGGER && message.event_id() != AnimEvent::TAPPED_BLOCK)
        return;
    MemoryMatchGame& game = *_GameInstance;
    if (_IsCorrect)
        GameAudioClient::PostAudioEvent(game.GetAudioForBlock(_TargetCube));
    else
        GameAudioClient::PostSFXEvent(SfxSound::Gp_St_Lose);
    Blink(game, _TargetCube, MemoryMatchGame::kLightBlinkLengthSeconds);
}

// Popping hands control back to the robot's turn, whose next Update chooses the following beat or
// the result.
void TumboBlinkLightsMemoryMatchState::HandleAnimationDone() {
    Machine()->PopState();
}

void TumboBlinkLightsMemoryMatchState::Exit() {
    State::Exit();
    if (const RobotPtr robot = CurrentRobot())
        robot->TurnOffAllBackpackBarLED();
    // The link is looked up with a check here, so leaving the state also works when there is none.
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(Life());
}

} // namespace Quor::Tumbo
