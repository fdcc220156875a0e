// Speed tap's cubes: the robot drives to its own and taps it, from a free side when another is in its way, and
// the person takes another; a game of three needs three.

#include "games/SpeedTapTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

TEST_F(SpeedTap, TheRobotDrivesToTheFirstCubeAndThePersonTakesAnyOther) {
    ToPersonsPick();
    EXPECT_EQ(Robot()->CubeID, game->CubeIdsForGame.front());
    EXPECT_EQ(Queued(AnimationTrigger::OnSpeedtapTumboConfirm), 1);
    Wait(1);
    EXPECT_TRUE(Screen::Shows("#speedTap.tapBlock"));

    engine.TapCube(Robot()->CubeID);
    Step(3);
    EXPECT_EQ(Person()->CubeID, -1) << "the robot's cube is taken";
    const int mine = FreeCube();
    engine.TapCube(mine);
    ASSERT_TRUE(Until([this] { return In<SpeedTapBeginRound>(); }));
    EXPECT_EQ(Person()->CubeID, mine);
    EXPECT_THAT(game->CubeIdsForGame, ::testing::ElementsAre(Robot()->CubeID, mine));
    Wait(1);
    EXPECT_TRUE(Screen::Shows("Round 1"));
}

TEST_F(SpeedTap, TheRobotRetriesEachStepFiveTimesThenTheGameEndsWithItsAlert) {
    struct Failure {
        const char* step;
        int tries;
    };
    for (const Failure failure :
         {Failure{"SearchForNearbyObject", 1}, Failure{"SpeedTapDrivingEnd", 6}, Failure{"AlignWithObject", 6}}) {
        SCOPED_TRACE(failure.step);
        engine.Fail(failure.step, 0, Standin::kAlways);
        ToPlayerChoice();
        ClearSent();
        Tap("btn_speedtap_single_player");
        ASSERT_TRUE(Until([] { return TopModalName() == "speed_tap_cube_lost_alert"; }, 60));
        EXPECT_TRUE(game->Machine().IsStopped());
        EXPECT_TRUE(Screen::Shows("#speedTap.driveToCubeFail.title"));
        if (std::string(failure.step) == "SpeedTapDrivingEnd") {
            EXPECT_EQ(Queued(AnimationTrigger::SpeedTapDrivingEnd), failure.tries);
        }
        Tap("okay_button");
        ASSERT_TRUE(Until([this] { return !game; }));
        engine.MendAll();
        Step(30);
    }
}

// The slide says what the robot does, as its bubble on the table does: first that it drives, then that it taps.
TEST_F(SpeedTap, TheWaitForTheRobotSaysWhenItTapsItsCube) {
    ToPlayerChoice();
    Tap("btn_speedtap_single_player");
    ASSERT_TRUE(Until([] { return Screen::Shows("#speedTap.waitForTumbo"); }));
    ASSERT_TRUE(Until([] { return Screen::Shows("#speedTap.tumboTaps"); }, 30));
    EXPECT_FALSE(Screen::Shows("#speedTap.waitForTumbo"));
}

TEST_F(SpeedTap, ARobotThatNeverReachesItsCubeEndsTheStartWithItsAlertInTime) {
    // A search that never answers would otherwise hold "driving to its cube" for good.
    engine.Swallow("SearchForNearbyObject", Standin::kAlways);
    ToPlayerChoice();
    Tap("btn_speedtap_single_player");
    ASSERT_TRUE(Until([] { return TopModalName() == "speed_tap_cube_lost_alert"; }, 60));
    EXPECT_TRUE(Screen::Shows("#speedTap.driveToCubeFail.description"));
    Tap("okay_button");
    ASSERT_TRUE(Until([this] { return !game; }));
}

// A cube that the robot cannot drive straight at, for another in the way, is reached from a side that is free, as
// the robot's planner chooses among the faces of a cube.
TEST_F(SpeedTap, TheRobotReachesItsCubeFromAFreeSideWhereAnotherStandsInItsWay) {
    struct Spot {
        float ahead, left; // in millimetres, from the robot's middle as it stands when it sets off
    };
    struct Layout {
        const char* name;
        Spot itsCube;
        std::vector<Spot> others;
    };
    const Layout layouts[] = {
        {"another just before it", {200, 0}, {{150, 0}}},
        {"another before it and to one side", {210, 0}, {{165, 25}}},
        {"the two others before it and beside it", {200, 40}, {{150, 40}, {200, -10}}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        // The child sets the robot down facing along the table, and the cubes before it.
        engine.PutOnTable(-120, 0);
        Step(2);
        GameBase::CurrentRobot()->GotoPose(-120, 0, 0);
        Wait(2);
        const Standin::TablePose robot = engine.ReadWorld().pose;
        const auto put = [&](int cube, Spot spot) {
            const Standin::TablePose ahead = Standin::Ahead(robot, spot.ahead);
            engine.MoveCube(cube, ahead.x - spot.left * std::sin(robot.angle),
                            ahead.y + spot.left * std::cos(robot.angle));
        };
        // In a row where the robot sees them, then as the layout has them once the game knows its cubes.
        for (int cube = 1; cube <= 3; ++cube)
            put(cube, {150, float(cube - 2) * 90});
        ToPlayerChoice();
        const int its = game->CubeIdsForGame.front();
        put(its, layout.itsCube);
        for (int cube = 1, other = 0; cube <= 3; ++cube) {
            if (cube != its)
                put(cube, other < int(layout.others.size()) ? layout.others[other++] : Spot{-150, 150});
        }
        Step(5);
        Tap("btn_speedtap_single_player");
        EXPECT_TRUE(Until([this] { return (Person() && Person()->HasGoal()) || !TopModalName().isEmpty(); }, 60));
        EXPECT_TRUE(Person() && Person()->HasGoal()) << "the robot gave up: " << TopModalName().toStdString();
        const Standin::World world = engine.ReadWorld();
        EXPECT_LT(Standin::Distance(world.pose, world.Cube(its).pose), 90) << "it stands at its cube";
        if (TopModalName() == "speed_tap_cube_lost_alert") {
            Tap("okay_button");
            ASSERT_TRUE(Until([this] { return !game; }));
        } else {
            QuitGame();
        }
    }
}

TEST_F(SpeedTap, TheAutomaticPlayerIsRefusedNoCubeWhenNoneIsLeft) {
    engine.RemoveCube(2);
    engine.RemoveCube(3);
    ToPlayerChoice();
    DebugConsoleData::Instance()
        .GetExistingLineUI(SpeedTapGame::kConsoleCategory, "StartAutomation")
        ->AppVarHandler("");
    ASSERT_TRUE(Until([this] { return Person() && Person()->HasGoal(); }, 60));
    Step(20);
    EXPECT_EQ(Person()->playerType, PlayerType::Automation);
    EXPECT_EQ(Person()->CubeID, -1);
    EXPECT_TRUE(In<SpeedTapCubeSelectionState>());
    EXPECT_EQ(std::ranges::count(game->CubeIdsForGame, -1), 0);
}

TEST_F(SpeedTap, AGameOfThreeOpensAfterAFinishedGameAndNeedsThreeCubes) {
    ToPlayerChoice();
    Tap("btn_speedtap_multi_player");
    ASSERT_TRUE(Until([] { return TopModalName() == "speedtap_mp_locked_alert"; }));
    Tap("text_close_button");
    Settle();
    QuitGame();

    DataPersistenceManager::Instance().Profile().HighScores.insert_or_assign("QuickTapGame0", 4);
    ToPlayerChoice();
    Tap("btn_speedtap_multi_player");
    ASSERT_TRUE(Until([this] { return In<SpeedTapCubeSelectionState>(); }));
    EXPECT_EQ(game->GetPlayerCount(), 3);
    EXPECT_FALSE(SkillSystem::Instance().LevelingEnabled());
    QuitGame();
    ToMissingCubeAlert();
    EXPECT_TRUE(In<SpeedTapSelectNumPlayersState>());
}

} // namespace
} // namespace Quor::Tumbo::Testing
