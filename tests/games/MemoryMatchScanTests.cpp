// Memory match's cube row: the scan that finds the three cubes, the layouts that it refuses, and the row as the
// child sees it.

#include "games/MemoryMatchTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

TEST_F(MemoryMatch, CubesTooCloseOrStackedShowTheLayoutErrorAndSpacedOutTheyPass) {
    // Three cubes in view with a fault are an error at once; fewer are found by the sweep.
    const auto reachError = [this] {
        EXPECT_TRUE(WaitUntil([this] { return InPhase(Phase::Error) || InPhase(Phase::WaitForContinue); }, 20));
        if (InPhase(Phase::WaitForContinue)) {
            EXPECT_TRUE(WaitUntil([this] { return GameScreen().continueEnabled; }, 10));
            GameScreen().TapContinue();
        }
        return WaitUntil([this] { return InPhase(Phase::Error); }, 30);
    };
    Start();
    PlaceRow(40);
    ASSERT_TRUE(reachError());
    EXPECT_TRUE(shown.contains("ErrorSlide"));
    EXPECT_TRUE(GameScreen().continueEnabled);
    EXPECT_EQ(Scan()->SetupStateOf(2), Setup::TooClose);

    // Continue starts the set-up over; a cube on another is no better.
    PlaceRow(90, true);
    Wait(1);
    GameScreen().TapContinue();
    ASSERT_TRUE(reachError());
    EXPECT_EQ(Scan()->SetupStateOf(3), Setup::TooClose);

    shown.clear();
    PlaceRow(90);
    Wait(1);
    GameScreen().TapContinue();
    PassScan();
    EXPECT_FALSE(shown.contains("ErrorSlide"));
    // From the robot's right to its left, whichever order the cubes were seen in.
    EXPECT_EQ(game->CubeIdsForGame, (std::vector<int>{1, 2, 3}));
}

TEST_F(MemoryMatch, TheSweepGivesUpAfterItsTimeWhenTheThirdCubeIsNeverSeen) {
    engine.RemoveCube(1);
    Start();
    PlaceRow(90);
    ASSERT_TRUE(WaitUntil([this] { return InPhase(Phase::WaitForContinue) && GameScreen().continueEnabled; }, 20))
        << Describe("");
    GameScreen().TapContinue();
    ASSERT_TRUE(WaitUntil([this] { return InPhase(Phase::ScanRight); }, 5));
    EXPECT_TRUE(shown.contains("Picture: 18"));
    EXPECT_FALSE(WaitUntil([this] { return InPhase(Phase::NoCubesSeen); }, 25));
    ASSERT_TRUE(WaitUntil([this] { return InPhase(Phase::NoCubesSeen) || InPhase(Phase::WaitForContinue); }, 10));
    EXPECT_EQ(shown.filter("Picture: 0").size(), 1);
}

// The child sits at the table's near edge: with the robot facing the child, the robot's right is the child's left.
TEST_F(MemoryMatch, TheRowStandsAsTheChildSeesTheTableAndRestsWhenTheChildsTurnBegins) {
    engine.PutOnTable(0, 0);
    Step(2);
    GameBase::CurrentRobot()->TurnInPlace(-std::numbers::pi_v<float> / 2, 3, 10);
    Wait(2);
    Begin();
    const Standin::World world = engine.ReadWorld();
    std::vector<int> fromTheLeft{0, 1, 2};
    std::ranges::sort(fromTheLeft, {}, [&](int place) { return world.Cube(game->CubeIdsForGame[place]).pose.x; });
    EXPECT_EQ(fromTheLeft, (std::vector<int>{0, 1, 2})) << "the robot faces the child";
    EXPECT_EQ(screen->row, fromTheLeft);
    EXPECT_EQ(screen->waitingRow, fromTheLeft) << "the slide before the turns draws the same row";

    PlayPattern();
    EXPECT_EQ(screen->raisedPlace, -1) << "no cube stands out as the child's turn begins";
}

TEST_F(MemoryMatch, ARowThatRunsAwayFromTheChildKeepsTheRobotsOrderWhateverItsSmallSway) {
    // The robot faces along the table's near edge, so the row runs from the child into the table. Put down by hand,
    // its cubes stand a millimetre or two off the line, which says nothing of left and right.
    engine.PutOnTable(0, 0);
    Step(2);
    Start(Record());
    PlaceRow(90);
    for (const auto& [cube, sway] : {std::pair{1, 1.5f}, std::pair{2, -2.0f}, std::pair{3, 0.5f}}) {
        const Standin::TablePose at = engine.ReadWorld().Cube(cube).pose;
        engine.MoveCube(cube, at.x + sway, at.y);
    }
    PassScan();
    Step(2);
    GameScreen().TapContinue();
    ASSERT_TRUE(WaitUntil([this] { return In<WaitForNextRoundMemoryMatchState>(); }, 30));
    EXPECT_EQ(screen->row, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(screen->waitingRow, screen->row);
}

TEST_F(MemoryMatch, ARowWithOneCubeTooNearItsNeighbourIsAnError) {
    struct Row {
        float left, right; ///< of the middle cube
        bool ready;
    };
    for (const Row& row : {Row{59, 59, false}, Row{60, 60, true}, Row{90, 40, false}}) {
        SCOPED_TRACE(row.left);
        Start();
        const TablePose robot = engine.ReadWorld().pose;
        const TablePose ahead = Standin::Ahead(robot, 150);
        for (const auto& [cube, side] : {std::pair{1, -row.right}, {2, 0.0f}, {3, row.left}})
            engine.MoveCube(cube, ahead.x - side * std::sin(robot.angle), ahead.y + side * std::cos(robot.angle));
        if (row.ready) {
            PassScan();
        } else {
            ASSERT_TRUE(WaitUntil([this] { return InPhase(Phase::Error); }, 20));
            EXPECT_EQ(Scan()->SetupStateOf(2), Setup::TooClose);
        }
        GameScreen().ConfirmQuit();
        ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
        // Behind the robot, so that the next game does not see the old row.
        const TablePose behind = Standin::Ahead(engine.ReadWorld().pose, -150);
        for (int cube = 1; cube <= 3; ++cube)
            engine.MoveCube(cube, behind.x + float(cube - 2) * 60, behind.y);
        Wait(1);
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
