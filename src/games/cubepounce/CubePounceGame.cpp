/*
 * Holds what the states of cube pounce share and answers their questions about it. InitializeGame
 * copies the rules, listens to the cubes and queues the first state; from then on the states drive
 * the game, refreshing the cube's visibility on entry and on each update before they ask about
 * zones, creeping or odds. Zone tests measure from the robot to the cube's near edge and come in
 * tight, exact and loose forms, so that a cube at a border does not flip between answers. Cube
 * events arrive separately, and one that comes during a fake can start the penalty routine, which
 * changes the state from here.
 */
#include "games/cubepounce/CubePounceGame.h"

#include "data/segmentation/SegmentationService.h"
#include "engine/localization/Localization.h"
#include "games/cubepounce/CubePounceStates.h"
#include "games/cubepounce/SharedCubePounceScreen.h"
#include "games/framework/IGameScreen.h"
#include "games/framework/InitialCubesState.h"
#include "platform/core/Lum.h"
#include "platform/core/Random.h"
#include "platform/math/Math.h"
#include "platform/math/Rotations.h"
#include "robot/IRobot.h"
#include "robot/TumboUtil.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {
namespace {

/// Whether the robot knows where the cube lies: one moved out of its view has no place until it is seen again.
bool Placed(const LightCubePtr& cube) {
    // A null cube counts as unplaced, so callers may use the cube's position once this is true.
    return cube && cube->CurrentPoseState() != ObservableObject::PoseState::Invalid;
}

} // namespace

void CubePounceGame::RegisterConfig() {
    ChallengeConfigBase::JsonTypes().Add<CubePounceConfig>("Quor.Tumbo.CubePounceConfig");
}

// Start and end.

void CubePounceGame::InitializeReactionaryBehaviorsForGameStart() {
    if (const RobotPtr robot = CurrentRobot())
        robot->DisableReactionsWithLock(ReactionaryBehaviorEnableGroups::kMinigameId,
                                        ReactionaryBehaviorEnableGroups::kCubePounceGameTriggers);
}

// Without a cube pounce configuration the game quits before it subscribes to anything or queues a
// state.
void CubePounceGame::InitializeGame(const ChallengeConfigBase* challengeConfigData) {
    const auto* config = dynamic_cast<const CubePounceConfig*>(challengeConfigData);
    if (!config) {
        Lum::Error("CubePounceGame.InitializeGame", "The challenge has no cube pounce configuration.");
        RaiseChallengeQuit();
        return;
    }
    // A copy, which GameConfig hands to the states by reference for as long as the game lives.
    _gameConfig = *config;
    _CurrentTarget.reset();
    MaxScorePerRound = _gameConfig.MaxScorePerRound;
    TotalRounds = _gameConfig.Rounds;
    if (const RobotPtr robot = CurrentRobot()) {
        robot->SetVisionMode(VisionMode::DetectingFaces, false);
        robot->SetVisionMode(VisionMode::DetectingPets, false);
        robot->SetVisionMode(VisionMode::DetectingOverheadEdges, false);
    }
    // The cube check is told to gather one cube and then go on to the how-to-play state.
    Machine().SetNextState(std::make_shared<InitialCubesState>(std::make_shared<CubePounceStateHowToPlay>(), 1));
    // These events are shared by all cubes, so the handlers compare the id with the target's.
    LightCube::OnMovedAction += {this, &CubePounceGame::HandleCubeMoved};
    LightCube::OnStoppedAction += {this, &CubePounceGame::HandleCubeStopped};
    _showEndWinnerSlide = true;
    // A screen handed over earlier through UsePounceScreen is kept. Without a shared view there is
    // none, and each user of PounceScreen has to allow for null.
    if (!_pounceScreen)
        if (Quor::Tumbo::SharedMinigameView* view = SharedMinigameView())
            _pounceScreen = std::make_unique<SharedCubePounceScreen>(view);
    if (_pounceScreen)
        _pounceScreen->UseSlimScoreboards();
    SegmentationService::Instance().UpdateUnlockHasPlayedMap(UnlockId::KeepawayGame);
}

void CubePounceGame::CleanUpOnDestroy() {
    if (const RobotPtr robot = CurrentRobot()) {
        robot->SendAnimationTrigger(AnimationTrigger::CubePounceGetOut);
        // The states push idles under two lock names, and the game may end while either is in
        // place.
        robot->RemoveIdleAnimation(CubePounceStateResetPoint::kCubePounceResetPoint);
        robot->RemoveIdleAnimation(CubePounceStatePostPoint::kCubePounceIdle);
    }
    // The events are static and outlive the game; a handler left behind would be called on a
    // destroyed object.
    LightCube::OnMovedAction.RemoveAll(this);
    LightCube::OnStoppedAction.RemoveAll(this);
    _CheckMovePenaltyCoroutine.Stop();
}

void CubePounceGame::SendCustomEndGameLumEvents() {
    Lum::Event("game.quit.score", QString::number(HumanScore()), {{"TumboScore", QString::number(TumboScore())}});
    Lum::Event("game.quit.rounds_won", QString::number(HumanRoundsWon()),
               {{"TumboRoundsWon", QString::number(TumboRoundsWon())}});
}

void CubePounceGame::FinishGame() {
    // The end's slides come with the end itself; the controls of play go first.
    UpdateUIForGameEnd();
    StartRoundBasedGameEnd();
}

void CubePounceGame::ShowWinnerState(int currentEndIndex, const QString& overrideWinnerText,
                                     const QString& /*footerText*/, bool showWinnerTextInShelf) {
    // The rounds won, as the stars have counted them: the last round's points would read as the game's score.
    const QString footer = Localization::GetWithArgs("speedTap.text.roundScore", {HumanRoundsWon(), TumboRoundsWon()});
    if (_pounceScreen) {
        _pounceScreen->HideTumboScoreboard();
        _pounceScreen->HidePlayerScoreboard();
    }
    GameBase::ShowWinnerState(currentEndIndex, overrideWinnerText, footer, showWinnerTextInShelf);
}

// Call it once per point, as it stamps the time of the point. For example, the cube is last
// handled at 8 s and the robot scores at 10, 20 and 30 s. The first point has no earlier one to
// compare with and counts 0, the second counts 1, and the third counts 2 and returns true. A point
// to the person, or a touch since the last point, sets the count back to 0.
bool CubePounceGame::NotePointAndSeeIfLeftAlone(bool tumboWon) {
    const bool untouched = tumboWon && _lastPointTime_s >= 0 && _cubeHandledTime_s < _lastPointTime_s;
    _lastPointTime_s = Time::Now();
    _untouchedPoints = untouched ? _untouchedPoints + 1 : 0;
    return _untouchedPoints >= kUntouchedPointsToStop;
}

// The cube.

LightCubePtr CubePounceGame::CurrentTarget() const {
    return _CurrentTarget.lock();
}

// Takes the first cube chosen for the game. With no robot or no chosen cube the earlier target
// stays as it was.
void CubePounceGame::SelectCubeTarget() {
    const RobotPtr robot = CurrentRobot();
    if (robot && !CubeIdsForGame.empty())
        _CurrentTarget = robot->LightCubes().value(CubeIdsForGame.front());
}

// Keeps the cube's three clocks: when it was last seen, last moved and last handled. The pounce
// states call it on entry and on each update, so their questions are answered from fresh values.
void CubePounceGame::UpdateCubeVisibility() {
    const LightCubePtr target = CurrentTarget();
    const float now = Time::Now();
    if (target && target->IsInFieldOfView()) {
        _CubeTargetSeenTime_s = now;
        // The robot sees no move of a cube out of its view: one that comes back has been handled.
        if (!std::exchange(_CubeSeenRecently, true))
            _cubeHandledTime_s = now;
        const QVector3D moved = target->WorldPosition() - _CubeUnmovedPosition;
        const float threshold = _gameConfig.CubeMovedThresholdDistance_mm;
        // Height is ignored and the squares are compared to spare a root. The reference position
        // changes only when the threshold is passed, so slow pushes add up: with a threshold of 5
        // mm, a push of 3 mm is no move, but a second one the same way makes 6 mm and is.
        if (moved.toVector2D().lengthSquared() > threshold * threshold) {
            _CubeReadyForCreep = false;
            _CubeUnmovedPosition = target->WorldPosition();
            _CubeLastMovedTime_s = now;
            _cubeHandledTime_s = now;
        } else if (now - _CubeLastMovedTime_s > _gameConfig.CreepMinUnmovedTime_s) {
            _CubeReadyForCreep = true;
        }
    } else if (now - _CubeTargetSeenTime_s > _gameConfig.CubeVisibleBufferTime_s) {
        _CubeSeenRecently = false;
    }
}

// False without a robot or a target, so a missing cube reads as one out of reach.
bool CubePounceGame::WithinPounceDistance(float distance_mm) const {
    const RobotPtr robot = CurrentRobot();
    const LightCubePtr target = CurrentTarget();
    return robot && target && TumboUtil::ObjectEdgeWithinXYDistance(robot->WorldPosition(), *target, distance_mm);
}

bool CubePounceGame::AnotherCubeInPlay() const {
    const RobotPtr robot = CurrentRobot();
    const LightCubePtr target = CurrentTarget();
    if (!robot || !target || WithinDistance(Zone::InPlay, DistanceType::Exact))
        return false;
    const float reach = GetDistanceForZone(Zone::InPlay, _gameConfig);
    // Looks only at cubes the robot sees now, while OtherCubeWithin also takes those it remembers.
    return std::ranges::any_of(robot->VisibleLightCubes(), [&](const auto& entry) {
        const LightCubePtr& cube = entry.second;
        return cube && cube != target && TumboUtil::ObjectEdgeWithinXYDistance(robot->WorldPosition(), *cube, reach);
    });
}

LightCubePtr CubePounceGame::OtherCubeWithin(Zone zone) const {
    const RobotPtr robot = CurrentRobot();
    const LightCubePtr target = CurrentTarget();
    if (!robot)
        return nullptr;
    // The loose reach of the zone, so a cube just past its border is still found.
    const float reach = GetDistanceForZone(zone, _gameConfig) + GetHysteresisForZone(zone);
    LightCubePtr nearest;
    float nearestDistance = 0;
    for (const auto& [id, cube] : robot->LightCubes()) {
        if (!Placed(cube) || cube == target ||
            !TumboUtil::ObjectEdgeWithinXYDistance(robot->WorldPosition(), *cube, reach))
            continue;
        // The near edge decides whether a cube is within reach; the distance between centres
        // decides which one is nearest.
        const float distance = (cube->WorldPosition() - robot->WorldPosition()).toVector2D().length();
        if (!nearest || distance < nearestDistance) {
            nearest = cube;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void CubePounceGame::NoteCreep(bool driven) {
    const RobotPtr robot = CurrentRobot();
    // A creep also stops where the lift meets the game's own cube, which has then come into the pounce zone.
    if (driven || !robot || WithinDistance(Zone::Pounceable, DistanceType::Loose)) {
        _creepBlocked.reset();
        return;
    }
    Blocked blocked{robot->WorldPosition(), {}};
    // Cubes without a known place are left out. CreepBlocked then takes a cube that gains or loses
    // its place as a change.
    for (const auto& [id, cube] : robot->LightCubes())
        if (Placed(cube))
            blocked.cubesAt[id] = cube->WorldPosition();
    _creepBlocked = std::move(blocked);
}

// Compares the present with the snapshot from NoteCreep. The block is lifted when the robot has
// moved by more than the threshold, or when a cube has moved that far, turned up or lost its
// place. The snapshot itself is left alone; NoteCreep and HandleCubeMoved are what discard it.
bool CubePounceGame::CreepBlocked() const {
    const RobotPtr robot = CurrentRobot();
    if (!_creepBlocked || !robot)
        return false;
    const float threshold = _gameConfig.CubeMovedThresholdDistance_mm;
    const auto moved = [threshold](QVector3D from, QVector3D to) {
        return (to - from).toVector2D().lengthSquared() > threshold * threshold;
    };
    if (moved(_creepBlocked->robotAt, robot->WorldPosition()))
        return false;
    return std::ranges::none_of(robot->LightCubes(), [&](const auto& entry) {
        const auto& [id, cube] = entry;
        const auto at = _creepBlocked->cubesAt.find(id);
        const bool wasPlaced = at != _creepBlocked->cubesAt.end();
        // Once the two flags agree and the cube was placed, it is placed now too, so its position
        // can be read.
        return wasPlaced != Placed(cube) || (wasPlaced && moved(at->second, cube->WorldPosition()));
    });
}

// The configured distances start at the robot's face, while positions are measured from between
// its wheels, hence the 13 mm on each. With 50 mm for Between and 30 mm for GreyZone, Pounceable
// reaches 63 mm and InPlay 93 mm.
float CubePounceGame::GetDistanceForZone(Zone zone, const CubePounceConfig& config) {
    switch (zone) {
    case Zone::MousetrapClose:
        return config.CubeDistanceTooClose_mm + _kWheelCenterToFacePlane_mm;
    case Zone::Pounceable:
        return config.CubeDistanceBetween_mm + _kWheelCenterToFacePlane_mm;
    case Zone::InPlay:
        return config.CubeDistanceBetween_mm + config.CubeDistanceGreyZone_mm + _kWheelCenterToFacePlane_mm;
    }
    return _kWheelCenterToFacePlane_mm;
}

float CubePounceGame::GetHysteresisForZone(Zone zone) {
    switch (zone) {
    case Zone::Pounceable:
        return 2.5f;
    case Zone::InPlay:
        return 10;
    case Zone::MousetrapClose:
        break;
    }
    return 0;
}

float CubePounceGame::GetSlushDistanceForZone(Zone zone) {
    switch (zone) {
    case Zone::Pounceable:
        return 5;
    case Zone::InPlay:
        return 20;
    case Zone::MousetrapClose:
        break;
    }
    return 0;
}

// States use Tight to let a cube into a zone and Loose to decide that it has left.
bool CubePounceGame::WithinDistance(Zone zone, DistanceType distType) const {
    float distance = GetDistanceForZone(zone, _gameConfig);
    if (distType == DistanceType::Tight)
        distance -= GetHysteresisForZone(zone);
    else if (distType == DistanceType::Loose)
        distance += GetHysteresisForZone(zone);
    return WithinPounceDistance(distance);
}

bool CubePounceGame::WithinAngleTolerance() const {
    const RobotPtr robot = CurrentRobot();
    const LightCubePtr target = CurrentTarget();
    if (!robot || !target)
        return false;
    // The heading is the turn about the vertical axis, in degrees like the tolerance.
    const float heading_deg = Rotations::EulerAngles(robot->Rotation()).z();
    return TumboUtil::PointWithinXYAngleTolerance(robot->WorldPosition(), target->WorldPosition(), heading_deg,
                                                  _gameConfig.CubeFacingAngleTolerance_deg);
}

// A lift that lands on the cube tips the robot, so a change of pitch in either direction beyond
// the limit tells a hit from a miss.
bool CubePounceGame::PitchIndicatesPounceSuccess(float pitchToCheck_deg) const {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return false;
    // Wraps the difference into -180 to 180, so that crossing the half turn does not look like a
    // huge tilt: from 179 to -179 degrees gives 2, not -358.
    const float change = Math::Repeat(robot->PitchAngle() * Math::kRadToDeg - pitchToCheck_deg + 180, 360) - 180;
    return std::abs(change) > _gameConfig.PouncePitchDiffSuccess_deg;
}

void CubePounceGame::HandleCubeMoved(int id, float /*xAccel*/, float /*yAccel*/, float /*zAccel*/) {
    // Any cube that a hand moves may have been what stood in the robot's way.
    _creepBlocked.reset();
    const LightCubePtr target = CurrentTarget();
    if (!target || target->ID() != id)
        return;
    _CubeCurrentlyMoving = true;
    if (CurrentlyInFakeoutState && _gameConfig.FakeoutMovePenaltyEnabled) {
        // A fake is answered once: the penalty is judged once per fake.
        SetInFakeout(false);
        _CheckMovePenaltyCoroutine.Stop();
        _CheckMovePenaltyCoroutine = StartRoutine(CheckMovePenalty());
    }
}

// Stops of other cubes are ignored; they must not clear the flag that CheckMovePenalty reads.
void CubePounceGame::HandleCubeStopped(int id) {
    const LightCubePtr target = CurrentTarget();
    if (target && target->ID() == id)
        _CubeCurrentlyMoving = false;
}

// Falling for a fake costs a point only if the cube is still moving after the wait; a nudge that
// has stopped by then is forgiven. The routine belongs to the game, so it runs on when the fake
// itself ends.
Routine CubePounceGame::CheckMovePenalty() {
    co_await Seconds(_gameConfig.FakeoutCubeMoveTime_s);
    if (_CubeCurrentlyMoving)
        Machine().SetNextState(std::make_shared<CubePounceStatePostPoint>(true));
}

void CubePounceGame::SetInFakeout(bool inFakeout) {
    // Signals real changes only: after a penalty has cleared the flag, the fake's Exit clears it
    // again without a second signal.
    if (std::exchange(CurrentlyInFakeoutState, inFakeout) != inFakeout)
        emit fakeoutChanged();
}

// Draws and odds.

float CubePounceGame::GetAttemptDelay() const {
    return Random::Range(_gameConfig.MinAttemptDelay_s, _gameConfig.MaxAttemptDelay_s);
}

// Draws a length at random, and replaces it when the cube is so near that the full creep would
// carry the robot past its stopping point.
float CubePounceGame::GetNextCreepDistance() const {
    const float distance = Random::Range(_gameConfig.CreepDistanceMin_mm, _gameConfig.CreepDistanceMax_mm);
    // The stop lies 3 mm inside the exact pounce reach, just beyond the 2.5 mm that the Tight test
    // asks for.
    const float stop = _gameConfig.CubeDistanceBetween_mm + _kWheelCenterToFacePlane_mm - 3;
    if (!WithinPounceDistance(distance + stop))
        return distance;
    const RobotPtr robot = CurrentRobot();
    const LightCubePtr target = CurrentTarget();
    // Robot and target are both present here, because WithinPounceDistance is false without
    // either.
    const float toCentre = (target->WorldPosition() - robot->WorldPosition()).toVector2D().length();
    // Zero when the robot is already at the stop or nearer; the caller then does not drive.
    return std::max(0.0f, toCentre - stop);
}

void CubePounceGame::ResetPounceChance() {
    Lum::Debug("CubePounceGame.ResetPounceChance", "");
    _CurrentPounceChance = _gameConfig.BasePounceChance;
}

// Each fake makes a real pounce likelier. From 0.3 with steps of 0.25, the chance goes to 0.55,
// 0.8 and then 1, where it is held.
void CubePounceGame::IncreasePounceChance() {
    if (_CurrentPounceChance < 1)
        _CurrentPounceChance = Math::Clamp01(_CurrentPounceChance + _gameConfig.PounceChanceIncrement);
}

StatePtr CubePounceGame::GetNextFakeoutOrAttemptState() const {
    Lum::Debug("CubePounceGame.SetNextFakeoutOrAttemptState", QString("Pounce chance: %1").arg(_CurrentPounceChance));
    // Once the chance has risen to 1, the draw cannot give another fake, which limits how many can
    // follow each other.
    if (Random::Value() <= _CurrentPounceChance)
        return std::make_shared<CubePounceStateAttempt>();
    return std::make_shared<CubePounceStateFakeOut>();
}

// Scores.

bool CubePounceGame::CheckAndUpdateRoundScore() {
    if (std::max(TumboScore(), HumanScore()) < MaxScorePerRound)
        return false;
    EndCurrentRound();
    return true;
}

bool CubePounceGame::AllRoundsCompleted() const {
    // The game is over once one side has more than half of the rounds, even if some are unplayed.
    // With 3 rounds, one win gives 3 < 2 and play goes on, while two wins give 3 < 4 and end it.
    return TotalRounds < 2 * std::max(TumboRoundsWon(), HumanRoundsWon());
}

// Counts the point in advance, so ask before it is added. With 5 points to a round and 3 rounds, a
// side at 4 points and 1 round won would reach 5 and 2, which wins the game.
bool CubePounceGame::PointWinsGame(bool humanScored) const {
    const int score = (humanScored ? HumanScore() : TumboScore()) + 1;
    const int rounds = (humanScored ? HumanRoundsWon() : TumboRoundsWon()) + 1;
    return score >= MaxScorePerRound && TotalRounds < 2 * rounds;
}

void CubePounceGame::UpdateScoreboard() {
    if (!_pounceScreen)
        return;
    // The rounds a side needs to win out of an odd total: 2 of 3, or 3 of 5.
    const int maxRounds = (TotalRounds + 1) / 2;
    _pounceScreen->ShowTumboScore({TumboScore(), maxRounds, TumboRoundsWon()});
    _pounceScreen->ShowPlayerScore({HumanScore(), maxRounds, HumanRoundsWon()});
}

} // namespace Quor::Tumbo
