#pragma once

// The fixture of the cube pounce tests: the game on a screen that writes down what it shows, with the shipped zones
// and timings.

#include "engine/assets/AssetBundleManager.h"
#include "engine/localization/Localization.h"
#include "games/cubepounce/CubePounceGame.h"
#include "games/cubepounce/CubePounceStates.h"
#include "games/framework/InitialCubesState.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/actions/MotionActions.h"
#include "messages/commands/AnimationCommands.h"
#include "messages/commands/MotorCommands.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "robot/audio/AudioNames.h"
#include "robot/world/LightCube.h"
#include "standin/engine/robot/Geometry.h"
#include "support/games/GameGallery.h"
#include "support/games/GameTest.h"
#include "ui/context/ContextManager.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo::Testing {

using Standin::TablePose;

/// The shipped zones and timings; each test sets the odds of a real pounce.
inline QString Record(float pounceChance, float increment = 0, int rounds = 3, int maxScorePerRound = 2) {
    return QString(R"({"_ChallengeID": "KeepawayGame", "GetInAnimTrigger": {"Value": "CubePounceGetIn"},
        "DifficultyOptions": [{"DifficultyId": 0, "_AnimationPrefabData": {"_AssetBundle": "minigame_data_prefabs",
            "_AssetDataName": "KeepawayGameDifficulty0Animation"}}],
        "ChallengeConfig": {"$type": "Quor.Tumbo.CubePounceConfig",
        "MinAttemptDelay_s": 1.0, "MaxAttemptDelay_s": 1.0, "Rounds": %3, "MaxScorePerRound": %4,
        "BasePounceChance": %1, "PounceChanceIncrement": %2,
        "_BetweenRoundMusic": {"_Music": "Minigame__Keep_Away_Between_Rounds"},
        "CubeDistanceBetween_mm": 40, "CubeDistanceTooClose_mm": 10, "CubeDistanceGreyZone_mm": 40,
        "PouncePitchDiffSuccess_deg": 4, "CubeLightFlashInterval_s": 0.2, "CubeVisibleBufferTime_s": 1.0,
        "FakeoutCubeMoveTime_s": 0.5, "CubeFacingAngleTolerance_deg": 15, "TurnSpeed_rps": 4.3,
        "TurnAcceleration_rps2": 10, "FakeoutMovePenaltyEnabled": true, "CreepDistanceMin_mm": 10,
        "CreepDistanceMax_mm": 30, "CubeMovedThresholdDistance_mm": 10, "CreepMinUnmovedTime_s": 1.5,
        "CreepDelayMinTime_s": 0.5, "CreepDelayMaxTime_s": 1.5}})")
        .arg(pounceChance)
        .arg(increment)
        .arg(rounds)
        .arg(maxScorePerRound);
}

// From the robot's middle to the cube's: the pounce zone ends at 40 + 13 mm to the near edge, 22 mm more to the
// middle; the zone in play 40 mm beyond that.
inline constexpr float kInPounceZone = 68;
inline constexpr float kInPlayOutsideZone = 95;
inline constexpr float kFarAway = 250;

/// Writes down what the game shows on its own part of the screen.
class RecordingPounceScreen : public ICubePounceScreen {
public:
    explicit RecordingPounceScreen(QStringList& calls) : _calls(calls) {}

    void ShowInfoSlide(const QString& locKey, const FormatArgs& args) override {
        _calls << "InfoSlide: " + locKey + (args.empty() ? "" : " " + FormatList("{0}", args));
    }
    void HideInfoSlide() override { _calls << "HideInfoSlide"; }
    void HideInstructionsVideoButton() override { _calls << "HideInstructionsVideoButton"; }
    void UseSlimScoreboards() override { _calls << "Slim"; }
    void ShowTumboScore(const Score& score) override { _calls << "Tumbo: " + Text(score); }
    void ShowPlayerScore(const Score& score) override { _calls << "Player: " + Text(score); }
    void HideTumboScoreboard() override { _calls << "HideTumbo"; }
    void HidePlayerScoreboard() override { _calls << "HidePlayer"; }

private:
    static QString Text(const Score& score) {
        return QString("%1 of %2 rounds, %3 won").arg(score.roundScore).arg(score.maxRounds).arg(score.roundsWon);
    }

    QStringList& _calls;
};

/// What the game showed, kept until the run's end has destroyed the game, whose states still hide their parts then.
struct ShownOnPounceScreen {
    QStringList shown;
};

class CubePounce : public ShownOnPounceScreen, public GameTest {
public:
    void SetUpUi(const QString& locale) override {
        CubePounceGame::RegisterConfig();
        GameTest::SetUpUi(locale);
    }

    bool Until(const std::function<bool()>& condition, double seconds) { return WaitUntil(condition, seconds); }

    void Start(float pounceChance, float increment = 0) {
        // As the challenge's runner has it, for the animation of how to play.
        AssetBundleManager::Instance()->LoadAssetBundleAsync("minigame_data_prefabs", {});
        game = StartGame<CubePounceGame>(Challenge(Record(pounceChance, increment)));
        game->UsePounceScreen(std::make_unique<RecordingPounceScreen>(shown));
        WaitForStart();
    }

    /// Through the cube set-up, into the first round.
    void Begin(float pounceChance, float increment = 0) {
        Start(pounceChance, increment);
        if (!WaitUntil([this] { return !game->CubeIdsForGame.empty(); }, 20))
            throw std::runtime_error("No cube was accepted.");
        Step(2);
        GameScreen().TapContinue();
        if (!WaitUntil([this] { return In<CubePounceStateHowToPlay>(); }, 10))
            throw std::runtime_error("How to play was not shown.");
        Step(2);
        GameScreen().TapContinue();
        if (!WaitUntil([this] { return In<CubePounceStateResetPoint>(); }, 10))
            throw std::runtime_error("The round did not begin.");
        cube = game->CubeIdsForGame.front();
    }

    template <class S>
    bool In() const {
        return game && dynamic_cast<S*>(game->Machine().GetCurrState());
    }

    /// Puts the cube ahead of the robot, its middle that far from the robot's, and that far to the robot's left.
    void PlaceCube(float distance_mm, float leftward_mm = 0) {
        TablePose at = Standin::Ahead(engine.ReadWorld().pose, distance_mm);
        at = Standin::Ahead({at.x, at.y, at.angle + std::numbers::pi_v<float> / 2}, leftward_mm);
        engine.MoveCube(cube, at.x, at.y);
    }

    /// The cube lies in the pounce zone until the robot is about to pounce. The player pushes it up each time, a
    /// finger's width to one side or the other, as a hand does.
    void WaitForPounceOrFake() {
        PlaceCube(kInPounceZone, float(_pushes++ % 2) * kNudge);
        if (!WaitUntil([this] { return In<CubePounceStatePause>(); }, 20))
            throw std::runtime_error("The robot did not wait to pounce.");
        if (!WaitUntil([this] { return !In<CubePounceStatePause>(); }, 5))
            throw std::runtime_error("The robot did not pounce.");
    }

    bool PointScored() {
        return WaitUntil([this] { return In<CubePounceStatePostPoint>(); }, 5);
    }

    int cube = -1;
    QPointer<CubePounceGame> game;

private:
    static constexpr float kNudge = 12;
    int _pushes = 0;
};

} // namespace Quor::Tumbo::Testing
