// Performances' show: the robot plays the playlist in order, each item for as long as it takes, and the show waits
// for a robot that is lifted, stops at the table's edge or fails.

#include "games/PerformancesTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

TEST_F(Performances, PlaysTheShowInOrderAndFindsItAgainNextTime) {
    Start();
    TapTalent(TalentType::dance);
    Add();
    Write("Hello everybody");
    Add();
    TapTalent(TalentType::head_up);
    Add();
    // Tapping a talent also plays it, so the robot has to finish before the show can start from
    // rest.
    WaitForIdle();
    ASSERT_EQ(Entries(), (QList<TalentType>{TalentType::dance, TalentType::say, TalentType::head_up}));
    EXPECT_EQ(Profile().TumboPerformsPlaylist.size(), 3u) << "every add is saved";

    // Drops what the previews sent, so that the counts below are those of the show alone.
    ClearSent();
    Tap("playlist_play");
    EXPECT_EQ(Screen().GetStatePlay(), Ui::StatePlay::PlaylistAll);
    EXPECT_FALSE(Screen().Playlist().front()->PreviewButton()->IsComponentEnabled());
    ASSERT_TRUE(WaitUntil([this] { return PlaylistEvents().contains("finish_playlist"); }, 30));
    // The log still holds the previews from building the list, so just its last three values are
    // compared.
    EXPECT_EQ(log.Values("tumboperforms.preview").mid(log.Values("tumboperforms.preview").size() - 3),
              (QStringList{"dance", "say", "head_up"}));
    EXPECT_TRUE(PlayedAnimations().contains("BlockyardDancingMambo"));
    EXPECT_TRUE(Sent<QueueCompoundAction>().empty()) << "a sentence of the show is said without get-in and get-out";
    ASSERT_EQ(Queued<SayTextWithIntent>().size(), 1u);
    EXPECT_EQ(Queued<SayTextWithIntent>().front().intent(), SayTextIntent::Text);
    EXPECT_EQ(Queued<SetHeadAngle>().size(), 2u) << "to the middle, then up";
    EXPECT_FALSE(log.Mentions("Hello everybody")) << "the child's words are never logged";
    Step(2);
    EXPECT_EQ(Screen().GetStatePlay(), Ui::StatePlay::None);
    Settle();
    EXPECT_TRUE(Screen::Shows("#tumboPerforms.showEnded")) << "the show ends with an end";
    Wait(0.5);
    EXPECT_EQ(Named("show_ended")->property("color").value<QColor>(), QColor("#23204A"))
        << "in ink on the cream card, once the dimmer has gone";
    CheckedScreenshot("performances-show-ended");
    // Tapping a talent takes the end card away again.
    TapTalent(TalentType::dance);
    EXPECT_FALSE(Screen().ShowEnded());

    Tap("open_quit_game_confirm_view_button");
    Settle();
    Tap("confirm_button");
    // `game` is a QPointer and turns null once the activity is deleted. Start overwrites it, so
    // the old activity has to be gone by then.
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    Start();
    // The new activity has been given no entries, so these come from the saved profile, the
    // written sentence included.
    EXPECT_EQ(Entries(), (QList<TalentType>{TalentType::dance, TalentType::say, TalentType::head_up}));
    EXPECT_EQ(Screen().Playlist()[1]->Payload()->Text(), "Hello everybody");
}

TEST_F(Performances, EachItemLastsWhatTheRobotTakesAndTheShowEndsWithABow) {
    Start();
    for (const TalentType talent : {TalentType::sing, TalentType::go_forward, TalentType::cow}) {
        TapTalent(talent);
        Add();
        WaitForIdle();
    }
    engine.PutOnTable(0, 0); // away from the edge that the preview drove towards
    Wait(1);
    ClearSent();
    // Building the list has logged previews already, so the show's items are counted from here.
    const qsizetype previews = log.Values("tumboperforms.preview").size();
    std::vector<double> starts;
    Tap("playlist_play");
    for (qsizetype item = 1; item <= 3; ++item) {
        // An item logs its preview when it starts, so the moment the count grows by one is its
        // starting time. With the finish as a fourth time, three differences give the three
        // lengths.
        ASSERT_TRUE(WaitUntil([&] { return log.Values("tumboperforms.preview").size() == previews + item; }, 10));
        starts.push_back(Time::PreciseNow());
    }
    ASSERT_TRUE(WaitUntil([this] { return PlaylistEvents().contains("finish_playlist"); }, 10));
    starts.push_back(Time::PreciseNow());
    // The robot's song, 100 mm at 50 mm/s, and a moo; nothing waits between them.
    const double lengths[] = {5, 2, 2.5};
    for (std::size_t item = 0; item < std::size(lengths); ++item)
        EXPECT_NEAR(starts[item + 1] - starts[item], lengths[item], 0.1) << "item " << item + 1;
    EXPECT_EQ(LastQueued<DriveStraight>().speed_mmps(), 50);
    EXPECT_EQ(LastQueued<DriveStraight>().dist_mm(), 100);

    ASSERT_EQ(PlayedAnimations().back(), "BlockyardExit") << "the bow";
    EXPECT_EQ(Sent<QueueSingleAction>().back().position(), QueueActionPosition::AT_END) << "after any turn back";
    // The bow is followed in time: after one second the head is down, and two seconds later it is
    // up again.
    Wait(1);
    EXPECT_STREQ(engine.ReadWorld().speech.data(), "#tabletop.act.Bow");
    EXPECT_LT(engine.ReadWorld().headAngle, 0) << "head down";
    EXPECT_TRUE(Screen::Shows("#tumboPerforms.showEnded"));
    Wait(2);
    EXPECT_GT(engine.ReadWorld().headAngle, 0) << "and up again";

    // Clears the bow of the show, so that the last animation below can only come from the single
    // talent.
    ClearSent();
    TapTalent(TalentType::cow);
    WaitForIdle();
    EXPECT_NE(PlayedAnimations().back(), "BlockyardExit") << "a single talent is no show";
}

TEST_F(Performances, LeavingAfterPlayingCountsOnceAndWithoutPlayingNotAtAll) {
    Start();
    Tap("open_quit_game_confirm_view_button");
    Settle();
    Tap("confirm_button");
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    // Counts the completion messages for this activity among everything sent since the test began.
    const auto performed = [this] {
        return std::ranges::count(Sent<RegisterNeedsActionCompleted>(), NeedsActionId::TumboPerformsComplete,
                                  &RegisterNeedsActionCompleted::actionCompleted);
    };
    EXPECT_EQ(performed(), 0);

    Start();
    // One talent tapped in the toolbox is enough to count as playing; no playlist is needed, nor
    // does the talent have to finish before the child leaves.
    TapTalent(TalentType::happy);
    Tap("open_quit_game_confirm_view_button");
    Settle();
    Tap("confirm_button");
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    // Nothing is cleared between the two visits, so this total covers both: 0 from the first and 1
    // from the second.
    EXPECT_EQ(performed(), 1);
}

TEST_F(Performances, LiftingTheRobotEndsTheItemAndTheShowWaitsForIt) {
    Start();
    TapTalent(TalentType::dance);
    Add();
    TapTalent(TalentType::sneeze);
    Add();
    WaitForIdle();
    // The sneeze was already played as a preview when it was added. Without this, the check that
    // it has not been played yet would fail at once.
    ClearSent();
    Tap("playlist_play");
    Wait(0.5);
    engine.LiftRobot();
    Wait(0.5);
    // An item is logged when its turn comes, before its animation is played. The log can therefore
    // say sneeze while the robot is still in the air and nothing has been played.
    EXPECT_EQ(log.Values("tumboperforms.preview").back(), "sneeze") << "the lifted item is over";
    Wait(3);
    EXPECT_FALSE(PlayedAnimations().contains("BlockyardSneeze")) << "the next waits for the robot";
    EXPECT_TRUE(Screen::Shows("#tumboPerforms.putTumboDown")) << "and says what it waits for";
    CheckedScreenshot("performances-put-down");
    engine.PutRobotDown();
    ASSERT_TRUE(WaitUntil([this] { return PlayedAnimations().contains("BlockyardSneeze"); }, 5));
    EXPECT_FALSE(Screen::Shows("#tumboPerforms.putTumboDown"));
    ASSERT_TRUE(WaitUntil([this] { return PlaylistEvents().contains("finish_playlist"); }, 20));
    EXPECT_TRUE(PlayedAnimations().contains("BlockyardSneeze"));
}

TEST_F(Performances, TheTablesEdgeStopsADriveAndTheShowGoesOn) {
    Start();
    TapTalent(TalentType::go_forward);
    Add();
    TapTalent(TalentType::happy);
    Add();
    WaitForIdle();
    // From here the drive of 100 mm meets the table's edge. The robot is moved after the previews,
    // which drive it as well.
    engine.PutOnTable(240, 0);
    Wait(1);
    Tap("playlist_play");
    ASSERT_TRUE(WaitUntil([this] { return PlaylistEvents().contains("finish_playlist"); }, 20))
        << "the cliff reaction clears the drive that failed";
    // Both items were started, so a drive cut short by the edge counts as over. A failed animation
    // is different and holds the show, as the last test has it.
    EXPECT_EQ(log.Values("tumboperforms.preview").mid(log.Values("tumboperforms.preview").size() - 2),
              (QStringList{"go_forward", "happy"}));
}

TEST_F(Performances, TheRobotTurnsBackOnlyAfterTurningFarAndNeverBeforeTheFirstItem) {
    Start();
    EXPECT_TRUE(Queued<GotoPose>().empty()) << "opening stops nothing, and has no heading to return to";
    ClearSent();
    TapTalent(TalentType::happy);
    WaitForIdle();
    EXPECT_TRUE(Queued<GotoPose>().empty()) << "a wiggle ends where it began";

    TapTalent(TalentType::dizzy);
    // Nothing was cleared since the wiggle, which queued no turn, so the one GotoPose below
    // belongs to this talent.
    WaitForIdle();
    ASSERT_EQ(Queued<GotoPose>().size(), 1u) << "a spin of a radian ends facing elsewhere";
}

TEST_F(Performances, AFailedItemHoldsTheShowUntilItIsStopped) {
    Start();
    TapTalent(TalentType::dance);
    Add();
    TapTalent(TalentType::happy);
    Add();
    WaitForIdle();
    // Set after the previews have run, so the list is built as usual and the failure hits the
    // first item of the show.
    engine.Fail("BlockyardDancingMambo");
    Tap("playlist_play");
    // Long enough for the second item to have started if a failure let the show go on; the log
    // still ends with the dance.
    Wait(10);
    EXPECT_EQ(Screen().GetStatePlay(), Ui::StatePlay::PlaylistAll) << "no completion comes of a failure";
    EXPECT_EQ(log.Values("tumboperforms.preview").back(), "dance");
    // The same button stops the show while it is playing, and this is what ends the wait after a
    // failure.
    Tap("playlist_play");
    EXPECT_EQ(Screen().GetStatePlay(), Ui::StatePlay::None);
    EXPECT_EQ(PlaylistEvents().back(), "stop_playlist");
}

} // namespace
} // namespace Quor::Tumbo::Testing
