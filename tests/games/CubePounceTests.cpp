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
namespace {

using namespace ExternalInterface;
using Standin::TablePose;

/// The shipped zones and timings; each test sets the odds of a real pounce.
QString Record(float pounceChance, float increment = 0, int rounds = 3, int maxScorePerRound = 2) {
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
constexpr float kInPounceZone = 68;
constexpr float kInPlayOutsideZone = 95;
constexpr float kFarAway = 250;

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

TEST_F(CubePounce, ACubeLeftUnderThePounceScoresForTheRobotAndOnePulledAwayForThePerson) {
    Begin(1);
    EXPECT_TRUE(GameScreen().Shows("InfoTitle: #cubePounce.header.pushCubeTowardTumbo"));

    WaitForPounceOrFake();
    ASSERT_TRUE(In<CubePounceStateAttempt>());
    EXPECT_TRUE(GameScreen().Shows("InfoTitle: #cubePounce.header.pounce")) << "the screen says when to pull away";
    ASSERT_TRUE(PointScored());
    EXPECT_EQ(game->TumboScore(), 1);
    EXPECT_TRUE(GameScreen().Shows("InfoTitle: #cubePounce.header.tumboWinPoint"));

    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStateResetPoint>(); }, 10));
    WaitForPounceOrFake();
    PlaceCube(kFarAway);
    ASSERT_TRUE(PointScored());
    EXPECT_EQ(game->HumanScore(), 1);
    EXPECT_EQ(game->TumboScore(), 1);
    EXPECT_TRUE(GameScreen().Shows("InfoTitle: #cubePounce.header.playerWinPoint"));
}

// A child who answers the cue, not the words, has the time of a hand's reach: the cue comes with the pounce's first
// frame, and the catch a good second later.
TEST_F(CubePounce, ThePounceIsCuedAtItsFirstFrameBySoundAndFlashAndLeavesTheChildTimeToPull) {
    Begin(1);
    PlaceCube(kInPounceZone);
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStatePause>(); }, 20));
    ClearSent();
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStateAttempt>(); }, 5));
    const float cueAt = Time::Now();
    EXPECT_THAT(QueuedAnimations(), ::testing::Contains(AnimationTrigger::CubePouncePounceNormal));
    EXPECT_TRUE(GameScreen().Shows("InfoTitle: #cubePounce.header.pounce"));
    const auto heard = [this](SfxSound sound) {
        return std::ranges::count(Sent<AudioEngine::Multiplexer::PostAudioEvent>(), GenericEvent(sound),
                                  &AudioEngine::Multiplexer::PostAudioEvent::audioEvent);
    };
    EXPECT_EQ(heard(SfxSound::Gp_St_Lightup), 1);
    Step(3);
    EXPECT_GT(FindInChildren<TumboImage>(ContextManager::Instance())->GetColor().a, 0) << "the phone flashes";

    ASSERT_TRUE(PointScored());
    EXPECT_EQ(game->TumboScore(), 1);
    const float cueToCatch = Time::Now() - cueAt;
    EXPECT_GE(cueToCatch, 1.0f);
    EXPECT_LE(cueToCatch, 1.6f) << "the robot still catches a cube that stays";
}

TEST_F(CubePounce, ExplainsTheGameAndKeepsTheSlimBoardsUpToDate) {
    Begin(1);
    EXPECT_TRUE(GameScreen().Shows("AnimationSlide: cubePounce.info.setupText cube_pounce_how_to_play "
                                   "minigame.text.howToPlayHeader"));
    EXPECT_TRUE(GameScreen().Shows("Continue: #button.continue how_to_play_continue_button"));
    EXPECT_THAT(shown, ::testing::IsSupersetOf({"Slim", "InfoSlide: cubePounce.info.setupText", "HideInfoSlide",
                                                "HideInstructionsVideoButton", "Tumbo: 0 of 2 rounds, 0 won"}));
    WaitForPounceOrFake();
    ASSERT_TRUE(PointScored());
    EXPECT_EQ(shown.filter("Tumbo: ").back(), "Tumbo: 1 of 2 rounds, 0 won");
    EXPECT_EQ(shown.filter("Player: ").back(), "Player: 0 of 2 rounds, 0 won");
}

TEST_F(CubePounce, IsPlayedToTheWinnerAndLeavesNoIdleAndTheCliffSensorOn) {
    Begin(1);
    while (game && !game->ResultsViewReached()) {
        if (In<CubePounceStateResetPoint>())
            WaitForPounceOrFake();
        Step();
    }
    ASSERT_TRUE(game);
    EXPECT_EQ(game->TumboRoundsWon(), 2);
    EXPECT_TRUE(GameScreen().Shows("HideQuitButton"));
    EXPECT_THAT(shown, ::testing::IsSupersetOf({"HideTumbo", "HidePlayer"}));
    const QStringList winner = GameScreen().calls.filter("WinnerSlide: robot");
    ASSERT_EQ(winner.size(), 1);
    EXPECT_TRUE(winner.front().endsWith("Score: You 0 – Tumbo 2")) << winner.front().toStdString();
    GameScreen().ConfirmQuit();
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    Step(3);

    std::map<std::string, int> idles;
    for (const auto& push : Sent<PushIdleAnimation>())
        ++idles[push.lockName()];
    for (const auto& remove : Sent<RemoveIdleAnimation>())
        idles[remove.lockName()] = 0;
    for (const auto& [lock, held] : idles)
        EXPECT_EQ(held, 0) << lock;
    EXPECT_TRUE(idles.contains("app_cube_pounce_satte_reset_point"));
    EXPECT_TRUE(idles.contains("app_cube_pounce_idle"));
    ASSERT_FALSE(Sent<EnableCliffSensor>().empty());
    EXPECT_TRUE(Sent<EnableCliffSensor>().back().enable());
}

// The robot takes the first round, the person the second, the robot the third: the end card counts rounds, as the
// stars do, and not the last round's points.
TEST_F(CubePounce, TheEndCardCountsTheRoundsThatEachSideWon) {
    Begin(1);
    const std::vector<bool> personWinsPoint{false, false, true, true, false, false};
    for (const bool personWins : personWinsPoint) {
        ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStateResetPoint>(); }, 20));
        WaitForPounceOrFake();
        ASSERT_TRUE(In<CubePounceStateAttempt>());
        if (personWins)
            PlaceCube(kFarAway);
        ASSERT_TRUE(PointScored());
    }
    ASSERT_TRUE(WaitUntil([this] { return game && game->ResultsViewReached(); }, 20));
    EXPECT_EQ(game->HumanRoundsWon(), 1);
    EXPECT_EQ(game->TumboRoundsWon(), 2);
    const QStringList winner = GameScreen().calls.filter("WinnerSlide: robot");
    ASSERT_EQ(winner.size(), 1);
    EXPECT_TRUE(winner.front().endsWith("Score: You 1 – Tumbo 2")) << winner.front().toStdString();
}

// Nobody touches the cube again: the robot takes two points in a row from it, and the game ends saying why rather than
// playing itself to its end while the child is away.
TEST_F(CubePounce, ACubeThatNobodyTouchesEndsTheGameAsNobodyPlayingIt) {
    Begin(1);
    PlaceCube(kInPounceZone);
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "game_timeout_alert"; }, 60));
    // The first round's two points, the second taken from a cube left alone, and the next one stops the game.
    EXPECT_EQ(game->TumboRoundsWon(), 1);
    EXPECT_EQ(game->TumboScore(), 0);
    EXPECT_FALSE(game->ResultsViewReached());
    Tap("okay_button");
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
}

// The robot sees the cube move only while it is in view. A cube pulled out of view to win a round and put back where
// it lay has been played with all the same: the point taken from it next starts no count of points left alone.
TEST_F(CubePounce, ACubePulledOutOfViewAndPutBackCountsAsTouched) {
    Begin(1);
    // The other cubes lie behind the robot, so that round three's set-up can only find the game's.
    for (int other = 1; other <= 3; ++other) {
        const TablePose behind = Standin::Ahead(engine.ReadWorld().pose, -120);
        if (other != cube)
            engine.MoveCube(other, behind.x, behind.y + float(other - 2) * 60);
    }
    // The first round to the robot, the cube pushed up for each point; the second to the child, who pulls it away.
    for (int point = 0; point < 2; ++point) {
        WaitForPounceOrFake();
        ASSERT_TRUE(PointScored());
    }
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStateResetPoint>() && game->TumboRoundsWon() == 1; }, 20));
    WaitForPounceOrFake();
    PlaceCube(kFarAway);
    ASSERT_TRUE(PointScored());
    PlaceCube(kInPounceZone);
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStatePause>(); }, 30));
    ASSERT_TRUE(WaitUntil([this] { return !In<CubePounceStatePause>(); }, 5));
    PlaceCube(-150);
    ASSERT_TRUE(PointScored());
    ASSERT_EQ(game->HumanRoundsWon(), 1);

    // Round three asks for the cube, which is put back where it lay; the child then leaves two pounces alone.
    ASSERT_TRUE(WaitUntil([this] { return In<InitialCubesState>(); }, 20));
    PlaceCube(kInPounceZone);
    ASSERT_TRUE(WaitUntil([this] { return !game->CubeIdsForGame.empty(); }, 20));
    Step(2);
    GameScreen().TapContinue();
    ASSERT_TRUE(WaitUntil([this] { return game->ResultsViewReached() || TopModalName() == "game_timeout_alert"; }, 60));
    EXPECT_NE(TopModalName(), "game_timeout_alert");
    EXPECT_EQ(game->TumboRoundsWon(), 2);
    EXPECT_EQ(game->HumanRoundsWon(), 1);
}

// A cube against a corner of the lift, out of the robot's view, stops its creep. The robot does not try again and
// again; the child is told what is in the way, and the game goes on as soon as the cube is taken away.
TEST_F(CubePounce, ACubeThatStopsTheRobotIsToldAndTakingItAwayLetsTheGameGoOn) {
    Begin(1);
    const auto hints = [this] { return shown.filter("InfoSlide: cubePounce.hint"); };
    const int other = cube % 3 + 1;
    TablePose corner = Standin::Ahead(engine.ReadWorld().pose, Standin::kLiftFront + Standin::kCubeSize / 2);
    corner = Standin::Ahead({corner.x, corner.y, corner.angle + std::numbers::pi_v<float> / 2}, 56);
    engine.MoveCube(other, corner.x, corner.y);
    PlaceCube(kInPlayOutsideZone);
    ASSERT_TRUE(WaitUntil([&] { return !hints().isEmpty() && hints().last().contains("InTheWay"); }, 30));
    EXPECT_EQ(hints().last(), "InfoSlide: cubePounce.hint.somethingInTheWay");
    ClearSent();
    Wait(CubePounceStateResetPoint::kHintDelay_s + 2);
    EXPECT_TRUE(Queued<DriveStraight>().empty());
    EXPECT_EQ(hints().last(), "InfoSlide: cubePounce.hint.somethingInTheWay");

    engine.MoveCube(other, -200, 200);
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStatePause>(); }, 30));
    EXPECT_EQ(shown.last(), "HideInfoSlide");
}

TEST_F(CubePounce, MovingTheCubeDuringAFakeLosesThePointOnlyWhenItKeepsMoving) {
    Begin(0);
    WaitForPounceOrFake();
    ASSERT_TRUE(In<CubePounceStateFakeOut>());
    EXPECT_TRUE(game->CurrentlyInFakeoutState);
    // A nudge stops at once: the fake goes on, and the robot waits again.
    PlaceCube(kInPounceZone - 2);
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStatePause>(); }, 5));
    EXPECT_EQ(game->TumboScore(), 0);

    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStateFakeOut>(); }, 5));
    engine.ShakeCube(cube);
    ASSERT_TRUE(PointScored());
    EXPECT_EQ(game->TumboScore(), 1);
    EXPECT_EQ(game->HumanScore(), 0);
}

TEST_F(CubePounce, EachFakeRaisesTheOddsOfAPounceUpToCertaintyAndAPointResetsThem) {
    Begin(0.3f, 0.2f);
    for (float expected : {0.5f, 0.7f, 0.9f, 1.0f, 1.0f}) {
        game->IncreasePounceChance();
        EXPECT_FLOAT_EQ(game->CurrentPounceChance(), expected);
    }
    game->Machine().SetNextState(std::make_shared<CubePounceStatePostPoint>(false));
    Step(2);
    EXPECT_FLOAT_EQ(game->CurrentPounceChance(), 0.3f);
}

TEST_F(CubePounce, TheRobotCreepsTowardsAStillCubeButNeverIntoThePounceZone) {
    Begin(1);
    PlaceCube(kInPlayOutsideZone);
    ClearSent();
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStatePause>(); }, 30));
    const std::vector<DriveStraight> creeps = Queued<DriveStraight>();
    ASSERT_FALSE(creeps.empty());
    for (const DriveStraight& creep : creeps) {
        EXPECT_GT(creep.dist_mm(), 0);
        EXPECT_FALSE(creep.shouldPlayAnimation());
    }
    const TablePose robot = engine.ReadWorld().pose;
    const TablePose cubeAt = engine.ReadWorld().cubes.at(cube - 1).pose;
    EXPECT_GE(Standin::Distance(robot, cubeAt), 40 + 10 - 1);
}

TEST_F(CubePounce, AWaitingRobotSaysWhereItNeedsTheCubeAndACubePulledAwayTooSoonIsSaidAtOnce) {
    Begin(1);
    const auto hints = [this] { return shown.filter("InfoSlide: cubePounce.hint"); };
    PlaceCube(kFarAway);
    Wait(CubePounceStateResetPoint::kHintDelay_s - 1);
    EXPECT_TRUE(hints().isEmpty());
    Wait(2);
    EXPECT_THAT(hints(), ::testing::ElementsAre("InfoSlide: cubePounce.hint.closer"));

    PlaceCube(-150);
    Wait(2);
    EXPECT_EQ(hints().last(), "InfoSlide: cubePounce.hint.showCube");

    PlaceCube(kInPounceZone);
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStatePause>(); }, 20));
    EXPECT_EQ(shown.last(), "HideInfoSlide");
    PlaceCube(kFarAway);
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStateResetPoint>(); }, 5));
    EXPECT_EQ(hints().last(), "InfoSlide: cubePounce.hint.pulledAway");
}

// Every cube lies dark or white while the game's is out of range, so only words tell the child which one to push.
TEST_F(CubePounce, AnotherCubePushedUpInPlaceOfTheGamesIsToldAtOnceWithTheGamesCube) {
    Begin(1);
    const auto hints = [this] { return shown.filter("InfoSlide: cubePounce.hint"); };
    PlaceCube(kFarAway);
    const int other = cube % 3 + 1;
    const TablePose ahead = Standin::Ahead(engine.ReadWorld().pose, kInPounceZone);
    engine.MoveCube(other, ahead.x, ahead.y);
    ASSERT_TRUE(WaitUntil([&] { return !hints().isEmpty(); }, 2));
    EXPECT_EQ(hints().last(), "InfoSlide: cubePounce.hint.otherCube " + QString::number(cube));
    EXPECT_FALSE(In<CubePounceStatePause>()) << "the robot waits to pounce on a cube that is not the game's";

    // The game's cube pushed up in its place: the words go, and the round goes on.
    engine.MoveCube(other, -200, 200);
    PlaceCube(kInPounceZone);
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStatePause>(); }, 20));
    EXPECT_EQ(shown.last(), "HideInfoSlide");
}

TEST_F(CubePounce, ACubeOutOfRangeMakesTheRobotStandDownAndAFailedGetReadyIsPlayedAgain) {
    engine.Fail("CubePounceGetReady");
    Begin(1);
    PlaceCube(kInPounceZone);
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStatePause>(); }, 20));
    EXPECT_GE(std::ranges::count(QueuedAnimations(), AnimationTrigger::CubePounceGetReady), 2);

    ClearSent();
    PlaceCube(kFarAway);
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStateResetPoint>(); }, 5));
    Step(10);
    EXPECT_EQ(std::ranges::count(QueuedAnimations(), AnimationTrigger::CubePounceGetUnready), 1);
}

TEST_F(CubePounce, ACubeLostWhileTheRobotWaitsEndsTheGameThroughItsAlertWithNoHandlerLeft) {
    Begin(1);
    PlaceCube(kInPounceZone);
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStatePause>(); }, 20));
    engine.RemoveCube(cube);
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "cube_lost_alert"; }, 10));
    EXPECT_TRUE(game->Machine().IsStopped());
    Tap("okay_button");
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    EXPECT_EQ(LightCube::OnMovedAction.Count(), 0);
    EXPECT_EQ(LightCube::OnStoppedAction.Count(), 0);
}

/// A quit from any state ends the game at once; the robot's late completions change nothing.
TEST_F(CubePounce, AQuitFromEveryStateEndsTheGameCleanly) {
    using Reach = std::function<void(CubePounce&)>;
    const std::vector<std::pair<const char*, Reach>> states{
        {"InitialCubesState", [](CubePounce& t) { t.Start(1); }},
        {"CubePounceStateResetPoint", [](CubePounce& t) { t.Begin(1); }},
        {"CubePounceStateCreep",
         [](CubePounce& t) {
             t.Begin(1);
             t.PlaceCube(kInPlayOutsideZone);
             EXPECT_TRUE(t.Until([&] { return t.In<CubePounceStateCreep>(); }, 30));
         }},
        {"CubePounceStatePause",
         [](CubePounce& t) {
             t.Begin(1);
             t.PlaceCube(kInPounceZone);
             EXPECT_TRUE(t.Until([&] { return t.In<CubePounceStatePause>(); }, 20));
         }},
        {"CubePounceStateAttempt",
         [](CubePounce& t) {
             t.Begin(1);
             t.WaitForPounceOrFake();
         }},
        {"CubePounceStateFakeOut",
         [](CubePounce& t) {
             t.Begin(0);
             t.WaitForPounceOrFake();
         }},
        {"CubePounceStatePostPoint",
         [](CubePounce& t) {
             t.Begin(1);
             t.WaitForPounceOrFake();
             EXPECT_TRUE(t.PointScored());
         }},
    };
    for (const auto& [name, reach] : states) {
        SCOPED_TRACE(name);
        reach(*this);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->Machine().GetCurrState()->Name(), name);
        GameScreen().ConfirmQuit();
        EXPECT_TRUE(game->Machine().IsStopped());
        ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
        Step(30);
        EXPECT_EQ(LightCube::OnMovedAction.Count(), 0);
        game = nullptr;
    }
}

/// The game on the shared minigame screen. One point wins the game.
class CubePounceGallery : public GameGallery<CubePounce> {
protected:
    void Picture(const QString& name) {
        Settle();
        Wait(1);
        CheckedScreenshot(ShotName("cubepounce", name));
    }
};

TEST_P(CubePounceGallery, ShowsThePushTheWaitThePointAndTheWinner) {
    game = Scene::Instantiate<CubePounceGame>(Bundled("minigame_data_prefabs", "KeepawayGame"));
    game->InitializeChallenge(Challenge(Record(1, 0, 1, 1)));
    WaitForStart();
    Picture("setup");
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("minigame.label.cubesFound.singular", {1})));
    Tap("cubes_are_ready_continue_button");
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStateHowToPlay>(); }, 10));
    Picture("how-to-play");
    Tap("how_to_play_continue_button");
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStateResetPoint>(); }, 10));
    cube = game->CubeIdsForGame.front();
    Picture("push");
    PlaceCube(kInPounceZone);
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStatePause>(); }, 20));
    Picture("wait");
    ASSERT_TRUE(PointScored());
    Picture("point");
    ASSERT_TRUE(WaitUntil([this] { return game->ResultsViewReached(); }, 20));
    Picture("winner");
}

INSTANTIATE_TEST_SUITE_P(Locales, CubePounceGallery, EveryLook(), LookName);

} // namespace
} // namespace Quor::Tumbo::Testing
