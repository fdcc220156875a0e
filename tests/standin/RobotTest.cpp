// The stand-in robot's actions: its queue, its animations and shows, and its reactions.

#include "standin/StandinRobotTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace testing;
using enum QueueActionPosition;

TEST_F(StandinRobot, EveryQueuePositionCompletesEachActionOnce) {
    // Each list gives tag and result in the order of completion. With `NOW`, action 1 is cut off,
    // 3 ends after 0.5 seconds and 2 a second later. With `IN_PARALLEL`, 3 ends at 0.5 beside 1,
    // which ends at 1, and 2 ends at 2. `NOW_AND_CLEAR_REMAINING` reports 2 as cancelled too,
    // though it never got its turn.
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
        // The three waits add up to 2.5 seconds, so the queue is empty before the next case uses
        // the tags 1 to 3 again.
        Run(3);
        EXPECT_EQ(Completed(), expected) << Plix::EnumName(position);
    }
}

// Works through one queue, in which nothing behind an unfinished action gets its turn. Action 1
// plays on for ten seconds, 2 hangs for the next ten though it asked for no time, and 3 and 4 end
// by themselves in the two seconds that follow.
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
    // By now the wait of action 5 holds the queue. Cancelling by type must pass it over, so it is
    // missing from the list.
    Send(CancelAction(RobotActionType::PLAY_ANIMATION));
    EXPECT_EQ(Completed(), (Completions{{1, kCancelled}, {2, kCancelled}, {3, ActionResult::TIMEOUT}, {4, kDone}}));

    engine->DropLink();
    Connect();
    // Longer than the 100 seconds of action 5, so that a completion carried over from the old
    // connection would have come due.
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
        // -1 stands until the action completes. One that takes longer than 50 steps of 0.1 seconds
        // keeps it, and then fails the comparison with 0 cues as well as with 1.
        int before = -1;
        for (int step = 0; step < 50 && before < 0; ++step) {
            Run(0.1);
            // Events are taken before completion is checked, so a cue that arrives in the same
            // step as the end is still counted.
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
        // Brackets the end within a tenth of a second: an act of 2.5 seconds must still run at 0.5
        // + 1.9 = 2.4 and be done at 2.6.
        Run(act.seconds - 0.6f);
        EXPECT_THAT(Completed(), IsEmpty());
        Run(0.2f);
        EXPECT_EQ(Completed(), (Completions{{tag, kDone}}));
    }
}

TEST_F(StandinRobot, ActionsMoveItAndItsCubes) {
    const float start = engine->ReadWorld().pose.x;
    // Both motions run under tag 1 and are answered by a single completion.
    Send(QueueCompoundAction(
        1, 0, false, NOW,
        {RobotActionUnion(DriveStraight(100, 100, true)), RobotActionUnion(SetHeadAngle(9, 0, 0, 0))}));
    Run(2);
    auto state = Last<ExternalInterface::RobotState>();
    EXPECT_NEAR(state.pose().x(), start + 100, 0.01);
    // Asked for 9, the head stops at 0.785, its upper limit.
    EXPECT_FLOAT_EQ(state.headAngle_rad(), 0.785f);

    PickupObject pickup;
    pickup.SetObjectID(3);
    Queue(2, pickup);
    // The cube is in its grip when this gets its turn, so it fails, yet the queue goes on to 4 and
    // 5.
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
    // Empty for two reasons: the lock held the reaction back, and lifting the lock does not make
    // up for it.
    EXPECT_THAT(Take<GoingToSleep>(), IsEmpty());
    engine->PutOnCharger();
    // Putting it on the charger goes through `engine`, not `Send`, so the message has to be
    // pulled.
    Pull();
    EXPECT_THAT(Take<GoingToSleep>(), SizeIs(1));
}

TEST_F(StandinRobot, ItsQuickTapTapsACubeOnTheCubesClockAndItsFeintTellsNothing) {
    engine->TapCube(1);
    Run(1);
    // Taking this tap out leaves the later one for the last comparison, which puts the robot's tap
    // between the two on one time scale.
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
