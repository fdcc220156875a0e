// How the engine's reports reach the robot's model.

#include "data/events/GameEventManager.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/NeedsReports.h"
#include "messages/reports/RobotStateReport.h"
#include "messages/reports/VisionReports.h"
#include "messages/reports/WorldReports.h"
#include "messages/shared/Accessories.h"
#include "platform/core/Time.h"
#include "robot/HubWorldBase.h"
#include "robot/Robot.h"
#include "robot/faces/Face.h"
#include "robot/faces/PetFace.h"
#include "robot/goals/RobotConditions.h"
#include "robot/world/LightCube.h"
#include "robot/world/WorldGeometry.h"
#include "support/robot/RobotTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;
using ::testing::Key;
using ::testing::Pair;

/// A robot that the engine knows nothing of, so that it hears only what the test delivers.
class RobotReports : public RobotTest {
protected:
    RobotReports() {
        // Leaves the request for the block pool unanswered, as a reply could add objects that the
        // test did not deliver. It comes before AddRobot so that it already holds while the robot
        // is added.
        engine.Swallow("GetBlockPoolMessage");
        Manager().AddRobot(1);
        robot = CurrentRobot();
    }

    // The factory ID follows from the object ID: object 2 gets 0xC02.
    void ConnectObject(int id, ObjectType type, bool isConnected = true) {
        Deliver(ObjectConnectionState(std::uint32_t(id), std::uint32_t(0xC00 + id), type, isConnected));
    }

    // The ID doubles as the object type, so it has to be the number of a light cube type. This
    // reports a sighting only; it does not connect the cube.
    void SeeCube(int id, std::uint32_t timestamp, QVector3D position = {}) {
        Deliver(RobotObservedObject(timestamp, ObjectFamily::LightCube, ObjectType(id), id, {},
                                    WorldGeometry::ToPose(position, {}), 0, true));
    }

    void SeeFace(int id, std::uint32_t timestamp) {
        RobotObservedFace face;
        face.SetFaceID(id);
        face.SetTimestamp(timestamp);
        Deliver(face);
    }

    // The mode tells what the image was searched for, which decides whose absence from it counts
    // as a miss.
    void ProcessImage(std::uint32_t timestamp, VisionMode mode) { Deliver(RobotProcessedImage(timestamp, {mode}, 0)); }

    // The origin names the frame in which the position is measured. Both object IDs are set to -1,
    // for none, so a test that wants a carried object sets its ID afterwards.
    static ExternalInterface::RobotState StateAt(QVector3D position, float heading = 0, std::uint32_t origin = 1) {
        ExternalInterface::RobotState state;
        state.SetPose(WorldGeometry::ToPose(position, WorldGeometry::Heading(heading), origin));
        state.SetCarryingObjectID(-1);
        state.SetHeadTrackingObjectID(-1);
        return state;
    }

    RobotPtr robot;
};

TEST_F(RobotReports, TheBodyIsUnknownUntilReportedAndAgainWhenCleared) {
    EXPECT_EQ(robot->HeadAngle(), kUnknownValue);
    // The cube has to be connected first, so that the carried ID in the state can be resolved to
    // an object.
    ConnectObject(1, ObjectType::Block_LIGHTCUBE1);

    auto state = StateAt({100, 50, 0}, WorldGeometry::kQuarterTurn);
    state.SetHeadAngle_rad(kMinHeadAngle / 2);
    state.SetLiftHeight_mm(62);
    state.SetAccel({0, 1, 1});
    state.SetBatteryVoltage(3.9f);
    state.SetStatus(std::uint32_t(RobotStatusFlag::IS_MOVING | RobotStatusFlag::IS_PATHING));
    state.SetCarryingObjectID(1);
    std::vector<ObjectPtr> carried;
    robot->OnCarryingObjectSet += {&owner, [&](const ObjectPtr& object) { carried.push_back(object); }};
    Deliver(state);
    // The same state again must not raise OnCarryingObjectSet a second time.
    Deliver(state);

    // Negative head angles are measured against the lowest one, so half of kMinHeadAngle gives
    // -0.5.
    EXPECT_FLOAT_EQ(robot->GetHeadAngleFactor(), -0.5f);
    EXPECT_FLOAT_EQ(robot->LiftHeightFactor(), 0.5f);
    // Equal acceleration along y and z means a tilt of 45 degrees.
    EXPECT_FLOAT_EQ(robot->RollAngle(), WorldGeometry::kQuarterTurn / 2);
    EXPECT_NEAR(robot->BatteryPercent(robot->BatteryVoltage()), 50, 0.01);
    EXPECT_NEAR(robot->Forward().y(), 1, 1e-5);
    EXPECT_NEAR(robot->Right().x(), 1, 1e-5);
    // The robot stands at y = 50 and faces along y, so a point at y = 80 is 30 mm straight ahead
    // of it.
    EXPECT_LT((robot->WorldToTumbo({100, 80, 0}) - QVector3D(30, 0, 0)).length(), 1e-3);
    EXPECT_TRUE(robot->Status(RobotStatusFlag::IS_MOVING));
    // A combination of flags holds only when all of them are set, and the robot is not falling.
    EXPECT_FALSE(robot->Status(RobotStatusFlag::IS_MOVING | RobotStatusFlag::IS_FALLING));

    // Fetched before ClearData, which empties the list of cubes and reports the carried object as
    // null.
    const ObjectPtr cube = Cube(1);
    robot->ClearData();
    EXPECT_THAT(carried, ElementsAre(cube, nullptr));
    EXPECT_EQ(robot->LiftHeight(), kUnknownValue);
    EXPECT_TRUE(robot->LightCubes().empty());
}

TEST_F(RobotReports, ItIsNearTheChargerWithinTenMillimetresOfTheSameFrame) {
    auto docked = StateAt({20, 0, 0});
    docked.SetStatus(std::uint32_t(RobotStatusFlag::IS_ON_CHARGER));
    Deliver(docked);
    // The charger is taken to be where the robot last reported standing on it, x = 20. At 29 the
    // distance is 9 and counts as near; at 30 it is exactly 10 and does not. The last state has
    // the same position in another frame, where the two cannot be compared.
    for (const auto& [x, origin, isNear] : {std::tuple{29.f, 1u, true}, {30.f, 1u, false}, {20.f, 2u, false}}) {
        Deliver(StateAt({x, 0, 0}, 0, origin));
        EXPECT_EQ(robot->IsOnOrVeryNearCharger(), isNear) << x;
    }
}

TEST_F(RobotReports, AMoodOfAnyLengthChangesOnlyTheEmotionsThatItHas) {
    // There are nine emotions, so the last three of these twelve values are ignored. The shorter
    // report after it replaces the first two and leaves the rest at 0.5.
    Deliver(MoodState(std::vector<float>(12, 0.5f)));
    Deliver(MoodState({0.1f, 0.4f}));
    EXPECT_THAT(robot->EmotionValues(), ElementsAre(0.1f, 0.4f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(RobotReports, ThePoolAddsEachCubeOnceAndOnlyOneCharger) {
    QStringList events;
    robot->OnLightCubeAdded += {&owner, [&] { events << "+cube"; }};
    robot->OnLightCubeRemoved += {&owner, [&] { events << "-cube"; }};
    robot->OnChargerAdded += {&owner, [&] { events << "+charger"; }};
    robot->OnChargerRemoved += {&owner, [&] { events << "-charger"; }};
    robot->OnNumBlocksConnectedChanged += {&owner, [&](int count) { events << QString::number(count); }};

    // The object starts with factory ID 0. The connection report that follows completes this
    // record instead of adding a second cube, so it can then be found by 0xC02.
    dynamic_cast<Robot&>(*robot).Objects().AddActiveObject(2, 0, ObjectType::Block_LIGHTCUBE2);
    ConnectObject(2, ObjectType::Block_LIGHTCUBE2);
    EXPECT_EQ(robot->GetActiveObjectWithFactoryID(0xC02), Cube(2));
    ConnectObject(5, ObjectType::Charger_Basic);
    ConnectObject(6, ObjectType::Charger_Basic);
    ConnectObject(5, ObjectType::Charger_Basic, false);
    ConnectObject(2, ObjectType::Block_LIGHTCUBE2, false);
    // Each of the five connection reports raises the count, even when it stays the same, and
    // chargers are not counted. Charger 6 is turned away because 5 is there, so it adds only the
    // third 1.
    EXPECT_EQ(events.join(' '), "+cube 1 +charger 1 1 -charger 1 -cube 0");
}

TEST_F(RobotReports, AnObjectLeavesTheViewAfterTwoImagesThatLookedForIt) {
    ConnectObject(1, ObjectType::Block_LIGHTCUBE1);
    SeeCube(1, 10);
    SeeCube(2, 10);
    // The record of where an object was seen is separate from the record of the connected cube.
    EXPECT_NE(robot->KnownObjects().at(1), Cube(1));
    EXPECT_NE(Cube(2), Cube(2)) << "one that is not connected gets a new record each time";

    // Only the image at 30 is a miss for cube 1. The one at 10 has the same timestamp as the
    // sighting, and the one at 20 looked for faces, not markers.
    ProcessImage(10, VisionMode::DetectingMarkers);
    ProcessImage(20, VisionMode::DetectingFaces);
    ProcessImage(30, VisionMode::DetectingMarkers);
    // Cube 2 was seen but never connected, so it appears among the objects and not among the light
    // cubes.
    EXPECT_THAT(robot->VisibleLightCubes(), ElementsAre(Key(1)));
    EXPECT_THAT(robot->VisibleObjects(), ElementsAre(Key(1), Key(2)));

    // Seeing cube 2 in the image at 40 clears its miss, while the same image is the second miss
    // for cube 1.
    SeeCube(2, 40);
    ProcessImage(40, VisionMode::DetectingMarkers);
    EXPECT_TRUE(robot->VisibleLightCubes().empty());
    EXPECT_THAT(robot->VisibleObjects(), ElementsAre(Key(2)));
}

TEST_F(RobotReports, TheClosestCubeIsOneWhosePoseIsKnown) {
    for (const int id : {1, 2, 3}) {
        ConnectObject(id, ObjectType(id));
        // The cubes stand 28, 56 and 84 mm away along x. Only the first is close enough to pick
        // up.
        SeeCube(id, 10, {28.f * float(id), 0, 22});
    }
    EXPECT_EQ(robot->GetClosestLightCube(), Cube(1));
    EXPECT_TRUE(robot->IsLightCubeInPickupRange(*Cube(1)));
    EXPECT_FALSE(robot->IsLightCubeInPickupRange(*Cube(2)));

    Deliver(RobotMarkedObjectPoseUnknown(1));
    // Cube 1 has lost its pose and cube 2 has moved since it was seen, so the farthest one wins.
    // The moved cube stays among the known objects, while the marked one is removed.
    Deliver(ObjectMoved(20, 2, {}, UpAxis::ZPositive));
    EXPECT_EQ(robot->GetClosestLightCube(), Cube(3));
    EXPECT_THAT(robot->KnownObjects(), ElementsAre(Key(2), Key(3)));
}

TEST_F(RobotReports, AReportOlderThanTheLastOfItsKindIsDropped) {
    log.ExpectError("Received old");
    ConnectObject(1, ObjectType::Block_LIGHTCUBE1);
    SeeCube(1, 50, {1, 0, 0});
    SeeCube(1, 49, {2, 0, 0});
    // A timestamp of 50 is accepted here after the sighting at 50, because only a smaller one is
    // old. The stop at 49 is then dropped, as starts and stops are judged together.
    Deliver(ObjectMoved(50, 1, {}, UpAxis::ZPositive));
    Deliver(ObjectStoppedMoving(49, 1));
    Deliver(ObjectUpAxisChanged(50, 1, UpAxis::XPositive));
    Deliver(ObjectUpAxisChanged(49, 1, UpAxis::YPositive));
    EXPECT_EQ(Cube(1)->WorldPosition().x(), 1);
    EXPECT_TRUE(Cube(1)->IsMoving());
    EXPECT_EQ(Cube(1)->UpAxis(), UpAxis::XPositive);

    // The image at 90 is a miss. The one at 80 is logged as old and not counted, but it resets the
    // clock, so 70 is accepted as the second miss. Had 80 become the new limit, 70 would be logged
    // as old too.
    for (const std::uint32_t timestamp : {90, 80, 70})
        ProcessImage(timestamp, VisionMode::DetectingMarkers);
    EXPECT_EQ(log.Count("Robot.FinishedProcessingImage.OldTimestamp"), 1) << "the clock starts over after an old one";
    EXPECT_EQ(Cube(1)->NumVisionFramesSinceLastSeen(), 2);
}

TEST_F(RobotReports, AFaceStaysListedOutOfViewAndAPetDoesNot) {
    QStringList events;
    robot->OnFaceAdded += {&owner, [&](const FacePtr& face) { events << QString("+%1").arg(face->ID()); }};
    robot->OnFaceRemoved += {&owner, [&](const FacePtr& face) { events << QString("-%1").arg(face->ID()); }};
    robot->OnPetFaceAdded += {&owner, [&] { events << "+pet"; }};
    robot->OnPetFaceRemoved += {&owner, [&] { events << "-pet"; }};
    SeeFace(7, 5);
    SeeFace(7, 10);
    SeeFace(8, 10);
    Deliver(RobotObservedPet(1, 10, 1, 1, {}, Vision::PetType::Cat));
    // Two images without them take the faces and the pet out of view, but only the pet is removed
    // from its list.
    for (const std::uint32_t timestamp : {20, 30})
        Deliver(RobotProcessedImage(timestamp, {VisionMode::DetectingFaces, VisionMode::DetectingPets}, 0));
    ASSERT_EQ(robot->Faces().size(), 2u);
    EXPECT_FALSE(robot->Faces()[0]->IsInFieldOfView());

    // The change of ID raises only the removal of 7. No "+9" is heard, and no face 9 is listed.
    Deliver(RobotChangedObservedFaceID(7, 9));
    Deliver(RobotDeletedFace(8));
    EXPECT_EQ(events.join(' '), "+7 +8 +pet -pet -7 -8");
    EXPECT_TRUE(robot->Faces().empty() && robot->PetFaces().empty());
}

TEST_F(RobotReports, TheAlbumKeepsWhenEachFaceWasEnrolledAndSeen) {
    std::vector<GameEvent> events;
    GameEventManager::Instance().OnGameEvent +=
        {&owner, [&](const GameEventWrapper& event) { events.push_back(event.GameEventEnum()); }};
    // The second and third numbers are ages in seconds, so the times kept are the load time less
    // 300 and less 60. The 900 affects neither.
    Deliver(Vision::LoadedKnownFace(900, 300, 60, 1, "Ada"));
    const float loadedAt = Time::Now();
    Deliver(FaceEnrollmentCompleted(FaceEnrollmentResult::Success, 2, "Ben"));
    Deliver(FaceEnrollmentCompleted(FaceEnrollmentResult::TimedOut, 3, "Cy"));
    // A first enrollment leaves both times at 0, and the one that timed out adds nobody.
    EXPECT_THAT(robot->EnrolledFacesLastEnrolledTime(), ElementsAre(Pair(1, loadedAt - 300), Pair(2, 0)));
    EXPECT_THAT(robot->EnrolledFacesLastSeenTime(), ElementsAre(Pair(1, loadedAt - 60), Pair(2, 0)));

    // Enrolling a known ID again changes the name, sets the enrollment time and counts as
    // OnReEnrollFace instead of a new person.
    Deliver(FaceEnrollmentCompleted(FaceEnrollmentResult::Success, 2, "Benny"));
    EXPECT_EQ(robot->EnrolledFacesLastEnrolledTime().at(2), Time::Now());
    SeeFace(1, 10);
    EXPECT_EQ(robot->EnrolledFacesLastSeenTime().at(1), Time::Now());
    log.ExpectError("already existing face ID: 1");
    // Loading an ID that is already there logs an error and keeps the first name.
    Deliver(Vision::LoadedKnownFace(0, 0, 0, 1, "Eve"));

    EXPECT_THAT(robot->EnrolledFaces(), ElementsAre(Pair(1, "Ada"), Pair(2, "Benny")));
    EXPECT_THAT(events, ElementsAre(GameEvent::OnMeetNewPerson, GameEvent::OnReEnrollFace));
    // Names of people must stay out of the log, also when an error is written. Looking for "Ben"
    // covers "Benny" as well.
    EXPECT_FALSE(log.Mentions("Ada") || log.Mentions("Ben"));
}

/// A hub in which a scripted trick always runs.
class TrickHub : public HubWorldBase {
public:
    // Makes this hub the one that HubWorldBase::Instance() returns, which is how the robot can
    // find out that a trick is running.
    void LoadHubWorld() override { BecomeInstance(); }
    void DestroyHubWorld() override { Destroy(this); }
    bool RunsScriptedTrick() const override { return true; }
    MOCK_METHOD(bool, CloseChallengeImmediately, (), (override));
    MOCK_METHOD(void, StartFreeplay, (), (override));
    MOCK_METHOD(void, StopFreeplay, (), (override));
    MOCK_METHOD(void, StartLoadNeedsHubView, (bool, NeedId), (override));
};

TEST_F(RobotReports, AScriptedTrickKeepsItsNameWhateverTheBehavior) {
    BehaviorTransition transition;
    transition.SetNewBehaviorID(BehaviorID::LiftLoadTest);
    transition.SetNewBehaviorDisplayKey("behavior");
    auto* hub = Scene::Create<TrickHub>();
    hub->LoadHubWorld();
    robot->SetCurrentBehaviorDisplayNameKey("trick");
    Deliver(transition);
    // The behavior ID follows the report even while the name is held back.
    EXPECT_EQ(robot->CurrentBehaviorID(), BehaviorID::LiftLoadTest);
    EXPECT_EQ(robot->CurrentBehaviorDisplayNameKey(), "trick");

    hub->DestroyHubWorld();
    EXPECT_FALSE(HubWorldBase::Instance());
    Deliver(transition);
    EXPECT_EQ(robot->CurrentBehaviorDisplayNameKey(), "behavior");
}

TEST_F(RobotReports, GoalConditionsReadMoodAndFaces) {
    // The conditions must be registered before the JSON is read, as its "$type" entries are
    // resolved to them.
    RegisterRobotConditions();
    const auto conditions = FromJsonText<std::vector<std::shared_ptr<GoalCondition>>>(R"([
        {"$type": "Quor.Tumbo.CurrentMoodCondition, Assembly-Script", "Mood": "Sad",
         "UseMinMood": true, "MinMood": 0.2, "UseMaxMood": true, "MaxMood": 0.6},
        {"$type": "Quor.Tumbo.CurrentEnrolledFacesCondition, Assembly-Script", "TargetFaces": 1, "compareType": "LESS"}
    ])");
    const auto met = [&] {
        return std::pair(conditions[0]->ConditionMet(nullptr), conditions[1]->ConditionMet(nullptr));
    };

    // Sad is the second value. At 0.8 it lies above the maximum of 0.6, and the next report swaps
    // the numbers to bring it inside the range from 0.2 to 0.6. Reading the first value by mistake
    // would reverse both results.
    Deliver(MoodState({0.4f, 0.8f}));
    EXPECT_THAT(met(), Pair(false, true));
    Deliver(MoodState({0.8f, 0.4f}));
    Deliver(Vision::LoadedKnownFace(0, 0, 0, 1, "Ada"));
    EXPECT_THAT(met(), Pair(true, false));
    // Without a robot the mood condition is not met, and the number of enrolled faces counts as
    // below 1.
    Deliver(RobotDisconnected{});
    EXPECT_THAT(met(), Pair(false, true));
}

} // namespace
} // namespace Quor::Tumbo::Testing
