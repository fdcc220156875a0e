// A child programs the robot in the block page: a program snapped together, and each sample and featured project,
// each run to its end.

#include "journeys/BlockPageJourney.h"

namespace Quor::Tumbo::Testing {
namespace {

TEST_F(BlockPageJourney, AChildSnapsDriveSayAndATapHatTogetherRunsThemAndStops) {
    OpenProjectsPage();
    TapInPage("#tab-featured");
    WaitForPage("the featured projects", [&] { return PageHas("#featured-project-1"); });
    Screenshot("block-projects-featured");
    TapInPage("#tab-horizontal");
    WaitForPage("the child's projects", [&] { return PageHas("#new-project") && PageHas("#sample-project-0"); });
    Screenshot("block-projects-horizontal");

    TapInPage("#new-project");
    WaitForPage("the new workspace", [&] {
        return PageHas(".blocklySvg") && Evaluate("Blockly.getMainWorkspace().getTopBlocks().length === 1").toBool() &&
               View()->IsShown();
    });
    // The first time, the page shows how: three cards.
    WaitForPage("the tutorial", [&] { return PageHas("#cards.open"); });
    Screenshot("block-workspace-tutorial");
    for (int card = 0; card < 3; ++card)
        TapInPage("#cards-next");
    WaitForPage("the tutorial to close", [&] { return !PageHas("#cards.open"); });
    Screenshot("block-workspace-new");

    DragBlockOnto("tumbo_drive_forward", LastOfChain("tumbo_when_green_flag"));
    DragBlockOnto("tumbo_says", LastOfChain("tumbo_when_green_flag"));
    // A second script: when a cube is tapped, say it again.
    DragBlockTo("tumbo_when_cube_tapped", {200, 700});
    DragBlockOnto("tumbo_says", LastOfChain("tumbo_when_cube_tapped"));
    EXPECT_EQ(
        Evaluate("Blockly.getMainWorkspace().getTopBlocks().map((b) => b.getDescendants().length).join()").toString(),
        "3,2");
    // The hint to press Play stands just below it, and over no block.
    EXPECT_EQ(WhereThePlayHintStands(), "below Play, 0 blocks under it");
    Screenshot("block-workspace-chain");

    RunUntilTheTapHatListens();
    WaitForPage("the robot to drive and speak",
                [&] { return !Queued<ExternalInterface::SayTextWithIntent>().empty(); });
    ASSERT_FALSE(Queued<ExternalInterface::DriveStraight>().empty());
    EXPECT_FLOAT_EQ(Queued<ExternalInterface::DriveStraight>().back().dist_mm(), 44);
    EXPECT_EQ(Queued<ExternalInterface::SayTextWithIntent>().back().text(), "hi");
    Screenshot("block-workspace-running");

    // A tap on a cube of the table runs the tap hat's chain.
    Tap(CenterOf(FindByName("tabletop_cube1", PhoneScreen::Get().Window()->contentItem())));
    WaitForPage("the tap hat's speech", [&] { return Queued<ExternalInterface::SayTextWithIntent>().size() == 2; });
    EXPECT_TRUE(Evaluate("document.body.classList.contains('running')").toBool());

    TapInPage("#stop");
    WaitForPage("the program to stop",
                [&] { return !Evaluate("document.body.classList.contains('running')").toBool(); });
    Screenshot("block-workspace-stopped");
}

TEST_F(BlockPageJourney, EachSampleAndFeaturedProjectOpensAndRunsToItsEnd) {
    using ExternalInterface::DisplayFaceImage;
    using ExternalInterface::SayTextWithIntent;
    OpenProjectsPage();

    OpenFromProjects("horizontal", "sample-project-0"); // say hello
    Screenshot("block-sample-sayhello");
    TapInPage("#run");
    WaitForPage("the end of the program", [&] { return !IsRunning() && !Queued<SayTextWithIntent>().empty(); });
    BackToProjects();

    OpenFromProjects("horizontal", "sample-project-1"); // cube dance: it waits for a tap, then dances
    RunUntilTheTapHatListens();
    ClearSent();
    TapOnTable("tabletop_cube1");
    WaitForPage("the dance", [&] { return !QueuedAnimations().empty(); });
    WaitForTheEnd("the dance");
    BackToProjects();

    OpenFromProjects("vertical", "sample-project-0"); // face finder: it waits for a face
    Screenshot("block-sample-facefinder");
    ClearSent();
    TapInPage("#run");
    Pass(1500);
    TapOnTable("tabletop_face");
    // A program ends with its words, so that a page slow to start running is not taken for one that has ended.
    WaitForPage("the end of the program", [&] { return !IsRunning() && !Queued<SayTextWithIntent>().empty(); });
    TapOnTable("tabletop_face");
    BackToProjects();

    OpenFromProjects("vertical", "sample-project-1"); // patrol: a loop, and a condition on a cube being seen
    Screenshot("block-sample-patrol");
    ClearSent();
    TapInPage("#run");
    WaitForPage("the end of the patrol", [&] { return !IsRunning() && !Queued<SayTextWithIntent>().empty(); });
    EXPECT_EQ(Queued<DisplayFaceImage>().size(), 4u); // one drawing each time round
    EXPECT_EQ(Queued<SayTextWithIntent>().back().text(), "done");
    BackToProjects();

    OpenFromProjects("featured", "featured-project-0"); // tiny orchestra: a note on the face, then a song
    Screenshot("block-featured-orchestra");
    ClearSent();
    TapInPage("#run");
    WaitForPage("the song", [&] { return !Sent<ExternalInterface::ReplaceNotesInSong>().empty(); });
    EXPECT_FALSE(Queued<DisplayFaceImage>().empty());
    WaitForTheEnd("the song");
    BackToProjects();

    OpenFromProjects("featured", "featured-project-1"); // light show: a ring on the face, and a tap fills it
    ClearSent();
    TapInPage("#run");
    WaitForTheEnd("the light show", "tabletop_cube1");
    EXPECT_EQ(Queued<DisplayFaceImage>().size(), 2u);
    Screenshot("block-featured-lightshow");
}

} // namespace
} // namespace Quor::Tumbo::Testing
