// The stand-in robot among its cubes: it drives past, round and up to them, carries and stacks them, looks for
// them, and lights them.

#include "standin/StandinRobotTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace testing;

// A cube stops the robot where its front meets it, and one against its flank or its lift lets it drive on. The table
// says why the robot stopped.
TEST_F(StandinRobot, DrivesPastACubeAtItsSideButNotThroughOneAhead) {
    struct Case {
        const char* where;
        float ahead_mm, side_mm;
        ActionResult result;
    };
    const Case cases[] = {
        {"ahead", 100, 0, ActionResult::MOTOR_STOPPED_MAKING_PROGRESS},
        {"against its flank", 6, 61, kDone},
        {"off to the side", 100, 80, kDone},
    };
    uint32_t tag = 0;
    for (const Case& place : cases) {
        SCOPED_TRACE(place.where);
        engine->PutOnTable(0, 0);
        const Standin::TablePose robot = engine->ReadWorld().pose;
        const Standin::TablePose behind = Standin::Ahead(robot, -180);
        for (const int cube : {1, 3})
            engine->MoveCube(cube, behind.x, behind.y + 60.0f * float(cube - 2));
        const Standin::TablePose ahead = Standin::Ahead(robot, place.ahead_mm);
        engine->MoveCube(2, ahead.x - place.side_mm * std::sin(robot.angle),
                         ahead.y + place.side_mm * std::cos(robot.angle));
        Run(1);
        Completed();
        Queue(++tag, DriveStraight(100, 100, true));
        bool isToldInTheWay = false;
        for (int tenth = 0; tenth < 30; ++tenth) {
            Run(0.1);
            isToldInTheWay = isToldInTheWay || engine->ReadWorld().caption == Standin::Caption::InTheWay;
        }
        EXPECT_EQ(Completed(), (Completions{{tag, place.result}}));
        EXPECT_EQ(isToldInTheWay, place.result != kDone);
        EXPECT_NE(engine->ReadWorld().caption, Standin::Caption::InTheWay) << "only for a while";
    }
}

// The robot takes a cube off a stack and puts it back, or lifts the stack by its lower cube, drives and puts it down:
// the cubes stay stacked, no two ever take up the same room, not even while the lift goes down, and what rides on the
// lift is out of the camera's view and out of the robot's way.
TEST_F(StandinRobot, CubesOnTheLiftAndOnEachOtherNeverShareTheirRoom) {
    struct Case {
        int lifted;
        ActionResult drivingOn; ///< 30 mm ahead, with the lifted cube
    };
    const Case cases[] = {{2, ActionResult::MOTOR_STOPPED_MAKING_PROGRESS}, {3, kDone}};
    for (const auto& [lifted, drivingOn] : cases) {
        SCOPED_TRACE("lifting cube " + std::to_string(lifted));
        engine->PutOnTable(0, 0);
        const Standin::TablePose ahead =
            Standin::Ahead(engine->ReadWorld().pose, Standin::kLiftFront + Standin::kCubeSize / 2);
        engine->MoveCube(1, -200, 200);
        engine->MoveCube(3, ahead.x, ahead.y);
        engine->MoveCube(2, ahead.x, ahead.y);
        Run(1);
        ASSERT_EQ(engine->ReadWorld().Cube(2).height, Standin::kCubeSize) << "stacked";
        Take<RobotObservedObject>();
        PickupObject pickup;
        pickup.SetObjectID(lifted);
        Queue(1, pickup);
        Queue(2, DriveStraight(100, 30, false));
        Queue(3, PlaceObjectOnGroundHere());
        float closest = Standin::kCubeSize;
        int seenOnTheLift = 0;
        for (int frame = 0; frame < 30 * 8; ++frame) {
            Run(1.0 / 30);
            const Standin::World world = engine->ReadWorld();
            if (Standin::Distance(world.Cube(2).pose, world.Cube(3).pose) < Standin::kCubeSize - 1)
                closest = std::min(closest, std::abs(world.Cube(2).height - world.Cube(3).height));
            for (const RobotObservedObject& seen : Take<RobotObservedObject>())
                seenOnTheLift += world.carriedCube != 0 && seen.objectID() == 2;
        }
        EXPECT_EQ(Completed(), (Completions{{1, kDone}, {2, drivingOn}, {3, kDone}}));
        EXPECT_EQ(seenOnTheLift, 0);
        EXPECT_EQ(closest, Standin::kCubeSize) << "the cubes went into each other";
        const Standin::World world = engine->ReadWorld();
        EXPECT_LT(Standin::Distance(world.Cube(2).pose, world.Cube(3).pose), 1);
        EXPECT_EQ(world.Cube(2).height - world.Cube(3).height, Standin::kCubeSize) << "cube 2 on cube 3";
    }
}

// As the robot's planner does, it drives round a cube that stands in its way to another, wherever that one is.
TEST_F(StandinRobot, DrivesRoundACubeInItsWayToTheCubeThatItWants) {
    struct Case {
        const char* where;
        float inTheWayAhead_mm, inTheWaySide_mm;
        float wantedAhead_mm, wantedSide_mm;
    };
    const Case cases[] = {
        {"a cube half across its way", 92, 41, 160, 0},
        {"a cube against its lift, the one it wants beside it", 64, 0, 0, 170},
        {"a cube against its lift, the one it wants beyond it", 64, 0, 250, 0},
    };
    uint32_t tag = 0;
    for (const Case& place : cases) {
        SCOPED_TRACE(place.where);
        engine->PutOnTable(0, 0);
        const Standin::TablePose robot = engine->ReadWorld().pose;
        const auto put = [&](int cube, float ahead_mm, float side_mm) {
            const Standin::TablePose ahead = Standin::Ahead(robot, ahead_mm);
            engine->MoveCube(cube, ahead.x - side_mm * std::sin(robot.angle),
                             ahead.y + side_mm * std::cos(robot.angle));
        };
        put(2, -200, 0);
        put(3, place.inTheWayAhead_mm, place.inTheWaySide_mm);
        put(1, place.wantedAhead_mm, place.wantedSide_mm);
        Run(1);
        Completed();
        GotoObject go;
        go.SetObjectID(1);
        go.SetDistanceFromObjectOrigin_mm(120);
        Queue(++tag, go);
        Run(8);
        EXPECT_EQ(Completed(), (Completions{{tag, kDone}}));
        const Standin::World world = engine->ReadWorld();
        EXPECT_NEAR(Standin::Distance(world.pose, world.Cube(1).pose), 120, 1);
        EXPECT_NEAR(Standin::Bearing(world.pose, world.Cube(1).pose), 0, 0.01);
    }
}

// A search ends as the robot's does: found where the cube is, not found where it has gone.
TEST_F(StandinRobot, ASearchForACubeAlwaysEndsFoundOrNot) {
    engine->RemoveCube(2);
    Run(1);
    Completed();
    for (const int cube : {1, 2})
        Queue(uint32_t(cube), SearchForNearbyObject(cube, -20, 100, -0.087f));
    Run(5);
    EXPECT_EQ(Completed(), (Completions{{1, kDone}, {2, ActionResult::BAD_OBJECT}}));
}

TEST_F(StandinRobot, CubesSwapResetAndGoAway) {
    EXPECT_THAT(CubeChanges(), ElementsAre(1, 2, 3));
    Send(SendAvailableObjects(true));
    EXPECT_THAT(FieldOf(&ObjectAvailable::factory_id), ElementsAre(Standin::kCubeFactoryIds[3]));

    Send(DisconnectFromSpecificCube(Standin::kCubeFactoryIds[0], ObjectType::Block_LIGHTCUBE1));
    Run(3);
    EXPECT_THAT(CubeChanges(), ElementsAre(-1));
    EXPECT_THAT(FieldOf(&ObjectAvailable::factory_id), Contains(Standin::kCubeFactoryIds[0]));
    Send(ConnectToSpecificCube(Standin::kCubeFactoryIds[3], ObjectType::Block_LIGHTCUBE1));
    Run(1);
    EXPECT_THAT(CubeChanges(), ElementsAre(4));

    engine->RemoveCube(2);
    Send(BlockPoolResetMessage());
    Run(1);
    engine->ReturnCube(2);
    Pull();
    EXPECT_THAT(CubeChanges(), ElementsAre(-2, -3, -4, 1, 3, 2));
}

TEST_F(StandinRobot, CubeLightsBlinkAsTheAppSetsThem) {
    constexpr uint32_t kRed = 0xFF0000FF;
    SetAllActiveObjectLEDs lights;
    lights.SetObjectID(2);
    lights.onColor()[1] = kRed;
    lights.onPeriod_ms()[1] = lights.offPeriod_ms()[1] = 500;
    Send(lights);
    EXPECT_THAT(engine->ReadWorld().Cube(2).lights, ElementsAre(0, kRed, 0, 0));
    Run(0.6);
    EXPECT_THAT(engine->ReadWorld().Cube(2).lights, ElementsAre(0, 0, 0, 0));
}

} // namespace
} // namespace Quor::Tumbo::Testing
