// The fire-truck alarm and the other tricks that the app scripts as queues of blocks, against the stand-in robot.

#include "blocks/tricks/BlockyardScriptCreator.h"
#include "data/needs/NeedsStateManager.h"
#include "data/save/DataPersistenceManager.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/BehaviorReports.h"
#include "platform/scene/Scene.h"
#include "support/robot/RobotTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;

/// A countdown from `faceTimer`, each second: clear, draw, show, wait, count down.
QString Countdown(int faceTimer) {
    // `arg` puts the timer in place of `%1`. The queue repeats, and each pass waits one second
    // before it adds -1, so `Countdown(3)` shows a face at 3, at 2 and at 1 and is over when the
    // timer reaches 0.
    return QString(R"({"actionId":"FireTruckAlarm","sparksFromFreeplay":4,"faceTimer":%1,"project":{"queueData":[)"
                   R"({"name":"Countdown","isRepeating":true,"blockData":[{"requestId":"TumboFaceClear"},)"
                   R"({"requestId":"TumboFaceDrawText","args":"40,10"},{"requestId":"TumboDisplayFace"},)"
                   R"({"requestId":"Wait","args":"1"},{"requestId":"SetTimer","args":"-1"}]}]}})")
        .arg(faceTimer);
}

class ScriptedTrick : public RobotTest {
protected:
    ScriptedTrick() { Scene::Create<NeedsStateManager>(); }

    // Runs the trick the way the app does: describe it, Init, then Prepare. The handler goes in
    // before Prepare, so that an end raised while preparing is recorded too. `sparkedByUser`
    // decides what a reaction does to the trick: the robot's own ends, a user's starts again.
    FireTruckScript* Start(const QString& data, bool sparkedByUser) {
        auto info = std::make_shared<UnlockableInfo>();
        info->Id = UnlockId::FireTruckAlarm;
        info->RequestTrickCostItemId = "spark";
        info->AppSparkableData = JsonValue::Parse(data.toUtf8());
        auto* runner = Scene::Create<FireTruckScript>();
        runner->Init(info);
        runner->OnTumboScriptTrickEnded +=
            {&owner, [this](const HardSparkEndedByEngine& end) { endings.push_back(end.success()); }};
        runner->Prepare(sparkedByUser);
        return runner;
    }

    int Shown() { return int(Queued<DisplayFaceImage>().size()); }

    // Member initialisers run before the constructor's body, so the robot is connected by the time
    // the needs manager is created.
    const RobotPtr robot = Connect();
    std::vector<bool> endings;
};

TEST_F(ScriptedTrick, TheFireTruckCountsDownOnTheFaceAndThenReportsItsNeedsAction) {
    FireTruckScript* runner = Start(Countdown(3), true);
    Wait(1.4);
    EXPECT_EQ(Shown(), 0) << "the backpack flashes first";
    EXPECT_TRUE(QueuedAnimations().empty());

    // The timer still reads 3 beside the first face, because the queue counts down after its wait
    // and not before it.
    ASSERT_TRUE(WaitUntil([&] { return Shown() == 1; }, 5));
    EXPECT_THAT(QueuedAnimations(), ElementsAre(AnimationTrigger::BlockyardChatty));
    EXPECT_FLOAT_EQ(runner->FaceTimer(), 3);
    const auto three = Queued<DisplayFaceImage>().back().faceData();
    // A face that was cleared but not drawn on would have no such bytes. Counting them proves that
    // there is text without fixing its exact pixels.
    EXPECT_GT(std::count_if(three.begin(), three.end(), [](auto byte) { return byte != 0; }), 10);

    ASSERT_TRUE(WaitUntil([&] { return !endings.empty(); }, 10));
    EXPECT_THAT(endings, ElementsAre(true));
    EXPECT_EQ(Shown(), 3);
    // The second animation belongs to the finished countdown; at the first face the list above
    // held BlockyardChatty alone.
    EXPECT_THAT(QueuedAnimations(),
                ElementsAre(AnimationTrigger::BlockyardChatty, AnimationTrigger::BlockyardFireTruck));
    EXPECT_EQ(LastSent<RegisterNeedsActionCompleted>().actionCompleted(), NeedsActionId::FireTruckAlarm);
    EXPECT_FALSE(runner->IsPlaying());
}

TEST_F(ScriptedTrick, BadTrickDataIsLoggedAndEndsTheTrickOrItsQueue) {
    struct Case {
        QString data;
        QString error;
        bool ends;
    };
    // Both values go into one `arg` call, which fills the places in a single pass, so a percent
    // sign inside `blocks` would not be taken for another place.
    const auto queue = [](const char* blocks, bool repeating = true) {
        return QString(R"({"faceTimer":3,"project":{"queueData":[{"name":"Q","isRepeating":%1,"blockData":[%2]}]}})")
            .arg(repeating ? "true" : "false", blocks);
    };
    // Data without a project ends the trick as a failure. A queue that is empty, never waits or
    // broadcasts its own name is logged, and the trick goes on without an end. In the last case
    // "soon" is no number, which is logged, but the queue continues: 3 - 3 = 0 finishes the
    // countdown at once, and the trick ends as a success.
    for (const Case& c : {
             Case{R"({"faceTimer":3})", "FireTruckScript.StartAction", true},
             Case{"null", "FireTruckScript.StartAction", true},
             Case{queue(""), "BlockyardScriptCreator.EmptyQueue", false},
             Case{queue(R"({"requestId":"TumboFaceClear"})"), "QueueNeverWaits", false},
             Case{queue(R"({"requestId":"Broadcast","args":"Q"})", false), "BroadcastLoop", false},
             Case{queue(R"({"requestId":"Wait","args":"soon"},{"requestId":"SetTimer","args":"-3"})"),
                  "GetNumberFromArgsProblem", true},
         }) {
        SCOPED_TRACE(c.data.toStdString());
        log.ExpectError(c.error);
        endings.clear();
        FireTruckScript* runner = Start(c.data, false);
        Wait(8);
        EXPECT_EQ(!endings.empty(), c.ends);
        if (c.ends) {
            // The comparison is true for the bad number alone, so the other ending cases must
            // report false.
            EXPECT_THAT(endings, ElementsAre(c.error == "GetNumberFromArgsProblem"));
        }
        // Three of the cases leave a trick that has not ended, and it must not run on beside the
        // next one and add to the shared `endings`.
        Destroy(runner);
    }
}

TEST_F(ScriptedTrick, ReactionsEndTheRobotsOwnTrickAndRestartTheUsersOnce) {
    FireTruckScript* robotsOwn = Start(Countdown(5), false);
    Wait(2);
    // The trick was started with `sparkedByUser` false, so the pickup reaction ends it for good
    // and reports a failure.
    Deliver(BehaviorTransition(BehaviorID::Wait, BehaviorID::Wait, BehaviorClass::Wait, {},
                               BehaviorClass::ReactToPickup, {}, ""));
    EXPECT_THAT(endings, ElementsAre(false));
    Destroy(robotsOwn);

    endings.clear();
    // Drops what the first trick has queued, so the animations counted below belong to the user's
    // trick.
    ClearSent();
    FireTruckScript* runner = Start(Countdown(5), true);
    // Long enough for the countdown to be under way when the reaction comes, so a restart can be
    // told from a mere continuation.
    Wait(3.2);
    const int shownBefore = Shown();
    // The robot stands by, and is in its wait behaviour again soon after.
    Deliver(BehaviorTransition(BehaviorID::Wait, BehaviorID(11), BehaviorClass::Wait, {},
                               BehaviorClass::DriveOffCharger, {}, ""));
    ASSERT_TRUE(WaitUntil([&] { return !endings.empty(); }, 20));
    // Time for a leftover of the old countdown to show a sixth face or to report a second end.
    Wait(3);
    EXPECT_THAT(endings, ElementsAre(true)) << "one countdown, one end";
    EXPECT_EQ(Shown(), shownBefore + 5) << "the countdown began again from 5, and the old one stopped";
    // One for the first start and one for the restart; a second restart would make it three.
    EXPECT_EQ(std::ranges::count(QueuedAnimations(), AnimationTrigger::BlockyardChatty), 2);
    EXPECT_FLOAT_EQ(runner->FaceTimer(), 0);
}

TEST_F(ScriptedTrick, AFreeSparkRewardIsSureWithNoSparksHeld) {
    FireTruckScript* runner = Start(Countdown(5), false);
    EXPECT_TRUE(runner->HandleScriptSparkReward());
    // The 4 is `sparksFromFreeplay` from the trick's data, not the timer of 5. It is paid in
    // "spark", the item that Start names as the trick's cost.
    EXPECT_EQ(DataPersistenceManager::Instance().Profile().Inventory.GetItemAmount("spark"), 4);
}

} // namespace
} // namespace Quor::Tumbo::Testing
