// The robot's commands, carried out by the stand-in engine.

#include "messages/actions/ExpressionActions.h"
#include "messages/actions/MotionActions.h"
#include "messages/actions/ObjectActions.h"
#include "messages/actions/TurningActions.h"
#include "messages/commands/AnimationCommands.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/CubePoolCommands.h"
#include "messages/commands/LightCommands.h"
#include "messages/commands/StorageCommands.h"
#include "messages/reports/StorageReports.h"
#include "messages/reports/WorldReports.h"
#include "platform/graphics/Material.h"
#include "robot/actions/ActionQueue.h"
#include "robot/commands/ProceduralEyeParameters.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"
#include "robot/commands/TextToSpeech.h"
#include "robot/mock/MockLightCubeUtil.h"
#include "robot/world/LightCube.h"
#include "robot/world/WorldGeometry.h"
#include "support/robot/RobotTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Connects a robot before each test body and collects the outcome of its actions through `record`.
// A test calls a command, then looks either at the message that was sent or at the result that
// comes back.
class RobotCommand : public RobotTest {
protected:
    /// Steps until the next action reports to `record`, and gives its outcome.
    bool Outcome() {
        // Only results that come after this call count, so it must directly follow the command it
        // asks about; a result that is already in the list would be missed and the wait would run
        // out.
        const std::size_t before = results.size();
        // An exception ends the test here, since there is no truthful bool to return for an action
        // that never reported.
        if (!WaitUntil([&] { return results.size() > before; }))
            throw std::runtime_error("The action never ended.");
        return results.back();
    }

    /// Off the charger, with the first cube just in front of the lift.
    void StandAtCube() {
        engine.PutOnTable(0, 0);
        // The cube is placed relative to the robot's pose, which is read only after the move has
        // had time to reach the robot.
        Wait(0.2);
        const QVector3D atLift = robot->WorldPosition() + robot->Forward() * 28 + QVector3D(0, 0, 22);
        MockLightCubeUtil::SetPosition(*Cube(1), atLift);
        ASSERT_TRUE(robot->IsLightCubeInPickupRange(*Cube(1)));
    }

    const RobotPtr robot = Connect();
    std::vector<bool> results;
    // One callback object serves many actions, which lets CancelCallback(record) silence all of
    // them together.
    const RobotCallback record{&owner, [this](bool success) { results.push_back(success); }};
};

TEST_F(RobotCommand, ATapArrivesAndAPickedUpCubeIsCarried) {
    std::vector<int> tapped;
    LightCube::TappedAction += {&owner, [&](int id, int, float) { tapped.push_back(id); }};
    engine.TapCube(2);
    Step(2);
    EXPECT_THAT(tapped, ElementsAre(Cube(2)->ID()));

    robot->PickupObject(Cube(2), true, false, false, 0, true, record);
    EXPECT_TRUE(Outcome());
    // That the cube is carried is awaited separately, because the action may report success before
    // the robot knows what it holds.
    EXPECT_TRUE(WaitUntil([&] { return robot->CarryingObject() == Cube(2); }, 1));
    robot->PlaceObjectOnGroundHere(record);
    EXPECT_TRUE(Outcome());
    // A null cube is reported as a failure through the callback, not met with silence.
    robot->PickupObject(nullptr, true, false, false, 0, true, record);
    EXPECT_FALSE(Outcome());
}

TEST_F(RobotCommand, ACancelledActionFailsAndACancelledCallbackHearsNothing) {
    // A wait of 60 is far longer than the test needs, so a result can only come from the
    // cancellation.
    robot->CancelActionByIdTag(robot->WaitAction(60, record));
    EXPECT_FALSE(Outcome());
    robot->WaitAction(60, record);
    robot->CancelAction();
    EXPECT_FALSE(Outcome());

    bool otherHasEnded = false;
    robot->WaitAction(0.1f, record);
    // AT_END lines the three waits up, so the end of the third proves that the first two are over.
    // The list still has the two results of the cancelled actions above, so `record` heard nothing
    // from either.
    robot->WaitAction(0.1f, record, QueueActionPosition::AT_END);
    robot->WaitAction(0.1f, {&owner, [&] { otherHasEnded = true; }}, QueueActionPosition::AT_END);
    robot->CancelCallback(record);
    EXPECT_TRUE(WaitUntil([&] { return otherHasEnded; }));
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(RobotCommand, AScreenThatHasGoneIsNotCalledBack) {
    auto* screen = Scene::Create<SceneObject>();
    // The callback belongs to the screen and not to the fixture's owner; once the screen is
    // destroyed, its end must give a logged error in place of the call.
    robot->WaitAction(0.1f, {screen, [] { FAIL(); }});
    Destroy(screen);
    log.ExpectError("Tried to invoke callback on destroyed object of type SceneObject");
    Wait(1);
}

// Zero has to stay out of the range because commands return it when nothing was queued. After
// kLastIdTag the next tag is 1 again.
TEST(RobotActionQueue, TagsWrapWithoutEverBeingZero) {
    ActionQueue queue;
    for (IdTag expected = 1; expected <= ActionQueue::kLastIdTag; ++expected)
        ASSERT_EQ(queue.GetNextIdTag(), expected);
    EXPECT_EQ(queue.GetNextIdTag(), 1u);
}

TEST_F(RobotCommand, FactorsAndRotationsBecomeTheEnginesUnits) {
    // With no argument the angle is 0.8 of kMinHeadAngle, and a factor of 2 stops at
    // kMaxHeadAngle. The fourth argument makes the value an angle that is sent unchanged, here
    // 0.3, and the fifth replaces the default speed of 10 with 3.
    robot->SetHeadAngle();
    robot->SetHeadAngle(2);
    robot->SetHeadAngle(0.3f, {}, QueueActionPosition::NOW, true, 3);
    EXPECT_THAT(Queued<SetHeadAngle>(),
                ElementsAre(SetHeadAngle(0.8f * kMinHeadAngle, 10, 20, 0), SetHeadAngle(kMaxHeadAngle, 10, 20, 0),
                            SetHeadAngle(0.3f, 3, 20, 0)));
    robot->SetLiftHeight(1);
    EXPECT_EQ(LastQueued<SetLiftHeight>(), SetLiftHeight(92, 10, 20, 0));
    // A heading of minus one quarter turn is sent as the equal positive angle, three quarter
    // turns.
    robot->GotoPose({10, 20, 0}, WorldGeometry::Heading(-WorldGeometry::kQuarterTurn));
    EXPECT_NEAR(LastQueued<GotoPose>().rad(), 3 * WorldGeometry::kQuarterTurn, 1e-4);
    robot->SetDefaultHeadAndLiftState(true, 0.5f, 1);
    EXPECT_EQ(LastSent<SetDefaultHeadAndLiftState>().headAngle(), 0.5f);
}

TEST_F(RobotCommand, WhatAlreadyHoldsIsNotAskedFor) {
    // The head is already there, so the call returns tag 0 and reports success at once, before any
    // Step.
    EXPECT_EQ(robot->SetHeadAngle(robot->HeadAngle(), record, QueueActionPosition::NOW, true), 0u);
    EXPECT_THAT(results, ElementsAre(true));
    robot->StopTrackToObject();
    robot->ExitSDKMode(false);
    EXPECT_THAT(SentNames(), IsEmpty());
    // At NEXT another action may move the head first, so the present angle proves nothing and the
    // command is queued.
    EXPECT_NE(robot->SetHeadAngle(robot->HeadAngle(), {}, QueueActionPosition::NEXT, true), 0u);

    robot->TrackToObject(Cube(1));
    ASSERT_TRUE(WaitUntil([&] { return robot->HeadTrackingObject() == Cube(1); }));
    robot->TrackToObject(Cube(1));
    // While the head follows a cube its angle can change at any moment, so here too the same angle
    // has to be asked for.
    EXPECT_NE(robot->SetHeadAngle(robot->HeadAngle(), {}, QueueActionPosition::NOW, true), 0u);
    robot->StopTrackToObject();
    // The repeated request for the same cube left no message. Stopping is itself a TrackToObject,
    // with 0xFFFFFFFF as the object.
    EXPECT_THAT(Sent<TrackToObject>(), ElementsAre(TrackToObject(1, true), TrackToObject(0xFFFFFFFF, true)));
}

TEST_F(RobotCommand, AResetDropsCallbacksAndBacksAwayFromACubeFirst) {
    StandAtCube();
    robot->WaitAction(60, record);
    // Clears the message of the wait, so the list below holds only what the reset sends, in order.
    ClearSent();
    bool isHome = false;
    robot->ResetRobotState({&owner, [&] { isHome = true; }});
    EXPECT_THAT(SentNames(), ElementsAre("DriveWheels", "ActivateHighLevelActivity", "ExecuteBehaviorByExecutableType",
                                         "SetLiveIdleAnimationParameters", "QueueSingleAction", "SetHeadlight",
                                         "SetBackpackLEDs", "QueueSingleAction"));

    ASSERT_TRUE(WaitUntil([&] { return isHome; }));
    EXPECT_FALSE(robot->IsLightCubeInPickupRange(*Cube(1)));
    EXPECT_NEAR(engine.ReadWorld().headAngle, 0.196, 0.001);
    // The reset ended the wait of 60, and `record` must hear neither success nor failure of it.
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(RobotCommand, AResetEndsEvenWhenTheRobotCannotBackAway) {
    StandAtCube();
    // Each attempt to drive away fails. The reset must go on to its callback regardless, after a
    // single DriveStraight, so it neither hangs nor tries again.
    engine.Fail("DriveStraight", 0, Standin::kAlways);
    bool isHome = false;
    robot->TryResetHeadAndLift({&owner, [&] { isHome = true; }});
    EXPECT_TRUE(WaitUntil([&] { return isHome; }));
    EXPECT_EQ(Queued<DriveStraight>().size(), 1u);
}

TEST_F(RobotCommand, EachObjectWhoseLightsChangedSendsOneMessage) {
    // Two changes before a Step become one message with the last colour. Colours are packed with
    // red in the top byte and alpha in the lowest, so red is 0xFF0000FF.
    Cube(2)->SetLEDs(Color::Blue());
    Cube(2)->SetLEDs(Color::Red());
    Step(5);
    EXPECT_THAT(SentNames(), ElementsAre("SetAllActiveObjectLEDs"));
    EXPECT_THAT(engine.ReadWorld().Cube(2).lights, Each(0xFF0000FF));

    ClearSent();
    // The cube is red already, so this must add no cube message to the list below.
    Cube(2)->SetLEDs(Color::Red());
    robot->SetAllBackpackBarLED(Color::Green());
    // The left and right lights, first and last in the array, show white only. The left one takes
    // the strongest channel, 0.5, which becomes 0x7F in all three; the right one's 1.7 is held at
    // 0xFF. The three between them keep the green.
    robot->SetBackpackBarLED(LEDId::LED_BACKPACK_LEFT, {0.2f, 0.5f, 0.4f});
    robot->SetBackbackArrowLED(LEDId::LED_BACKPACK_RIGHT, 1.7f);
    Step(5);
    EXPECT_THAT(SentNames(), ElementsAre("SetBackpackLEDs"));
    EXPECT_THAT(LastSent<SetBackpackLEDs>().onColor(),
                ElementsAre(0x7F7F7FFF, 0x00FF00FF, 0x00FF00FF, 0x00FF00FF, 0xFFFFFFFF));

    ClearSent();
    robot->SetEnableFreeplayLightStates(false);
    EXPECT_THAT(Sent<EnableLightStates>(), ElementsAre(EnableLightStates(false, -1)));
}

TEST_F(RobotCommand, LightsWaitWhileTheChannelIsDown) {
    Manager().Disconnect();
    robot->SetFlashingBackpackLED(LEDId::LED_BACKPACK_FRONT, Color::White());
    // Even a forced update cannot be sent now. It must stay pending and go out after the
    // reconnection, or the light would never flash.
    robot->UpdateLightMessages(true);
    Manager().Connect(EngineLink::kEngineIP);
    Step(2);
    EXPECT_THAT(LastSent<SetBackpackLEDs>().offPeriod_ms(), ElementsAre(0, 200, 0, 0, 0));
}

TEST_F(RobotCommand, AFaceIsEnrolledRenamedAndErasedAndNoLogHoldsItsName) {
    std::optional<FaceEnrollmentCompleted> enrolled;
    robot->OnEnrolledFaceComplete += {&owner, [&](const FaceEnrollmentCompleted& result) { enrolled = result; }};
    engine.ShowFace();
    robot->SetFaceToEnroll(0, "Zoë");
    ASSERT_TRUE(WaitUntil([&] { return enrolled.has_value(); }));
    const int id = enrolled->faceID();
    EXPECT_THAT(robot->EnrolledFaces(), ElementsAre(Pair(id, "Zoë")));

    robot->UpdateEnrolledFaceByID(id, "Zoë", "Zora");
    // Speaking the name sends it through yet another command, whose log entries are checked at the
    // end as well.
    robot->SayTextWithEvent("Zora", AnimationTrigger::Count, SayTextIntent::Text, false, record);
    EXPECT_TRUE(Outcome());
    EXPECT_THAT(robot->EnrolledFaces(), ElementsAre(Pair(id, "Zora")));

    QString erased;
    robot->OnEnrolledFaceRemoved += {&owner, [&](int, const QString& name) { erased = name; }};
    robot->EraseEnrolledFaceByID(id);
    Step(3);
    EXPECT_EQ(erased, "Zora");
    EXPECT_TRUE(robot->EnrolledFaces().empty() && robot->EnrolledFacesLastSeenTime().empty());

    // Both names begin with "Zo", so one search finds either, however the last letter of "Zoë" is
    // encoded.
    EXPECT_FALSE(log.Mentions("Zo"));
    for (const Standin::LogEntry& entry : engine.Log())
        EXPECT_EQ(entry.value.find("Zo"), std::string::npos) << entry.name;
}

TEST_F(RobotCommand, SpeechIsRefusedUnlessTrimmedToWholeCharacters) {
    const QString ascii(252, 'a');
    // The limit is 255 bytes of UTF-8: 252 letters leave room for three more. The emoji needs four
    // and is dropped whole, and of the two-byte letters 127 fit, making 254 bytes.
    EXPECT_EQ(TextToSpeech::Trim(ascii + "bcdef"), ascii + "bcd");
    EXPECT_EQ(TextToSpeech::Trim(ascii + "😀"), ascii);
    EXPECT_EQ(TextToSpeech::Trim(QString(200, u'ä')), QString(127, u'ä'));

    log.ExpectError("Robot.SayTextWithEvent");
    // This text is 256 bytes long. It is refused with tag 0 and a logged error, and `record` is
    // not called at all.
    EXPECT_EQ(robot->SayTextWithEvent(ascii + "😀", AnimationTrigger::Count, SayTextIntent::Text, false, record), 0u);
    Wait(1);
    EXPECT_THAT(Queued<SayTextWithIntent>(), IsEmpty());
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(RobotCommand, OnlyCubesAreSavedAndOnlyWholeIdsAreReadBack) {
    using namespace NVStorage;
    robot->SaveCubeIDDataToRobot(ObjectType::Charger_Basic, 1);
    robot->SaveCubeIDDataToRobot(ObjectType::Block_LIGHTCUBE3, 0x01020304);
    ASSERT_EQ(Sent<NVStorageWriteEntry>().size(), 1u);
    // Three ids of four bytes each, lowest byte first. The third cube type fills the third slot,
    // so 0x01020304 ends the data as 4, 3, 2, 1. The charger caused no write.
    EXPECT_THAT(LastSent<NVStorageWriteEntry>().data(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 4, 3, 2, 1));

    // The first four bytes give the id 0xC0BE0001; the last two are too few for another and are
    // ignored. As the answer to a write it must change nothing, so the same data is handled again
    // as a read.
    NVStorageOpResult read(NVEntryTag::NVEntry_SavedCubeIDs, NVResult::NV_OKAY, NVOperation::NVOP_WRITE, 0,
                           {0x01, 0x00, 0xBE, 0xC0, 0xFF, 0xFF});
    robot->HandleManualBlockDataReceived(read);
    EXPECT_THAT(Sent<ConnectToSpecificCube>(), IsEmpty());
    read.SetOp(NVOperation::NVOP_READ);
    robot->HandleManualBlockDataReceived(read);
    // The read held one whole id, so the other two slots keep what they had.
    EXPECT_THAT(robot->SavedCubeIDs(), ElementsAre(Standin::kCubeFactoryIds[0], 0, 0x01020304));
    EXPECT_EQ(LastSent<ConnectToSpecificCube>().factoryID(), Standin::kCubeFactoryIds[0]);
}

TEST_F(RobotCommand, LocksCarryTheirNamesAndSets) {
    using namespace ReactionaryBehaviorEnableGroups;
    robot->PushIdleAnimation(AnimationTrigger::Count, "hub");
    EXPECT_EQ(LastSent<PushIdleAnimation>().lockName(), "app_hub");

    // Draws the newest message as one character per trigger, x for disabled, so it must be called
    // before another lock is sent.
    const auto lastSet = [&] {
        std::string marks;
        for (const std::uint8_t isDisabled : Plix::Packed(LastSent<DisableReactionsWithLock>().triggersAffected()))
            marks += isDisabled ? 'x' : '.';
        return marks;
    };
    robot->DisableAllReactionsWithLock(kWakeupId);
    EXPECT_EQ(lastSet(), std::string(21, 'x'));
    robot->DisableReactionsWithLock(kMinigameId, kCubePounceGameTriggers);
    EXPECT_EQ(lastSet(), "xxxxxxxxx.xxxxx....xx");
    robot->RemoveDisableReactionsLock(kWakeupId);
    ClearSent();
    // The locks are independent: removing the wakeup lock leaves the minigame's in force.
    EXPECT_THAT(engine.HeldLocks(), ElementsAre(kMinigameId));
}

TEST_F(RobotCommand, ASparkLastsUntilTheEngineEndsIt) {
    robot->EnableSparkUnlock(UnlockId::RollCube);
    EXPECT_TRUE(robot->IsSparked());
    // Nothing here stops the spark, so only the engine's report can end it; Count then means that
    // there is none.
    EXPECT_TRUE(WaitUntil([&] { return !robot->IsSparked(); }, 120));
    EXPECT_EQ(robot->SparkUnlockId(), UnlockId::Count);
}

TEST_F(RobotCommand, AnEyeGoesToTheRobotAndToAMaterialInTheirOwnOrders) {
    auto left = ProceduralEyeParameters::MakeDefaultLeftEye();
    left.SetLowerOuterRadius({1, 2});
    left.SetLowerLidBend(3);
    robot->DisplayProceduralFace(0, {0, 0}, {1, 1}, left, ProceduralEyeParameters::MakeDefaultRightEye());
    // The lower outer radius lands at indices 11 and 12 and the lower lid bend at 18, the last.
    // The material instead packs both outer radii into one vector, the upper pair first.
    EXPECT_THAT(LastSent<DisplayProceduralFace>().leftEye(),
                ElementsAre(10, 4, 1.01f, 0.87f, 0, 0.68f, 0.61f, 0.68f, 0.61f, 0.61f, 0.61f, 1, 2, 0, 0, 0, 0, 0, 3));

    Material material;
    left.SetMaterialValues(material, true);
    EXPECT_EQ(material.GetVector("_LeftOuterRadius"), QVector4D(0.61f, 0.61f, 1, 2));
}

} // namespace
} // namespace Quor::Tumbo::Testing
