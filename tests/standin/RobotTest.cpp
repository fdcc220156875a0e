#include "standin/StandinEngineTest.h"

#include "messages/actions/ExpressionActions.h"
#include "messages/actions/MotionActions.h"
#include "messages/actions/ObjectActions.h"
#include "messages/actions/WaitingActions.h"
#include "messages/commands/ActionQueueCommands.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/CubePoolCommands.h"
#include "messages/commands/FaceCommands.h"
#include "messages/commands/ImageCommands.h"
#include "messages/commands/LightCommands.h"
#include "messages/reports/ActionReports.h"
#include "messages/reports/AnimationReports.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/CubeReports.h"
#include "messages/reports/RobotStateReport.h"
#include "messages/reports/VisionReports.h"
#include "messages/reports/WorldReports.h"
#include "messages/shared/Accessories.h"
#include "messages/shared/SensorData.h"
#include "messages/viz/VizCamera.h"
#include "platform/graphics/imaging/MinimizedJpeg.h"
#include "standin/engine/robot/Geometry.h"

#include <variant>

namespace Quor::Tumbo::Testing {
namespace {

using namespace testing;
using enum QueueActionPosition;

constexpr ActionResult kDone = ActionResult::SUCCESS;
constexpr ActionResult kCancelled = ActionResult::CANCELLED_WHILE_RUNNING;

class StandinRobot : public StandinEngineTest {
protected:
    using Completions = std::vector<std::pair<uint32_t, ActionResult>>;

    StandinRobot() { Connect(); }

    template <class Action>
    void Queue(uint32_t idTag, const Action& action, QueueActionPosition position = AT_END) {
        Send(QueueSingleAction(idTag, 0, position, RobotActionUnion(action)));
    }

    Completions Completed() {
        Completions completions;
        for (const RobotCompletedAction& action : Take<RobotCompletedAction>())
            completions.emplace_back(action.idTag(), action.result());
        return completions;
    }

    int cueCount = 0;

    /// The cubes that connected, by their numbers; those that disconnected are negative.
    std::vector<int> CubeChanges() {
        std::vector<int> changes;
        for (const ObjectConnectionState& change : Take<ObjectConnectionState>()) {
            if (change.object_type() != ObjectType::Charger_Basic)
                changes.push_back((change.factoryID() - Standin::kCubeFactoryIds[0] + 1) *
                                  (change.connected() ? 1 : -1));
        }
        return changes;
    }
};

TEST_F(StandinRobot, EveryQueuePositionCompletesEachActionOnce) {
    const std::pair<QueueActionPosition, Completions> cases[] = {
        {NOW, {{1, kCancelled}, {3, kDone}, {2, kDone}}},
        {NOW_AND_CLEAR_REMAINING, {{1, kCancelled}, {2, kCancelled}, {3, kDone}}},
        {NOW_AND_RESUME, {{3, kDone}, {1, kDone}, {2, kDone}}},
        {NEXT, {{1, kDone}, {3, kDone}, {2, kDone}}},
        {AT_END, {{1, kDone}, {2, kDone}, {3, kDone}}},
        {IN_PARALLEL, {{3, kDone}, {1, kDone}, {2, kDone}}},
    };
    for (const auto& [position, expected] : cases) {
        Queue(1, Wait(1));
        Queue(2, Wait(1));
        Queue(3, Wait(0.5), position);
        Run(3);
        EXPECT_EQ(Completed(), expected) << Plix::EnumName(position);
    }
}

TEST_F(StandinRobot, EndlessAndSwallowedActionsEndOnlyWhenCancelled) {
    engine->Swallow("Wait");
    engine->Fail("NeutralFace", ActionResult::TIMEOUT);
    Queue(1, PlayAnimationTrigger(0, AnimationTrigger::OnboardingIdle, true, false, false, false));
    Queue(2, Wait(0));
    Queue(3, PlayAnimationTrigger(1, AnimationTrigger::NeutralFace, true, false, false, false));
    Queue(4, PlayAnimationTrigger(1, AnimationTrigger::Count, true, false, false, false));
    Queue(5, Wait(100));
    Run(10);
    Send(CancelActionByIdTag(1));
    Run(10);
    Send(CancelActionByIdTag(2));
    Run(2);
    Send(CancelAction(RobotActionType::PLAY_ANIMATION));
    EXPECT_EQ(Completed(), (Completions{{1, kCancelled}, {2, kCancelled}, {3, ActionResult::TIMEOUT}, {4, kDone}}));

    engine->DropLink();
    Connect();
    Run(101);
    EXPECT_THAT(Completed(), IsEmpty()) << "a tag of the last connection may be in use again";
}

TEST_F(StandinRobot, APointingAnimationCuesItsSoundOnceBeforeItEnds) {
    using enum AnimationTrigger;
    const std::pair<AnimationTrigger, int> cases[] = {
        {MemoryMatchPointCenterFast, 1},         {MemoryMatchPointLeftBigFast, 1},
        {MemoryMatchPointLeftSmallFast, 1},      {MemoryMatchPointRightBigFast, 1},
        {MemoryMatchPointRightSmallFast, 1},     {MemoryMatchPlayerWinHand, 0},
        {MemoryMatchTumboFollowTapsSoundOnly, 0}};
    uint32_t tag = 0;
    for (const auto& [trigger, cues] : cases) {
        SCOPED_TRACE(Plix::EnumName(trigger));
        Queue(++tag, PlayAnimationTrigger(1, trigger, true, false, false, false));
        int before = -1;
        for (int step = 0; step < 50 && before < 0; ++step) {
            Run(0.1);
            const std::vector<AnimationEvent> events = Take<AnimationEvent>();
            for (const AnimationEvent& event : events)
                EXPECT_EQ(event.event_id(), AnimEvent::DEVICE_AUDIO_TRIGGER);
            cueCount += int(events.size());
            if (!Completed().empty())
                before = cueCount;
        }
        EXPECT_EQ(before, cues);
        cueCount = 0;
    }
}

TEST_F(StandinRobot, EachActOfAShowTakesItsTimeAndTheTableSaysWhatItIs) {
    using enum AnimationTrigger;
    struct Act {
        std::variant<AnimationTrigger, std::string> animation;
        float seconds;
        std::string words;
    };
    const Act acts[] = {
        {BlockyardExit, 2.5f, "#tabletop.act.Bow"},
        {BlockyardDancingMambo, 3, "#tabletop.act.Dance"},
        {BlockyardCow, 2.5f, "#tabletop.act.Cow"},
        {BlockyardCat, 2.5f, "#tabletop.act.Cat"},
        {PetDetectionCat, 1.5f, "#tabletop.act.Pet"},
        {BlockyardSneeze, 2, "#tabletop.act.Sneeze"},
        {GuardDogBusted, 2.5f, "#tabletop.act.Furious"},
        {BlockyardDejected, 2.5f, "#tabletop.act.Sad"},
        {BlockyardFireTruck, 3, "#tabletop.act.FireTruck"},
        {BlockyardZombie, 2.5f, "#tabletop.act.Monster"},
        {BlockyardSurprise, 2, "#tabletop.act.Surprised"},
        {BlockyardHappy, 2, ""},
        {MemoryMatchTumboWinHand, 1.2f, ""}, // a game's cheer keeps its pace
        {std::string("anim_tumbosings_80_song_01"), 5, "#tabletop.act.Sing"},
        {std::string("anim_explorer_huh_01"), 2, "#tabletop.act.Huh"},
    };
    uint32_t tag = 0;
    for (const Act& act : acts) {
        const auto* trigger = std::get_if<AnimationTrigger>(&act.animation);
        SCOPED_TRACE(trigger ? Plix::EnumName(*trigger) : std::get<std::string>(act.animation));
        if (trigger)
            Queue(++tag, PlayAnimationTrigger(1, *trigger, true, false, false, false));
        else
            Queue(++tag, PlayAnimation(1, std::get<std::string>(act.animation), false, false, false));
        Run(0.5);
        EXPECT_EQ(engine->ReadWorld().speech.data(), act.words);
        Run(act.seconds - 0.6f);
        EXPECT_THAT(Completed(), IsEmpty());
        Run(0.2f);
        EXPECT_EQ(Completed(), (Completions{{tag, kDone}}));
    }
}

TEST_F(StandinRobot, ActionsMoveItAndItsCubes) {
    const float start = engine->ReadWorld().pose.x;
    Send(QueueCompoundAction(
        1, 0, false, NOW,
        {RobotActionUnion(DriveStraight(100, 100, true)), RobotActionUnion(SetHeadAngle(9, 0, 0, 0))}));
    Run(2);
    auto state = Last<ExternalInterface::RobotState>();
    EXPECT_NEAR(state.pose().x(), start + 100, 0.01);
    EXPECT_FLOAT_EQ(state.headAngle_rad(), 0.785f);

    PickupObject pickup;
    pickup.SetObjectID(3);
    Queue(2, pickup);
    Queue(3, pickup);
    Run(5);
    EXPECT_EQ(Last<ExternalInterface::RobotState>().carryingObjectID(), 3);
    EXPECT_GT(engine->ReadWorld().Cube(3).height, 0);

    Queue(4, PlaceObjectOnGroundHere());
    Queue(5, DriveStraight(200, 5000, true));
    Run(6);
    EXPECT_EQ(engine->ReadWorld().carriedCube, 0);
    EXPECT_EQ(Completed(), (Completions{{1, kDone},
                                        {2, kDone},
                                        {3, ActionResult::STILL_CARRYING_OBJECT},
                                        {4, kDone},
                                        {5, ActionResult::MOTOR_STOPPED_MAKING_PROGRESS}}));
}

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

TEST_F(StandinRobot, ReactsUnlessALockForbidsIt) {
    using enum ReactionTrigger;
    engine->LiftRobot();
    engine->PutRobotDown();
    Run(2);
    EXPECT_THAT(FieldOf(&ReactionTriggerTransition::newTrigger),
                ElementsAre(RobotPickedUp, ReturnedToTreads, NoneTrigger));

    Send(DisableAllReactionsWithLock("game"));
    EXPECT_THAT(engine->HeldLocks(), ElementsAre("game"));
    engine->PutOnCharger();
    Send(RemoveDisableReactionsLock("game"));
    EXPECT_THAT(Take<GoingToSleep>(), IsEmpty());
    engine->PutOnCharger();
    Pull();
    EXPECT_THAT(Take<GoingToSleep>(), SizeIs(1));
}

TEST_F(StandinRobot, RecognisesAnEnrolledFaceInTheNextRun) {
    engine->ShowFace(2);
    Send(SetFaceToEnroll("Mika", 0, 0, true, true, true));
    Run(4);
    const int32_t faceId = Last<FaceEnrollmentCompleted>().faceID();

    ComeBack();
    EXPECT_THAT(FieldOf(&Vision::LoadedKnownFace::faceID), ElementsAre(faceId));
    engine->ShowFace(2);
    Run(0.2);
    const auto face = Last<RobotObservedFace>();
    EXPECT_EQ(face.name(), "Mika");
    EXPECT_EQ(face.timestamp(), Last<RobotProcessedImage>().timestamp());
}

TEST_F(StandinRobot, GreetsSomeoneItKnowsEachTimeTheyComeWhileItIsFreeToButNotAStranger) {
    const auto greetings = [this] {
        return std::ranges::count(FieldOf(&BehaviorTransition::newBehaviorID), BehaviorID::AcknowledgeFace);
    };
    engine->ShowFace(2);
    Send(SetFaceToEnroll("Mika", 0, 0, true, true, true));
    Run(4);
    ASSERT_EQ(Last<FaceEnrollmentCompleted>().result(), FaceEnrollmentResult::Success);
    engine->HideFace();
    Send(ActivateHighLevelActivity(HighLevelActivity::Freeplay));
    Run(1);
    EXPECT_EQ(greetings(), 0) << "it greets nobody while it learns a face";

    engine->ShowFace(2);
    Run(0.5);
    EXPECT_EQ(engine->ReadWorld().caption, Standin::Caption::Greeting);
    Run(4); // Mika stays in view, past the greeting
    EXPECT_EQ(greetings(), 1);
    EXPECT_NE(engine->ReadWorld().caption, Standin::Caption::Greeting);

    engine->ShowFace(3); // a stranger steps up
    Run(1);
    engine->ShowFace(2);
    Run(4);
    EXPECT_EQ(greetings(), 1) << "only the stranger came, and Mika again";

    // The app has it wait, as in a game: it holds still.
    Send(ActivateHighLevelActivity(HighLevelActivity::Selection));
    Send(ExecuteBehaviorByID(BehaviorID::Wait, -1));
    engine->HideFace();
    engine->ShowFace(2);
    Run(1);
    EXPECT_EQ(greetings(), 0);
}

TEST_F(StandinRobot, LearnsAFaceOnlyFromOnePersonAloneAndSaysWhomElseItSaw) {
    using enum FaceEnrollmentResult;
    const auto enroll = [this](const char* name, int32_t saveId = 0) {
        Send(SetFaceToEnroll(name, 0, saveId, true, true, true));
        Run(4);
        const auto results = Take<FaceEnrollmentCompleted>();
        return results.empty() ? std::optional<FaceEnrollmentCompleted>() : std::optional(results.back());
    };
    EXPECT_FALSE(enroll("Mika")) << "it waits for somebody to look at it";
    engine->ShowFace(1, 1);
    Run(4);
    EXPECT_EQ(Last<FaceEnrollmentCompleted>().result(), SawMultipleFaces);

    engine->ShowFace(1);
    const auto mika = enroll("Mika");
    ASSERT_TRUE(mika);
    EXPECT_EQ(mika->result(), Success);
    EXPECT_NE(mika->faceID(), 0);
    engine->ShowFace(2);
    const auto noor = enroll("Noor");
    ASSERT_EQ(noor->result(), Success);

    // Asked for Mika, it names the person that it saw.
    const auto wrong = enroll("Mika", mika->faceID());
    EXPECT_EQ(wrong->result(), SawWrongFace);
    EXPECT_EQ(wrong->name(), "Noor");

    // Asked to learn somebody new, it knows Noor again and says her name.
    const auto again = enroll("Lena");
    EXPECT_EQ(again->result(), Success);
    EXPECT_EQ(again->faceID(), noor->faceID());
    EXPECT_EQ(again->name(), "Noor");

    Send(SetFaceToEnroll("Ola", 0, 0, true, true, true));
    Send(CancelFaceEnrollment());
    Pull();
    EXPECT_THAT(Take<FaceEnrollmentCompleted>(), IsEmpty()) << "a cancel is answered a little later";
    Run(0.2);
    EXPECT_EQ(Last<FaceEnrollmentCompleted>().result(), Cancelled);

    engine->HideFace();
    Send(SetFaceToEnroll("Ola", 0, 0, true, true, true));
    Run(21);
    EXPECT_EQ(Last<FaceEnrollmentCompleted>().result(), TimedOut);
}

TEST_F(StandinRobot, EveryJpegEncodingShowsTheWallAboveTheTable) {
    using enum ImageEncoding;
    for (ImageEncoding encoding : {JPEGGray, JPEGColor, JPEGColorHalfWidth, JPEGMinimizedGray, JPEGMinimizedColor}) {
        SCOPED_TRACE(Plix::EnumName(encoding));
        engine->SetCameraEncoding(encoding);
        Send(ImageRequest(ImageSendMode::SingleShot));
        Run(0.5);
        std::vector<uint8_t> frame;
        const std::vector<ImageChunk> chunks = Take<ImageChunk>();
        for (const ImageChunk& chunk : chunks)
            frame.insert(frame.end(), chunk.data().begin(), chunk.data().end());
        ASSERT_EQ(chunks.at(0).imageChunkCount(), chunks.size());

        std::vector<uint8_t> jpeg = frame;
        if (encoding == JPEGMinimizedGray)
            ImageUtil::MinimizedGreyToJpeg(frame, jpeg, 240, 320);
        if (encoding == JPEGMinimizedColor)
            ImageUtil::MinimizedColorToJpeg(frame, jpeg, 240, 160);
        const QImage image = QImage::fromData(jpeg.data(), static_cast<int>(jpeg.size()));
        ASSERT_EQ(image.height(), 240);
        EXPECT_NEAR(qGray(image.pixel(5, 5)), 247, 8);
        EXPECT_NEAR(qGray(image.pixel(150, 230)), 163, 8);
    }
}

/// The last whole picture among the chunks.
QImage LastPicture(const std::vector<ImageChunk>& chunks) {
    std::vector<uint8_t> jpeg;
    QImage last;
    for (const ImageChunk& chunk : chunks) {
        if (chunk.chunkId() == 0)
            jpeg.clear();
        jpeg.insert(jpeg.end(), chunk.data().begin(), chunk.data().end());
        if (chunk.chunkId() + 1 == chunk.imageChunkCount())
            last = QImage::fromData(jpeg.data(), static_cast<int>(jpeg.size()));
    }
    return last;
}

TEST_F(StandinRobot, ItsCameraAndTheDevelopersViewShowACubeInTheLightThatItTurnsOn) {
    engine->PutOnTable(0, 0);
    const Standin::TablePose ahead = Standin::Ahead(engine->ReadWorld().pose, 150);
    engine->MoveCube(1, ahead.x, ahead.y);
    Send(ImageRequest(ImageSendMode::Stream));
    const auto glowOfCube = [&] {
        for (int frame = 0; frame < 15; ++frame) {
            now += 1.0 / 30;
            Pull();
            PullViz();
        }
        std::vector<ImageChunk> viewed;
        for (const VizInterface::MessageViz& message : std::exchange(vizInbox, {}))
            if (const ImageChunk* chunk = message.GetIf<ImageChunk>())
                viewed.push_back(*chunk);
        const PlixRect rect = Last<RobotObservedObject>().img_rect();
        const QPoint middle(int(rect.x_topLeft() + rect.width() / 2), int(rect.y_topLeft() + rect.height() / 2));
        return std::pair(LastPicture(Take<ImageChunk>()).pixelColor(middle), LastPicture(viewed).pixelColor(middle));
    };
    const auto [own, ownInView] = glowOfCube();
    EXPECT_GT(own.blue(), own.red() + 100) << "in the cube's own blue";
    EXPECT_GT(ownInView.blue(), ownInView.red() + 100);

    constexpr uint32_t kRed = 0xFF0000FF;
    SetAllActiveObjectLEDs lights;
    lights.SetObjectID(1);
    lights.onColor() = {kRed, kRed, kRed, kRed};
    Send(lights);
    const auto [red, redInView] = glowOfCube();
    EXPECT_GT(red.red(), 200);
    EXPECT_LT(red.blue(), 80);
    EXPECT_GT(redInView.red(), 200) << "the view's picture of the still scene is painted anew";
    EXPECT_LT(redInView.blue(), 80);
}

// The spare cube has no place on the tabletop, so the camera shows nothing where it lies: a child would see an unnamed
// cube in the picture with none on the table.
TEST_F(StandinRobot, ItsCameraShowsNothingWhereTheSpareCubeLies) {
    for (int cube : {1, 2, 3})
        engine->MoveCube(cube, cube * 100 - 200, 230);
    const Standin::TablePose spare = engine->ReadWorld().Cube(Standin::kSpareCube).pose;
    engine->PutOnTable(spare.x - 100, spare.y);
    ASSERT_LT(std::abs(Standin::Bearing(engine->ReadWorld().pose, spare)), 0.1f) << "the robot faces the spare cube";
    Send(ImageRequest(ImageSendMode::Stream));
    Take<RobotObservedObject>();
    Run(1);
    const QImage picture = LastPicture(Take<ImageChunk>());
    ASSERT_FALSE(picture.isNull());
    const QColor ahead = picture.pixelColor(160, 200);
    EXPECT_GT(ahead.red(), ahead.blue() + 60) << "the table, not a cube";
    EXPECT_TRUE(Take<RobotObservedObject>().empty());
}

// The developer's view of the camera counts a face that it frames among the things in view, as it does a cube.
TEST_F(StandinRobot, TheDevelopersCameraCountsTheFaceThatItFramesAmongTheThingsInView) {
    Send(ImageRequest(ImageSendMode::Stream));
    // How many things the camera's words count, and whether a face is framed.
    const auto inView = [&] {
        for (int frame = 0; frame < 15; ++frame) {
            now += 1.0 / 30;
            Pull();
            PullViz();
        }
        bool isFramed = false;
        std::string words;
        for (const VizInterface::MessageViz& message : std::exchange(vizInbox, {})) {
            isFramed = isFramed || message.GetIf<VizInterface::FaceDetection>();
            if (const auto* text = message.GetIf<VizInterface::CameraText>())
                words = text->text();
        }
        return std::pair(std::atoi(words.substr(words.find('\n') + 1).c_str()), isFramed);
    };
    const auto [things, isFramed] = inView();
    ASSERT_FALSE(isFramed);
    engine->ShowFace(1);
    EXPECT_EQ(inView(), std::pair(things + 1, true));
}

TEST_F(StandinRobot, ItsQuickTapTapsACubeOnTheCubesClockAndItsFeintTellsNothing) {
    engine->TapCube(1);
    Run(1);
    const uint32_t before = Last<ObjectTapped>().timestamp();
    Queue(1, PlayAnimationTrigger(1, AnimationTrigger::OnSpeedtapFakeout, true, false, false, false));
    Run(3);
    EXPECT_TRUE(Take<ExternalInterface::AnimationEvent>().empty());
    Queue(2, PlayAnimationTrigger(1, AnimationTrigger::OnSpeedtapTap, true, false, false, false));
    Run(3);
    engine->TapCube(1);
    Run(1);
    const std::vector<ExternalInterface::AnimationEvent> taps = Take<ExternalInterface::AnimationEvent>();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps.front().event_id(), AnimEvent::TAPPED_BLOCK);
    EXPECT_GT(taps.front().timestamp(), before);
    EXPECT_LT(taps.front().timestamp(), Last<ObjectTapped>().timestamp());
    EXPECT_EQ(Completed(), (Completions{{1, kDone}, {2, kDone}}));
}

} // namespace
} // namespace Quor::Tumbo::Testing
