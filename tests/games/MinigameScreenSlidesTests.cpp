// The shared minigame screen's slides and widgets: how they come, follow each other and leave.

#include "games/MinigameScreenTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;

// The behaviour

TEST_F(MinigameScreen, WidgetsLeaveTheWayTheyCameAndOneAskedForAgainWhileLeavingIsANewOne) {
    OpenScreen();
    view->ShowInstructionsVideoButton();
    auto* howTo = Live<HowToPlayButton>().at(0);
    Step();
    // 0 is the resting place, with positive y above it and negative y below. One frame after the
    // call the button must still be well above.
    EXPECT_GT(AnchoredPosition(howTo).y(), 200) << "it comes down from above";
    Wait(0.5);
    EXPECT_EQ(AnchoredPosition(howTo).y(), 0);
    view->HideInstructionsVideoButton();
    Wait(0.1);
    EXPECT_LT(AnchoredPosition(howTo).y(), 0) << "and leaves downwards";

    view->HideTitleWidget();
    Wait(0.1);
    // Asking while the old title is still leaving must not bring that one back: for a moment two
    // are alive, and after the wait just the new one.
    ChallengeTitleWidget* second = view->TitleWidget();
    EXPECT_EQ(Live<ChallengeTitleWidget>().size(), 2u);
    Wait(0.5);
    EXPECT_THAT(Live<ChallengeTitleWidget>(), ElementsAre(second));
    EXPECT_TRUE(Live<HowToPlayButton>().empty());

    // The player's scoreboard uses the same background part mirrored, hence the scale of -1; the
    // offsets below likewise send the two player boards to opposite sides.
    EXPECT_EQ(LocalScale(Part<QQuickItem>(view->PlayerScoreboard(), "background")).x(), -1);
    EXPECT_EQ(LocalScale(Part<QQuickItem>(view->TumboScoreboard(), "background")).x(), 1);
    EXPECT_EQ(view->PlayerScoreboard()->AnimationXOffset(), -600);
    EXPECT_EQ(view->Player2Scoreboard()->AnimationXOffset(), 600);
}

TEST_F(MinigameScreen, OpensWithItsFirstSlideStandingAndSlidesInTheNext) {
    // As the game base opens it, and the first frame that shows it.
    UIManager::OpenView<SharedMinigameView>(Bundled("minigame_ui_prefabs", "SharedMinigameView"),
                                            {&owner, [this](SharedMinigameView* made) {
                                                 // The slide is asked for inside the callback, before
                                                 // the first frame is stepped. That is what lets it
                                                 // stand at full opacity at once instead of fading
                                                 // in.
                                                 view = made;
                                                 made->Initialize(challenge);
                                                 made->ShowWideSlideWithText("minigame.text.getReady");
                                             }});
    Step();
    ASSERT_TRUE(view && view->CurrentSlide());
    EXPECT_EQ(view->CurrentSlide()->opacity(), 1) << "the screen opens blank";

    // Lets the opening finish, so that the slide below counts as a later one.
    Settle();
    QQuickItem* next = view->ShowNarrowInfoTextSlideWithKey("minigame.text.yourTurn");
    Step();
    EXPECT_LT(next->opacity(), 1) << "a later slide fades in";
}

TEST_F(MinigameScreen, ShowsASlideOfTheSameNameOnceAndDropsALeavingOneAtOnce) {
    OpenScreen();
    // OpenScreen has already logged an entry, so the check compares with this count and not with
    // zero.
    const int entered = log.Count("ui.slide.enter");
    QQuickItem* loading = view->CurrentSlide();
    // Asking for the slide already shown returns the same item and logs no second entry.
    EXPECT_EQ(view->ShowWideSlideWithText("minigame.text.getReady"), loading);
    EXPECT_EQ(log.Count("ui.slide.enter"), entered);

    view->ShowNarrowInfoTextSlideWithKey("minigame.text.yourTurn");
    EXPECT_FALSE(Scene::IsDestroyed(loading)) << "it is leaving";
    // A third slide arrives while the first is still fading: the first is destroyed at once, so
    // leaving slides don't pile up.
    view->ShowNarrowInfoTextSlideWithKey("minigame.text.tapCube");
    EXPECT_TRUE(Scene::IsDestroyed(loading));

    view->HideGameStateSlide();
    const int exits = log.Count("ui.slide.exit");
    // With no slide left, hiding again does nothing and logs no exit.
    view->HideGameStateSlide();
    EXPECT_EQ(log.Count("ui.slide.exit"), exits);
    EXPECT_EQ(view->ComposeLumViewName({}), "shared_minigame_view_no_slide");

    view->SetInfoRoundText("2");
    // An empty title hides the round's element as well, although a round text was set just before.
    view->SetInfoTitleText("");
    EXPECT_FALSE(Part<QQuickItem>(view, "infoTitleLayoutElement")->isVisible());
    EXPECT_FALSE(Part<QQuickItem>(view, "infoRoundLayoutElement")->isVisible());
}

// The frame of info words shows one text at a time: the next waits until the last has faded, also when the frame was
// hidden between them.
TEST_F(MinigameScreen, InfoWordsThatFollowOthersNeverShowThroughThem) {
    OpenScreen();
    Settle();
    // The texts are children of one shared frame, so its parent item is what lets a fading text
    // and its successor be counted together.
    const QQuickItem* frame = view->ShowNarrowInfoTextSlideWithKey("cubePounce.info.setupText")->parentItem();
    const auto shownTexts = [&] {
        // Even a nearly faded text counts, as long as its opacity is above 0.
        return std::ranges::count_if(
            frame->childItems(), [](const QQuickItem* slide) { return slide->isVisible() && slide->opacity() > 0; });
    };
    const auto expectOneTextAtEveryFrame = [&](const char* key) {
        view->ShowNarrowInfoTextSlideWithKey(key);
        for (int frame = 0; frame < 60; ++frame) {
            // None at all is allowed here, for the gap between two texts; the check after the loop
            // makes sure that the new one did come.
            EXPECT_LE(shownTexts(), 1) << key << ", frame " << frame;
            Step();
        }
        EXPECT_EQ(shownTexts(), 1) << key;
    };
    Settle();
    expectOneTextAtEveryFrame("cubePounce.hint.closer");
    // Goes through the hidden frame, where a text left from before could show up again with the
    // next one.
    view->HideNarrowInfoTextSlide();
    Wait(1);
    expectOneTextAtEveryFrame("cubePounce.hint.pulledAway");
}

// Slides of every size follow each other: at no frame can the words of the one that leaves be read through those of
// the next, which stand whole once it has gone.
TEST_F(MinigameScreen, ASlideIsReadableOnlyOnceTheOneBeforeItHasGone) {
    OpenScreen();
    Settle();
    // Multiplies the opacity up to the view, as that is what reaches the eye: a slide at 0.5 in a
    // parent at 0.5 comes to 0.25 and is below the limit. An item outside the view runs out of
    // parents and counts as unreadable.
    const auto legible = [this](const QQuickItem* item) {
        qreal opacity = 1;
        for (; item && item != view; item = item->parentItem()) {
            if (!item->isVisible() || Scene::IsDestroyed(item))
                return false;
            opacity *= item->opacity();
        }
        return item == view && opacity >= 0.3;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> slides{
        {"narrow words", [this] { view->ShowNarrowInfoTextSlideWithKey("speedTap.waitForTumbo"); }},
        {"wide words", [this] { view->ShowWideSlideWithText("speedTap.driveToCubeFail.title"); }},
        {"winner", [this] { view->ShowWinnerStateSlide(true, "minigame.text.youWin", "Score"); }},
        {"end", [this] { view->ShowChallengeEndedSlide(challenge); }},
    };
    for (const auto& [name, show] : slides) {
        // The old slide is destroyed during the frames below; the QPointer then turns null and the
        // check skips it.
        const QPointer<QQuickItem> leaving = view->CurrentSlide();
        show();
        const QPointer<QQuickItem> next = view->CurrentSlide();
        for (int frame = 0; frame < 45; ++frame) {
            EXPECT_FALSE(leaving && legible(leaving) && legible(next)) << name << ", frame " << frame;
            Step();
        }
        // Without this, a slide that stayed dark for all 45 frames would pass the loop above.
        EXPECT_TRUE(next && legible(next)) << name;
        EXPECT_EQ(next->opacity(), 1) << name;
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
