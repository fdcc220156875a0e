/*
 * Exercises the mock robot, which answers requests itself instead of passing them to the engine.
 * Poses and carried cubes change as soon as a method is called, while most results wait in a queue
 * until the test steps the clock far enough. Handlers made by Note collect those results in heard,
 * so one comparison checks which came, in what order and with what outcome.
 */
#include "robot/mock/MockRobot.h"

#include "messages/reports/ActivityReports.h"
#include "messages/reports/ProgressReports.h"
#include "platform/core/Time.h"
#include "robot/RobotEngineManager.h"
#include "robot/faces/Face.h"
#include "robot/world/CubeComparers.h"
#include "robot/world/WorldGeometry.h"
#include "support/robot/Cubes.h"
#include "support/robot/RobotTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using WorldGeometry::Heading;
using WorldGeometry::kQuarterTurn;

class MockRobotTest : public RobotTest {
protected:
    void SetUp() override {
        Manager().MockConnect();
        robot = CurrentRobot();
        // Casting to a reference throws if the current robot is of another type, so no test starts
        // with a null mock. The pointer owns nothing and is valid only while the robot lives.
        mock = &dynamic_cast<MockRobot&>(*robot);
    }

    /// Notes the name when it hears of success, and the name with "!" when it hears of failure.
    RobotCallback Note(const QString& name) {
        return {&owner, [this, name](bool success) { heard << (success ? name : name + '!'); }};
    }

    RobotPtr robot;
    MockRobot* mock = nullptr;
    QStringList heard;
};

TEST_F(MockRobotTest, ActionsSucceedAfterTheirTimeWithNoEngineTraffic) {
    const LightCubePtr cube = MakeCube(1, {100, 0, 22});
    mock->Facts().lightCubes[1] = cube;
    const RobotCallback done = Note("done");
    // Pairs the seconds that an action should take with the call that begins it.
    const std::pair<float, std::function<IdTag()>> actions[] = {
        {5, [&] { return robot->PickupObject(cube, true, false, false, 0, true, done); }},
        {2, [&] { return robot->GotoPose(1, 2, 3, false, false, done); }},
        {0.5f, [&] { return robot->PlaceObjectOnGroundHere(done); }},
        {3, [&] { return robot->RollObject(cube, true, false, true, false, done); }},
        {3, [&] { return robot->SearchForCube(1, done); }},
        {1, [&] { return robot->TurnTowardsLastFacePose(1, false, {}, {}, done); }},
        {0.1f, [&] { return robot->SetHeadAngle(1, done); }},
        {0.5f, [&] { return robot->SendAnimationTrigger({}, done); }},
    };
    // Lets connecting finish and then forgets its messages, so that the check of SentNames at the
    // end covers the actions alone.
    Step();
    ClearSent();
    for (const auto& [seconds, begin] : actions) {
        const float start = Time::Now();
        heard.clear();
        EXPECT_EQ(begin(), 0u);
        // A failure would be noted as "done!" and a second answer would lengthen the list, so this
        // passes only on exactly one success.
        ASSERT_TRUE(WaitUntil([&] { return heard == QStringList{"done"}; }));
        EXPECT_NEAR(Time::Now() - start, seconds, 0.04);
    }

    // These calls get no answer, even where they are given a handler. The wait of 6 seconds
    // outlasts the longest action above, which takes 5.
    heard.clear();
    robot->SayTextWithEvent("Hello", {}, SayTextIntent::Text, false, done);
    robot->WaitAction(1, done);
    robot->DriveOffChargerContacts(done);
    robot->RobotStartIdle();
    robot->SetAllBackpackBarLED(Color::Red());
    cube->SetLEDs(Color::Red());
    robot->TurnOffAllLights(true);
    Wait(6);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(SentNames(), IsEmpty());
}

TEST_F(MockRobotTest, CompletesLastFirstWhileHandlersCancelAndQueue) {
    const RobotCallback cancelled = Note("cancelled");
    mock->QueueCallback(0, Note("first"));
    mock->QueueCallback(0, cancelled);
    mock->QueueCallback(0, cancelled);
    // The queue runs from its end: "last", then this handler, then "first". One cancel removes
    // both queued copies of the handler. "new" is overdue from the start with its delay of -1, but
    // still waits for the next step, so a handler that queues another cannot keep a step from
    // ending.
    mock->QueueCallback(0, {&owner, [&] {
                                robot->CancelCallback(cancelled);
                                mock->QueueCallback(-1, Note("new"));
                            }});
    mock->QueueCallback(0, Note("last"));
    Step();
    EXPECT_EQ(heard.join(' '), "last first");
    Step();
    EXPECT_EQ(heard.join(' '), "last first new");

    heard.clear();
    mock->QueueCallback(0, cancelled);
    // "newest" has already run when everything is cancelled. The entry queued before this one is
    // dropped although its time has come.
    mock->QueueCallback(0, {&owner, [&] { robot->CancelAllCallbacks(); }});
    mock->QueueCallback(0, Note("newest"));
    Step(2);
    EXPECT_EQ(heard.join(' '), "newest");
}

TEST_F(MockRobotTest, AHandlerMayReplaceTheRobot) {
    mock->QueueCallback(0, {&owner, [this] { Manager().MockConnect(); }});
    // The test gives up its own reference, so that the manager's replacement can free the old
    // robot. That robot is still running its callbacks at that moment and has to last until they
    // return. Afterwards mock points to nothing usable.
    const std::weak_ptr old = std::exchange(robot, nullptr);
    Step(2);
    EXPECT_TRUE(old.expired());
}

TEST_F(MockRobotTest, CarriesAndStacksACube) {
    const LightCubePtr cube = MakeCube(1, {100, 0, 22});
    const LightCubePtr base = MakeCube(2, {0, 200, 22});
    // Both requests fail at once, without a step: the robot carries nothing to place, and there is
    // no cube to roll.
    robot->PlaceOnObject(*base, true, Note("empty"));
    robot->RollObject(nullptr, true, false, true, false, Note("missing"));
    EXPECT_EQ(heard.join(' '), "empty! missing!");

    // After the quarter turn the cube faces along y, so the robot lines up 28 mm behind it at
    // (100, -28, 0).
    MockLightCubeUtil::Rotate(*cube, Heading(kQuarterTurn));
    robot->AlignWithObject(cube, 0);
    EXPECT_TRUE(robot->IsLightCubeInPickupRange(*cube));
    robot->PickupObject(cube);
    EXPECT_EQ(robot->CarryingObjectID(), 1);
    EXPECT_THAT(robot->WorldPosition(), IsAt(100, -28, 0));
    EXPECT_THAT(cube->WorldPosition(), IsAt(100, 0, 75));

    robot->GotoPose(10, 20, 0);
    // A carried cube moves with the robot and stays 28 mm ahead: 10 + 28 = 38.
    EXPECT_THAT(cube->WorldPosition(), IsAt(38, 20, 0));
    robot->PlaceOnObject(*base);
    // The cube ends up 44 mm above the centre of the base, 22 + 44 = 66, and the robot stands 28
    // mm short of it.
    EXPECT_THAT(cube->WorldPosition(), IsAt(0, 200, 66));
    EXPECT_THAT(robot->WorldPosition(), IsAt(-28, 200, 0));
    EXPECT_EQ(robot->CarryingObject(), nullptr);
    EXPECT_EQ(robot->LiftHeight(), 0);
}

TEST_F(MockRobotTest, FacesWhatItTurnsTo) {
    // Each place is 100 mm away on the ground, the last one by 60, 80, 100. Seen from the robot
    // they must all be the same point straight ahead, with the same head angle of 45 degrees.
    for (const QVector3D place : {QVector3D(100, 0, 149), QVector3D(0, 100, 149), QVector3D(-60, -80, 149)}) {
        robot->TurnTowardsFace(Face(1, place.x(), place.y(), place.z()));
        EXPECT_THAT(robot->WorldToTumbo(place), IsAt(100, 0, 149));
        EXPECT_THAT(robot->Forward(), IsAt(place.x() / 100, place.y() / 100, 0));
        EXPECT_NEAR(robot->HeadAngle(), kQuarterTurn / 2, 0.001);
    }
    robot->TurnTowardsObject(MakeCube(3, {0, 50, 0}));
    EXPECT_THAT(robot->Right(), IsAt(1, 0, 0));
    EXPECT_NEAR(robot->PoseAngle(), kQuarterTurn, 0.001);
    EXPECT_EQ(robot->HeadTrackingObjectID(), 3);
}

TEST_F(MockRobotTest, AHeadInPlaceAnswersAtOnce) {
    robot->SetHeadAngle(0.5f, Note("moved"));
    robot->SetHeadAngle(0.5f);
    // The first call has already set the angle, though its own answer is still waiting in the
    // queue. A request for the angle that the head has is answered within the call, so only
    // "there" is heard.
    robot->SetHeadAngle(0.5f, Note("there"));
    EXPECT_EQ(heard.join(' '), "there");
    EXPECT_FLOAT_EQ(robot->GetHeadAngleFactor(), 0.5f);
}

TEST_F(MockRobotTest, NewPeopleDoNotReplaceThoseThatItKnows) {
    robot->OnEnrolledFaceRemoved += {&owner, [&](int, const QString& name) { heard << name; }};
    // An ID of 0 asks for a new person, who gets 4, the number after the known ones, and not the 2
    // that Bob gives up. An ID in use renames that person. Erasing the unknown 77 raises no event.
    robot->SetFaceToEnroll(0, "Dina");
    robot->SetFaceToEnroll(1, "Alicia");
    robot->UpdateEnrolledFaceByID(3, "Carol", "Caro");
    robot->EraseEnrolledFaceByID(2);
    robot->EraseEnrolledFaceByID(77);
    Wait(2.1);
    EXPECT_THAT(robot->EnrolledFaces(), ElementsAre(Pair(1, "Alicia"), Pair(3, "Caro"), Pair(4, "Dina")));
    EXPECT_EQ(heard.join(' '), "Bob");
    EXPECT_FALSE(log.Mentions("Dina"));
}

TEST_F(MockRobotTest, MakesUpTheAnswersToSparksAndUnlocks) {
    EngineLink* link = EngineLink::Find();
    // The made-up answers arrive through the engine link, so listeners hear them like real
    // reports.
    link->AddCallback<HardSparkStartedByEngine>({&owner, [&] { heard << "started"; }});
    link->AddCallback<HardSparkEndedByEngine>({&owner, [&] { heard << "ended"; }});
    link->AddCallback<RequestSetUnlockResult>({&owner, [&] { heard << "unlocked"; }});

    robot->RequestSetUnlock(UnlockId::RollCube, true);
    robot->DoRandomSpark();
    EXPECT_FALSE(robot->IsSparked());
    robot->EnableSparkUnlock(UnlockId::RollCube);
    EXPECT_TRUE(robot->IsSparked());
    Wait(9.9);
    EXPECT_EQ(heard.join(' '), "started unlocked");
    Wait(0.2);
    // Two ends are heard for one start, both between 9.9 and 10.1 seconds.
    EXPECT_EQ(heard.join(' '), "started unlocked ended ended");
}

TEST_F(MockRobotTest, AMadeUpObservationChangesOnlyWhatItNames) {
    const LightCubePtr cube = MakeCube(1, {100, 0, 0});
    MockLightCubeUtil::MakeActiveAndVisible(*cube);
    // The steps follow the world's axes: 100 + 5 + 5 = 110. If the second followed the cube,
    // already turned by 45 degrees, it would end near (108.5, 3.5).
    for (int i = 0; i < 2; ++i)
        MockLightCubeUtil::MoveAndRotate(*cube, {5, 0, 0}, Heading(kQuarterTurn / 2));
    EXPECT_THAT(cube->WorldPosition(), IsAt(110, 0, 0));
    EXPECT_NEAR(cube->YawDegrees(), 90, 0.01);
    EXPECT_EQ(cube->TopFaceNorthAngle(), 0);
    EXPECT_TRUE(cube->HasLights() && cube->IsInFieldOfView());
}

TEST_F(MockRobotTest, CubesSortFromItsRightToItsLeftAroundUnknownIds) {
    mock->SetRotation(Heading(kQuarterTurn));
    mock->Facts().lightCubes = {
        {1, MakeCube(1, {-50, 0, 0})}, {2, MakeCube(2, {50, 9, 0})}, {3, MakeCube(3, {0, 99, 0})}};
    const BlockToTumboPositionComparerByID comparer(robot);
    std::vector ids{1, 8, 3, 9, 2};
    comparer.Sort(ids);
    // Facing along y, the robot has positive x on its right, so the known cubes go 2, 3, 1. The
    // unknown 8 and 9 keep their places in the list.
    EXPECT_THAT(ids, ElementsAre(2, 8, 3, 9, 1));
    // An unknown ID equals every other, although 1 and 2 differ from each other. Such a comparison
    // is no valid order for a standard sort, so lists should go through the comparer's own Sort.
    EXPECT_EQ(comparer.Compare(1, 8), 0);
}

} // namespace
} // namespace Quor::Tumbo::Testing
