#include "games/cubepounce/CubePounceGame.h"
#include "games/cubepounce/CubePounceStates.h"
#include "standin/engine/robot/Geometry.h"
#include "support/app/GameJourney.h"

namespace Quor::Tumbo::Testing {
namespace {

class CubePounceJourney : public GameInEveryLanguage<CubePounceGame> {
protected:
    /// Drags the game's cube until its middle lies that far straight ahead of the robot.
    void DragCubeAhead(float distance_mm, double seconds = 0.5) {
        const int cube = Game()->CubeIdsForGame.front();
        const Standin::World world = engine.ReadWorld();
        const Standin::TablePose to = Standin::Ahead(world.pose, distance_mm);
        if (Standin::Distance(world.Cube(cube).pose, to) < 5)
            return;
        PutCube(cube, OnPanel(to.x, to.y), seconds);
    }

    /// Pushes the game's cube aside across the robot's way, as a hand that takes it up to push it again does; a shorter
    /// drag on the table would be a tap.
    void NudgeCube(float leftward_mm) {
        const int cube = Game()->CubeIdsForGame.front();
        const Standin::World world = engine.ReadWorld();
        const Standin::TablePose at = world.Cube(cube).pose;
        const Standin::TablePose to =
            Standin::Ahead({at.x, at.y, world.pose.angle + std::numbers::pi_v<float> / 2}, leftward_mm);
        PutCube(cube, OnPanel(to.x, to.y), 0.3);
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, CubePounceJourney, kGameLanguages, GameLanguageName);

TEST_P(CubePounceJourney, APlayerPushesTheCubeLeavesItToThePounceThenPullsItAwayInTime) {
    options.showsTabletop = true;
    BeFreshInstall();
    BeReturningUser();
    ConnectToHub();
    Wait(8);
    OpenGameCard("KeepawayGame");
    Tap("spark_specific_game_button");
    WaitFor(
        "the game", [] { return Game() != nullptr; }, 30);
    WatchThePlay();
    Tap("cubes_are_ready_continue_button", 30);
    WaitFor("how to play", [] { return In<CubePounceStateHowToPlay>(); });
    Wait(1);
    GameStep("cube-pounce-how-to-play");
    Tap("how_to_play_continue_button");
    WaitFor("the first point", [] { return In<CubePounceStateResetPoint>(); });
    Wait(2);
    GameStep("cube-pounce-push");

    // Left under the pounce, the cube is the robot's.
    DragCubeAhead(68);
    WaitFor("the pounce", [] { return In<CubePounceStateAttempt>() || In<CubePounceStateFakeOut>(); });
    GameStep("cube-pounce-wait");
    WaitFor("a point", [] { return In<CubePounceStatePostPoint>(); });
    GameStep("cube-pounce-point");

    // Then the player plays on, taking the cube up again after every point and pulling it away at the first pounce.
    bool pulledAway = false;
    int points = 1;
    int nudged = 0;
    bool inPoint = true;
    for (int frame = 0; Game() && !Game()->ResultsViewReached(); ++frame) {
        if (frame > 30 * 600)
            Fail("The game did not end.");
        const bool nowInPoint = In<CubePounceStatePostPoint>();
        points += nowInPoint && !inPoint;
        inPoint = nowInPoint;
        if (In<CubePounceStateResetPoint>()) {
            if (nudged < points)
                NudgeCube((nudged = points) % 2 == 1 ? 40 : -40);
            DragCubeAhead(68);
        }
        if (In<CubePounceStateAttempt>() && !pulledAway) {
            DragCubeAhead(250, 0.2);
            pulledAway = true;
            WaitFor("the player's point", [] { return In<CubePounceStatePostPoint>(); });
            GameStep("cube-pounce-player-point");
        }
        Step();
    }
    ASSERT_TRUE(Game());
    EXPECT_GE(Game()->HumanScoreTotal(), 1);
    Wait(3);
    GameStep("cube-pounce-winner");
    EXPECT_TRUE(HidQuitButtonInOrder());
}

} // namespace
} // namespace Quor::Tumbo::Testing
