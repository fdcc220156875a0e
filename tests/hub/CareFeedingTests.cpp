/*
 * Opens the feeding and play modals over the hub and checks how they answer engine reports, need
 * levels, missing cubes, inactivity and an app pause. A feeding test opens the modal through one
 * helper, then delivers engine messages or registers a finished meal, and reads back the bar, the
 * sounds and the messages sent. Closing runs on after IsClosed() turns true, so a test settles
 * before it opens the next modal.
 */
#include "data/needs/NeedsStateManager.h"
#include "hub/care/NeedsMetersWidget.h"
#include "hub/care/feeding/NeedsEnergyModal.h"
#include "hub/care/play/NeedsPlayModal.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ConnectionReports.h"
#include "platform/scene/FrameLoop.h"
#include "robot/audio/AudioNames.h"
#include "support/hub/HubTest.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Feeding : public HubTest {
protected:
    // Sets the given properties by name before InitializeEnergyModal(), so that initialisation
    // already works with the test's values.
    NeedsEnergyModal* OpenFeeding(const QVariantMap& authored = {}) {
        return OpenModal<NeedsEnergyModal>(Bundled("needs_hub_view", "NeedsEnergyModal"), [&](NeedsEnergyModal* modal) {
            for (const auto& [name, value] : authored.asKeyValueRange())
                modal->setProperty(qPrintable(name), value);
            modal->InitializeEnergyModal();
        });
    }

    // Registers the meal straight with the needs manager, without playing through the cube stages.
    // The three frames let the new state reach the modal.
    void Feed() {
        NeedsStateManager::Instance()->RegisterNeedActionCompleted(NeedsActionId::Feed);
        Step(3);
    }
};

TEST_F(Feeding, TheBarAndTheSoundsFollowTheEnginesStages) {
    OpenHub();
    NeedsEnergyModal* modal = OpenFeeding();
    Wait(2);
    EXPECT_EQ(LastSent<ActivateHighLevelActivity>().activityType(), HighLevelActivity::Feeding);
    // Two of the three needs are paused while the modal is open, and closing it has to release
    // both.
    EXPECT_THAT(LastSent<SetNeedsPauseStates>().actionPause(), ElementsAre(true, false, true));

    const auto* bar = modal->property("shakeProgressBarFill").value<TumboImage*>();
    // The order of the rows matters, because the bar keeps its fill from one to the next. Every
    // message carries 0.5, yet stage 3 fills the bar to 1, stage 5 leaves it there without a
    // sound, and stage 4 empties it.
    const struct {
        std::uint8_t stage;
        std::optional<SfxSound> sound;
        float fill;
    } cases[] = {{1, SfxSound::Cube_Feeding_Up, 0.5f},
                 {0, SfxSound::Cube_Feeding_Loop_Play, 0},
                 {2, SfxSound::Cube_Feeding_Down, 0.5f},
                 {3, SfxSound::Cube_Feeding_Success, 1},
                 {5, std::nullopt, 1},
                 {4, SfxSound::Cube_Feeding_Loop_Stop, 0}};
    for (const auto& [stage, sound, fill] : cases) {
        SCOPED_TRACE(int(stage));
        // Forgets the sounds of earlier stages, so that the comparison covers this stage alone.
        ClearSent();
        Deliver(FeedingSFXStageUpdate(stage, 0.5f));
        Wait(0.5);
        EXPECT_EQ(PostedSounds(), sound ? std::vector{std::uint32_t(*sound)} : std::vector<std::uint32_t>{});
        EXPECT_FLOAT_EQ(bar->FillAmount(), fill);
    }

    Tap("default_close_view_button");
    EXPECT_EQ(LastSent<ActivateHighLevelActivity>().activityType(), HighLevelActivity::Freeplay);
    EXPECT_THAT(LastSent<SetNeedsPauseStates>().actionPause(), ElementsAre(false, false, false));
}

TEST_F(Feeding, OnlyAMealForAFullRobotCanOverfeedAndTheEngineHearsOfItAfterTheClose) {
    OpenHub();
    // Odds of 0 and 1 take chance out of the test. A robot at 0.85 is not overfed even at odds of
    // 1, a full one at odds of 0 is not either, and only full with odds of 1 counts.
    for (const auto& [level, odds, overfeeds] : {std::tuple{0.85f, 1.0, false}, {1.f, 0.0, false}, {1.f, 1.0, true}}) {
        SCOPED_TRACE(testing::PrintToString(std::pair(level, odds)));
        SetNeed(NeedId::Energy, level);
        NeedsEnergyModal* modal = OpenFeeding({{"alreadyFullTriggerHiccupOdds", odds}});
        std::size_t raised = 0;
        // The handler writes to a local of this pass, so the modal has to be closed before the
        // pass ends.
        modal->TumboOverfed += {&owner, [&] { ++raised; }};
        Feed();
        EXPECT_TRUE(WaitUntil([&] { return modal->ShowsFull(); }, 5)) << "once the meter shows it";
        Wait(0.5);
        EXPECT_FALSE(modal->property("shakeProgressBarBG").value<QQuickItem*>()->isVisible()) << "no empty bar";
        Tap("done_button");
        // Checked before settling, because the engine must not hear of the overfeeding until the
        // close has finished.
        EXPECT_THAT(Sent<NotifyOverfeedingShouldTriggerHiccups>(), IsEmpty());
        Settle();
        // The flag converts to 0 or 1, so this also rules out a second event.
        EXPECT_EQ(raised, overfeeds);
        EXPECT_EQ(Sent<NotifyOverfeedingShouldTriggerHiccups>().size(), overfeeds);
    }
}

TEST_F(Feeding, ItClosesWhenTheAppPausesTheRobotSleepsOrNobodyFeeds) {
    OpenHub();
    NeedsEnergyModal* modal = OpenFeeding({{"inactivityTimeOut_sec", 4}});
    Wait(3);
    // The meal restarts the 4 s timeout. The modal is still open 3.8 s later, 6.8 s after it
    // opened, and closed at 4.1 s after the meal.
    Feed();
    Wait(3.8);
    ASSERT_FALSE(modal->IsClosed());
    Wait(0.3);
    EXPECT_TRUE(modal->IsClosed());
    Settle();

    modal = OpenFeeding();
    FrameLoop::SetPaused(true);
    // No frame is stepped in between: the pause itself has to close the modal.
    EXPECT_TRUE(modal->IsClosed());
    FrameLoop::SetPaused(false);
    Settle();

    modal = OpenFeeding();
    Deliver(GoingToSleep{});
    EXPECT_TRUE(modal->IsClosed());
}

TEST_F(Feeding, CubeHelpComesAndGoesWithTheCubesAndClosesWithTheModal) {
    OpenHub();
    NeedsEnergyModal* modal = OpenFeeding();
    const auto offersHelp = [] { return Screen::Shows("#care.feed.noCube"); };
    EXPECT_FALSE(offersHelp());
    // Help is offered once all three cubes are gone, and a single returned cube is enough below to
    // withdraw it.
    for (const int cube : {1, 2, 3})
        engine.RemoveCube(cube);
    ASSERT_TRUE(WaitUntil(offersHelp));

    Tap("cube_help_feed_button");
    Tap("quick_snack_button");
    Settle();
    // The robot does not need food here, so the snack button explains this in a popup, and no meal
    // is registered with the engine.
    EXPECT_TRUE(Screen::Shows("#cubeHelpStrings.Instructions.DontNeedToFeedPopup.Title"));
    EXPECT_THAT(Sent<RegisterNeedsActionCompleted>(), IsEmpty());
    Tap("okay_button");

    engine.ReturnCube(2);
    EXPECT_TRUE(WaitUntil([&] { return !offersHelp(); }));
    modal->CloseDialog();
    Settle();
    EXPECT_EQ(TopModalName(), "");
}

using PlayModal = HubTest;

TEST_F(PlayModal, ItShowsMetersOfItsOwn) {
    OpenHub();
    auto* modal =
        OpenModal<NeedsPlayModal>(Bundled("needs_hub_view", "NeedsPlayModal"), &NeedsPlayModal::InitializePlayModal);
    // Searches below the modal itself, so the hub's own meters cannot satisfy the check.
    EXPECT_TRUE(FindInChildren<NeedsMetersWidget>(modal));
    CheckedScreenshot("care-play");
    Tap("default_close_view_button");
    Settle();
    EXPECT_EQ(TopModalName(), "");
}

} // namespace
} // namespace Quor::Tumbo::Testing
