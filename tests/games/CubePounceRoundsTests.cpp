// Cube pounce's points: the pounce and its cue, the fakes and their odds, and the robot's creep.

#include "games/CubePounceTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

// Odds of 1 make each attempt a real pounce, so only the cube's place decides who scores.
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
    // The pounce has already begun here, and the cube must be gone before the catch for the point
    // to go to the person.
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
    // Forgets everything sent during the set-up, so that the animation and the single sound found
    // below belong to this pounce.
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
    // PointScored returns once the point's state is reached, so this spans the attempt from its
    // first sight to its verdict. It must take 1.0 to 1.6 seconds.
    const float cueToCatch = Time::Now() - cueAt;
    EXPECT_GE(cueToCatch, 1.0f);
    EXPECT_LE(cueToCatch, 1.6f) << "the robot still catches a cube that stays";
}

// Odds of 0 with no increment keep each attempt a fake, however many come before it.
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
    // Shaking keeps the cube moving, unlike the 2 mm nudge above, so this time the fake ends in a
    // point for the robot.
    engine.ShakeCube(cube);
    ASSERT_TRUE(PointScored());
    EXPECT_EQ(game->TumboScore(), 1);
    EXPECT_EQ(game->HumanScore(), 0);
}

// From 0.3 in steps of 0.2 the odds pass 0.5, 0.7 and 0.9; the next step would give 1.1 and is
// held at 1.0, where a further one leaves it.
TEST_F(CubePounce, EachFakeRaisesTheOddsOfAPounceUpToCertaintyAndAPointResetsThem) {
    Begin(0.3f, 0.2f);
    for (float expected : {0.5f, 0.7f, 0.9f, 1.0f, 1.0f}) {
        game->IncreasePounceChance();
        EXPECT_FLOAT_EQ(game->CurrentPounceChance(), expected);
    }
    // Entering the point's state directly is enough to bring back the base odds of 0.3, with no
    // pounce played.
    game->Machine().SetNextState(std::make_shared<CubePounceStatePostPoint>(false));
    Step(2);
    EXPECT_FLOAT_EQ(game->CurrentPounceChance(), 0.3f);
}

// The cube is placed once and not pushed again, so the robot can reach the pause only by closing
// the distance itself.
TEST_F(CubePounce, TheRobotCreepsTowardsAStillCubeButNeverIntoThePounceZone) {
    Begin(1);
    PlaceCube(kInPlayOutsideZone);
    ClearSent();
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStatePause>(); }, 30));
    const std::vector<DriveStraight> creeps = Queued<DriveStraight>();
    ASSERT_FALSE(creeps.empty());
    // Each creep must go forwards and without the drive's own animation.
    for (const DriveStraight& creep : creeps) {
        EXPECT_GT(creep.dist_mm(), 0);
        EXPECT_FALSE(creep.shouldPlayAnimation());
    }
    const TablePose robot = engine.ReadWorld().pose;
    // Cube ids start at 1 and the world's list at 0, hence the subtraction.
    const TablePose cubeAt = engine.ReadWorld().cubes.at(cube - 1).pose;
    // Measured between the two middles in the engine's world, the robot must stop no nearer than
    // 49 mm.
    EXPECT_GE(Standin::Distance(robot, cubeAt), 40 + 10 - 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing
