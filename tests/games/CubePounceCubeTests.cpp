// Cube pounce's cube: touched or not, in the robot's way, where the robot needs it, another in its place, or out of
// range.

#include "games/CubePounceTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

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

} // namespace
} // namespace Quor::Tumbo::Testing
