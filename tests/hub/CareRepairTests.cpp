/*
 * Plays the repair game against the test engine and checks the animations, messages and locks it
 * produces, also when an animation fails, goes unanswered or is interrupted. The fixture opens the
 * modal with a chosen number of rounds, copies the arrow pattern and calibrates, which starts the
 * robot's response. The record of sent messages is cleared just before calibration, so the
 * animation checks cover one response at a time. Engine failures have to be arranged before the
 * step that they affect.
 */
#include "data/needs/NeedsStateManager.h"
#include "hub/care/NeedsMetersWidget.h"
#include "hub/care/repair/NeedsRepairModal.h"
#include "hub/care/repair/NeedsRepairModal_2018.h"
#include "hub/care/repair/RoundProgressPip.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/actions/ObjectActions.h"
#include "messages/actions/WaitingActions.h"
#include "messages/commands/AnimationCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "robot/audio/AudioNames.h"
#include "support/hub/HubTest.h"
#include "support/hub/RepairScreen.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using State = RepairModalBase::RepairModalState;
using Trigger = AnimationTrigger;

class Repair : public HubTest {
protected:
    /// With the engine's number of rounds replaced.
    void OpenRepair(int rounds) {
        NeedsStateManager& needs = *NeedsStateManager::Instance();
        // Changes a copy of the latest state, so that a repair level set earlier through SetNeed()
        // survives. It is written back before the modal opens, so that the modal finds the new
        // number of rounds.
        NeedsState state = needs.LatestStateFromEngine();
        state.SetRepairRounds(rounds);
        needs.SetLatestStateFromEngine(state);
        OpenModal<NeedsRepairModal_2018>(Bundled("needs_hub_view", "NeedsRepairModal_2018"), [](auto* modal) {
            modal->InitializeRepairModal(HubScreen()->MetersWidget());
        });
    }

    // Takes the states of the modal as well as those of the tune-up. It throws because a fatal
    // assertion would only leave this helper, and the test would carry on in the wrong state.
    void WaitForState(auto state, double seconds = 20) {
        if (!WaitUntil([&] { return RepairScreen::IsIn(state); }, seconds))
            throw std::runtime_error("The repair did not reach state " + std::to_string(int(state)));
    }

    /// Copies the pattern and calibrates. What was sent before the robot's response is forgotten.
    void PlayRound() {
        WaitForState(TuneUp::ENTER_SYMBOLS);
        for (const QString& button : RepairScreen::RightButtons())
            Tap(button);
        // Has to come before the tap, since calibrating is what queues the response that the tests
        // read.
        ClearSent();
        Tap("repair_callibrate_button");
        WaitForState(TuneUp::PLAY_REPAIR_SEQUENCE);
    }

    void StartResponse(int rounds) {
        OpenHub();
        OpenRepair(rounds);
        Tap("repair_head_button0", 5);
        PlayRound();
    }

    // Builds the expected list from the pattern on screen: Up, Down, Up gives getReady, up, down,
    // up. It has to be called before the next round replaces the pattern.
    static std::vector<Trigger> Response(Trigger getReady, Trigger up, Trigger down) {
        std::vector triggers{getReady};
        for (const ArrowInput arrow : RepairScreen::Modal()->CurrentTuneUp().PatternToMatch())
            triggers.push_back(arrow == ArrowInput::Up ? up : down);
        return triggers;
    }

    // The get-ready animation opens every response in the mild bracket, so a replay raises this
    // count by one.
    int ResponsesStarted() { return int(std::ranges::count(QueuedAnimations(), Trigger::RepairFixMildGetReady)); }
    static std::size_t PipCount() { return FindAllInChildren<RoundProgressPip>(RepairScreen::Modal()).size(); }
};

using ArrowPatterns = PlatformTest;

TEST_F(ArrowPatterns, RunsOfEitherArrowReachThreeAndNeverFour) {
    std::string text;
    // With 500 arrows it is practically certain that both directions reach a run of three, and a
    // run of four would have ample chance to show up.
    for (const ArrowInput arrow : DrawArrowPattern(500))
        text += arrow == ArrowInput::Up ? 'u' : 'd';
    EXPECT_THAT(text, testing::AllOf(testing::HasSubstr("uuu"), testing::HasSubstr("ddd"),
                                     Not(testing::ContainsRegex("uuuu|dddd"))));
}

TEST_F(Repair, TheRobotActsOutThePatternWithThePartAndByTheBracket) {
    OpenHub();
    // Set before the modal opens, so that the first part is repaired in the severe bracket.
    SetNeed(NeedId::Repair, 0);
    OpenRepair(1);
    // A repair of a single round shows no progress pips at all.
    EXPECT_EQ(PipCount(), 0u);
    EXPECT_EQ(LastSent<PushIdleAnimation>().animTrigger(), Trigger::RepairFixSevereIdle);

    Tap("repair_treads_button1", 5);
    PlayRound();
    EXPECT_EQ(QueuedAnimations(), Response(Trigger::RepairFixSevereGetReady, Trigger::RepairFixSevereWheelsForward,
                                           Trigger::RepairFixSevereWheelsBack));
    WaitForState(State::SCAN);
    EXPECT_EQ(LastSent<RegisterNeedsActionCompleted>().actionCompleted(), NeedsActionId::RepairTreads);
    EXPECT_EQ(QueuedAnimations().back(), Trigger::RepairFixSevereGetOut) << "in place of the part's own animation";
    // The finished part lifts the robot out of the severe bracket. That changes the idle to the
    // mild one, and it is why the way out was played above.
    EXPECT_EQ(LastSent<PushIdleAnimation>().animTrigger(), Trigger::RepairFixMildIdle);

    Tap("repair_lift_button0", 5);
    PlayRound();
    EXPECT_EQ(QueuedAnimations(),
              Response(Trigger::RepairFixMildGetReady, Trigger::RepairFixMildLiftUp, Trigger::RepairFixMildLiftDown));
    WaitForState(State::SCAN);
    // The bracket does not change this time, so the lift's own animation plays.
    EXPECT_EQ(QueuedAnimations().back(), Trigger::RepairPartRepaired_Lift_Mild);

    RepairScreen::Modal()->CloseDialog();
    EXPECT_EQ(log.Named("activity.repair.parts_repaired_in_modal").at(0).keyValues.at(0).second, "2");
}

TEST_F(Repair, RoundsBeyondTheTableAreLoggedAndLeftOut) {
    log.ExpectError("activity.repair.too_many_repair_rounds");
    StartResponse(9);
    // Nine rounds are asked for, but the table holds four, and the pips follow the table.
    ASSERT_EQ(PipCount(), 4u);
    EXPECT_EQ(QueuedAnimations().back(), Trigger::RepairFixMildRoundReact);
    // StartResponse() has already played the first round, so three more complete the four.
    for (int round = 1; round < 4; ++round)
        PlayRound();
    WaitForState(State::REPAIRED);
}

TEST_F(Repair, AFailedAnimationStartsTheResponseOverOnce) {
    // This animation comes at the end of a response that is followed by another round, so the
    // failure hits after the pattern has been acted out.
    engine.Fail("RepairFixMildRoundReact");
    StartResponse(2);
    WaitForState(TuneUp::START_ROUND);
    // The first response and one replay.
    EXPECT_EQ(ResponsesStarted(), 2);
}

TEST_F(Repair, ALiftDuringTheWaitForARetryReplaysTheResponseOnlyOnce) {
    engine.Fail("RepairFixMildRoundReact");
    StartResponse(2);
    // A queued wait means that the retry is pending but has not begun. The type is qualified
    // because the fixture's own Wait() hides its name.
    ASSERT_TRUE(WaitUntil([&] { return !Queued<ExternalInterface::Wait>().empty(); }));
    engine.LiftRobot();
    WaitForState(TuneUp::REPAIR_SEQUENCE_INTERRUPTED);
    Wait(0.6);
    EXPECT_EQ(TopModalName(), "tumbo_off_treads_by_user_alert");
    CheckedScreenshot("care-repair-lifted");
    const int logged = log.Count("NeedsRepairModal.ShowReactionAlert.OffTreads");
    Step(3);
    // The event is logged on every frame while the alert applies, so three steps add exactly
    // three.
    EXPECT_EQ(log.Count("NeedsRepairModal.ShowReactionAlert.OffTreads"), logged + 3);

    // Forgets the failed response, so the count below covers only what follows once the robot is
    // down again. Two would mean that the pending retry ran besides the replay.
    ClearSent();
    engine.PutRobotDown();
    WaitForState(TuneUp::ENTER_SYMBOLS);
    EXPECT_EQ(ResponsesStarted(), 1);
    EXPECT_EQ(TopModalName(), "needs_repair_modal");
}

TEST_F(Repair, ARobotThatDoesNotAnswerIsGivenUpOnAndItsRetryStaysOutOfTheNextRound) {
    engine.Fail("RepairFixMildRoundReact");
    // The failed animation leads to a wait before the retry. Swallowing that wait leaves the modal
    // without any answer.
    engine.Swallow("Wait");
    StartResponse(2);
    // The modal gives up between 29 s and 31 s: it is still playing here and has moved on within
    // the next two seconds.
    Wait(29);
    EXPECT_TRUE(RepairScreen::IsIn(TuneUp::PLAY_REPAIR_SEQUENCE));
    WaitForState(TuneUp::START_ROUND, 2);
    CurrentRobot()->CancelAction(); // the wait ends at last
    WaitForState(TuneUp::ENTER_SYMBOLS);
    // The late end of the wait arrives in the next round and must not start the old response
    // again.
    EXPECT_EQ(ResponsesStarted(), 1);
}

TEST_F(Repair, ClosingAtAnyPointHandsTheRobotBack) {
    const auto closeAndCheck = [&] {
        RepairScreen::Modal()->HandleUserClose();
        EXPECT_THAT(LastSent<SetNeedsPauseStates>().decayPause(), ElementsAre(false, false, false));
        // Saved before the record is cleared, so that the caller can check the sounds that came
        // with the close.
        const std::vector<std::uint32_t> sounds = PostedSounds();
        ClearSent();
        // Leaves time for a callback of the closed modal to arrive late. Any animation or idle
        // that it sent would show up below.
        Wait(3);
        EXPECT_THAT(Sent<PushIdleAnimation>(), IsEmpty());
        EXPECT_THAT(QueuedAnimations(), IsEmpty());
        EXPECT_THAT(engine.HeldLocks(), Not(Contains("app_minigame")));
        EXPECT_FALSE(HubScreen()->MetersWidget()->RepairMeterPaused());
        return sounds;
    };
    const auto scanStop = std::uint32_t(SfxSound::Repair_Scan_Stop);

    // Leaves the get-in animation unanswered, so that the first close happens while the robot is
    // still on its way in.
    engine.Swallow("RepairFixMildGetIn");
    OpenHub();
    OpenRepair(2);
    // Checks that the lock is held and the meter paused first, since their release after the close
    // would otherwise prove nothing.
    EXPECT_THAT(engine.HeldLocks(), Contains("app_minigame"));
    EXPECT_TRUE(HubScreen()->MetersWidget()->RepairMeterPaused());
    EXPECT_THAT(closeAndCheck(), Contains(scanStop));

    OpenRepair(2);
    Tap("repair_head_button0", 5);
    PlayRound();
    // PlayRound() has cleared the record, so the list runs from calibration to the close. The scan
    // ended before that and must not be stopped a second time.
    EXPECT_THAT(closeAndCheck(), Not(Contains(scanStop)));
}

TEST_F(Repair, ACarriedCubeIsPutDownBeforeTheRobotIdles) {
    OpenHub();
    engine.SetCarriedCube(1);
    // Keeps the cube from being put down, so that the state in between can be observed.
    engine.Swallow("PlaceObjectOnGroundHere");
    // The modal must not open before the robot reports the cube, or it would find nothing to put
    // down.
    ASSERT_TRUE(WaitUntil([] { return CurrentRobot()->Status(RobotStatusFlag::IS_CARRYING_BLOCK); }));
    ClearSent();
    OpenRepair(2);
    EXPECT_EQ(Queued<PlaceObjectOnGroundHere>().size(), 1u);
    EXPECT_THAT(Sent<PushIdleAnimation>(), IsEmpty());
    CurrentRobot()->CancelAction(); // however it ends
    EXPECT_TRUE(WaitUntil([&] { return !Sent<PushIdleAnimation>().empty(); }));
}

TEST_F(Repair, NewDamageRestartsTheScanAndAnUntouchedModalCloses) {
    OpenHub();
    // With no damaged part and a full meter, the scan ends in REPAIRED without any input.
    engine.SetDamagedParts(false, false, false);
    SetNeed(NeedId::Repair, 1);
    OpenRepair(2);
    RepairScreen::Modal()->setProperty("inactivityTimeOut_sec", 6);
    WaitForState(State::REPAIRED, 3.1);
    EXPECT_THAT(PostedSounds(), Contains(std::uint32_t(SfxSound::Repair_Scan_Complete)));

    SetNeed(NeedId::Repair, 0.6f);
    WaitForState(State::SCAN, 0.1);
    EXPECT_EQ(QueuedAnimations().back(), Trigger::Count) << "the way out of the full bracket";
    // The 6 s timeout falls between the two checks, which come about 5.5 s and 7 s after the new
    // scan began.
    Wait(5.5);
    EXPECT_EQ(TopModalName(), "needs_repair_modal");
    Wait(1.5);
    EXPECT_EQ(TopModalName(), "");
}

TEST_F(Repair, TheOlderModalWaitsForItsScanButtonOnlyOnce) {
    OpenHub();
    OpenModal<NeedsRepairModal>(Bundled("needs_hub_view", "NeedsRepairModal"),
                                &NeedsRepairModal::InitializeRepairModal);
    // The newer modal finishes a scan within 3.1 s, so still being in PRE_SCAN after 4 s shows
    // that this one waits for the button.
    Wait(4);
    EXPECT_TRUE(RepairScreen::IsIn(State::PRE_SCAN));
    CheckedScreenshot("care-repair-older");
    Tap("scan_button");
    Tap("repair_head_button0", 5);
    // The number of rounds is not replaced here, so the two rounds played are the engine's own
    // number.
    PlayRound();
    PlayRound();
    WaitForState(State::PRE_SCAN);
    // Back in PRE_SCAN after the first part, the way on is the continue button, and no second tap
    // on the scan button is needed.
    Tap("repair_continue_button", 5);
    Settle();
    EXPECT_EQ(TopModalName(), "");
}

} // namespace
} // namespace Quor::Tumbo::Testing
