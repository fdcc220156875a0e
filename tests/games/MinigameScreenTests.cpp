// The shared minigame screen, its widgets and its slides. Here its buttons, its choice of level, its cubes, rewards
// and battery, and its look; how slides and widgets come and go has a file of its own.

#include "games/MinigameScreenTest.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(MinigameScreen, KeepsAContinueButtonAndAShelfUntilTheirLayoutChanges) {
    OpenScreen();
    int first = 0;
    int second = 0;
    view->ShowContinueButtonOffset(Counter(first), "1", "", Color::Clear(), "continue_button");
    Wait(0.5);
    // The layout is the same as before, so the widget is kept and takes over the new callback: one
    // tap then raises `second` to 1 and leaves `first` at 0.
    view->ShowContinueButtonOffset(Counter(second), "2", "", Color::Clear(), "continue_button");
    EXPECT_EQ(Live<ContinueGameButtonWidget>().size(), 1u);
    Tap("continue_button");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    view->ShowContinueButtonCentered(Counter(first), "3", "continue_button");
    // Counted without a wait, the offset button is still leaving while the centred one is already
    // there; half a second later one is left.
    EXPECT_EQ(Live<ContinueGameButtonWidget>().size(), 2u);
    Wait(0.5);
    EXPECT_EQ(Live<ContinueGameButtonWidget>().size(), 1u);

    // OpenScreen has already shown the ordinary shelf, so the tall one makes two until the first
    // has gone.
    view->ShowTallShelf(true);
    Step();
    EXPECT_EQ(Live<ShelfWidget>().size(), 2u);
    Wait(0.5);
    EXPECT_EQ(Live<ShelfWidget>().size(), 1u);
    EXPECT_EQ(Live<ShelfWidget>().front()->property("startYLocalPos").toFloat(), 0) << "the tall one stands up at once";
}

TEST_F(MinigameScreen, QuitsOnceForAConfirmationHoweverOftenTheButtonIsShown) {
    OpenScreen();
    int quits = 0;
    view->QuitChallengeConfirmed += Counter(quits);
    // Together with the one in OpenScreen the button is shown three times. If each showing added a
    // handler of its own, a single confirmation would count more than once.
    view->ShowQuitButton();
    view->ShowQuitButton();
    Tap("open_quit_game_confirm_view_button");
    Settle();
    EXPECT_TRUE(view->IsQuitAlertViewOpen());
    Tap("cancel_button");
    Settle();
    // Cancelling closes the dialog without raising the event, and the next tap has to open it
    // again.
    EXPECT_EQ(quits, 0);

    Tap("open_quit_game_confirm_view_button");
    Settle();
    Tap("confirm_button");
    Settle();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(view->CurrentSlide(), nullptr) << "the slide leaves with the quit";
}

TEST_F(MinigameScreen, AQuitButtonWhereNothingRunsLeavesWithoutAskingAndTheNextOneAsksAgain) {
    OpenScreen();
    int quits = 0;
    view->QuitChallengeConfirmed += Counter(quits);
    // This replaces the behaviour of the button that OpenScreen showed, which would have asked
    // first.
    view->ShowQuitButtonWithoutAsking();
    Settle();
    Tap("open_quit_game_confirm_view_button");
    Settle();
    EXPECT_FALSE(view->IsQuitAlertViewOpen());
    EXPECT_EQ(quits, 1);
    Screenshot("minigame-quit-without-asking");

    // Shown again where something runs, the same button asks first.
    view->ShowQuitButton();
    Tap("open_quit_game_confirm_view_button");
    Settle();
    EXPECT_TRUE(view->IsQuitAlertViewOpen());
    // Still the 1 from the first tap: this one has opened the dialog, and nothing has been
    // confirmed yet.
    EXPECT_EQ(quits, 1);
}

TEST_F(MinigameScreen, ALockedLevelCanBeChosenAndChoosingTheChosenOneSaysNothing) {
    OpenScreen();
    auto* panel = view->ShowDifficultySelectButtons(challenge->DifficultyOptions, 1, {}, 0);
    Wait(0.5);
    std::vector<std::pair<bool, int>> choices;
    // Subscribed after the panel has had half a second to open, so a selection made while it opens
    // is not in the list.
    panel->OnDifficultySelected += {&owner, [&](float, bool isUnlocked, const DifficultySelectOptionData* data) {
                                        choices.emplace_back(isUnlocked, data->DifficultyId);
                                    }};
    EXPECT_TRUE(panel->SpawnedOptions().at(2)->IsLocked());
    // The button's name contains the localised name of the level, so the test has to look that up
    // as well.
    Tap("select_" + Localization::Get("minigame.difficulty.hard"));
    Tap("select_" + Localization::Get("minigame.difficulty.hard"));
    // Two taps leave one entry, because the second finds the level already chosen. The entry
    // reads: not unlocked, id 2. A listener therefore hears of locked levels too and has to check
    // the flag.
    EXPECT_THAT(choices, ElementsAre(std::pair(false, 2)));
    EXPECT_TRUE(panel->SpawnedOptions().at(2)->IsSelected());
    EXPECT_FALSE(panel->SpawnedOptions().at(0)->IsSelected());
}

// The cube set-ups write their words on the light shelf in the palette's light colours, which are for words over the
// game's dark background: the shelf draws them in its own ink, so that they are seen. A dark colour stays.
TEST_F(MinigameScreen, WordsBesideTheContinueButtonReadOnTheShelf) {
    OpenScreen();
    int clicks = 0;
    // Sets the words in the given colour and reads back the colour that the label really has. The
    // widget is looked up anew at each call, and at(0) throws if there is none.
    const auto shelfWords = [this](Color color) {
        view->SetContinueButtonSupplementText(Localization::Get("memoryMatchGame.label.waitingForCubes.placeCenter"),
                                              color);
        const auto* widget = Live<ContinueGameButtonWidget>().at(0);
        return Part<TumboText>(widget, "shelfTextLabel")->GetColor();
    };
    // The luma weights add up to 1, so black gives 0 and white gives 1, with green counting most.
    const auto lightness = [](Color color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b; };
    view->ShowContinueButtonOffset(Counter(clicks), Localization::Get("button.continue"), {},
                                   UIColorPalette::NeutralTextColor(), "continue_button");
    Wait(0.5);
    for (const Color light : {UIColorPalette::NeutralTextColor(), UIColorPalette::MinigameTextColor()})
        EXPECT_LT(lightness(shelfWords(light)), 0.3f);
    // Its lightness is 0.149 + 0.072 + 0.007, about 0.23. That is below the bound of 0.3 used
    // above, so it passes for dark already and has to come back as it was.
    const Color red(0.7f, 0.1f, 0.1f);
    EXPECT_NEAR(shelfWords(red).r, red.r, 0.01f);
}

TEST_F(MinigameScreen, LightsACubeForEachOneSeen) {
    OpenScreen();
    ShowTumboCubeSlide* slide = view->ShowTumboCubesSlide(3, true);
    const auto seeThrough = [&] { return Part<QQuickItem>(slide, "transparentCubeContainer")->isVisible(); };
    // Writes the row as text, one character per cube: X where the icon has exactly the palette's
    // in-view light colour, a dot otherwise.
    const auto lit = [&] {
        QString lights;
        for (const IconProxy* icon : slide->CubeImages())
            lights += icon->IconImage->GetColor() == CubePalette::Instance()->InViewColor().uiLightColor ? 'X' : '.';
        return lights;
    };
    // A plain number lights that many cubes from the left, so 2 of 3 gives "XX.".
    slide->LightUpCubes(2);
    EXPECT_EQ(lit(), "XX.");
    EXPECT_TRUE(seeThrough());
    slide->LightUpCubes(3);
    EXPECT_FALSE(seeThrough());
    // A vector names slots instead of a number of cubes: 0 and 2 light the first and the last. Two
    // are lit, as in the first case, but the last slot is one of them, and so the see-through cube
    // stays hidden.
    slide->LightUpCubes(std::vector{0, 2});
    EXPECT_EQ(lit(), "X.X");
    EXPECT_FALSE(seeThrough());
    // An empty vector lights nothing and brings the see-through cube back. The element type is
    // spelled out, as empty braces give the compiler nothing to deduce it from.
    slide->LightUpCubes(std::vector<int>{});
    EXPECT_TRUE(seeThrough());
    Wait(0.5);
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("minigame.label.showCubes.plural", {3})));
    // Once every cube is seen, the label says so rather than still asking for them beside a lit continue button.
    slide->SayCubesFound(3);
    Step(2);
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("minigame.label.cubesFound.plural", {3})));
    // Going back to two brings the request back, and it asks for all 3 cubes again, not for the 1
    // that is missing.
    slide->SayCubesFound(2);
    Step(2);
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("minigame.label.showCubes.plural", {3})));

    // The see-through cube is the last slot looked for, not a slot of its own beside the row.
    const QQuickItem* last = slide->CubeImages().back();
    const QQuickItem* shown = Part<QQuickItem>(slide, "transparentCubeContainer");
    // Both rectangles start out in their own item's coordinates, so they are mapped to the scene
    // before they are compared. Testing the centre lets the see-through cube differ in size from
    // the slot.
    const QRectF slot = last->mapRectToScene(last->boundingRect());
    EXPECT_TRUE(slot.contains(shown->mapRectToScene(shown->boundingRect()).center()));
}

TEST_F(MinigameScreen, ListsEachRewardOnceAndCountsSegmentsAndReplaysTheBanner) {
    OpenScreen();
    RewardedActionManager& rewards = *RewardedActionManager::Instance();
    // Set by hand in place of a played game. The 2 is the id of the hard level, whose name the
    // first line must contain.
    rewards.NewDifficultyUnlock = 2;
    rewards.NewSkillChange = 1;
    ChallengeEndedDialog* ended = view->ShowChallengeEndedSlide(challenge);
    ended->DisplayRewards();
    const auto lines = FindAllInChildren<ChallengeDetailsUnlock>(ended);
    // An assertion rather than an expectation, because the lines are indexed right below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->UnlockGameContainerEnabled() && !lines[0]->UnlockSkillContainerEnabled());
    EXPECT_TRUE(lines[0]->Text().contains(Localization::Get("minigame.difficulty.hard")));
    EXPECT_TRUE(lines[1]->UnlockSkillContainerEnabled());
    // Displaying the rewards also takes them out of the manager, so whoever needs the values has
    // to read them before.
    EXPECT_EQ(rewards.NewDifficultyUnlock, RewardedActionManager::kNoNewDifficulty);
    EXPECT_EQ(rewards.NewSkillChange, 0);

    ChallengeProgressWidget* progress = view->ProgressBar();
    // Pairs of the number asked for and the number that results: 0 is raised to 1, the others are
    // kept. The step from 4 to 2 checks that the bar can shrink as well as grow.
    for (const auto& [segments, markers] : {std::pair(0, 1), {1, 1}, {4, 4}, {2, 2}}) {
        progress->SetNumSegments(segments);
        EXPECT_EQ(progress->NumSegments(), markers) << segments;
    }

    int ends = 0;
    int firstEnds = 0;
    view->PlayBannerAnimation("one", Counter(firstEnds));
    Wait(0.5);
    // Starts while the first banner is still running and takes its place. The first one's callback
    // is dropped, not called early, so nothing may depend on the end of a banner that can be
    // replaced.
    view->PlayBannerAnimation("two", Counter(ends));
    Wait(3);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(MinigameScreen, ShowsTheBatteryByItsLevelAndPlaysClipsThroughItsOnePlayer) {
    OpenScreen();
    BatteryWidget* battery = FindInChildren<BatteryWidget>(view);
    // The values sit on both sides of each boundary: 34 is full and 33 is medium, 21 is medium and
    // 20 is low. The lower state thus includes its boundary value.
    const std::pair<float, BatteryWidget::BatteryState> levels[] = {
        {34, BatteryWidget::Full}, {33, BatteryWidget::Medium}, {21, BatteryWidget::Medium}, {20, BatteryWidget::Low}};
    for (const auto& [level, state] : levels) {
        battery->SetBatteryPercentage(level);
        EXPECT_EQ(battery->GetBatteryState(), state) << level;
    }

    // Without a player in the scene the call returns null and logs it, so callers have to expect
    // null.
    EXPECT_EQ(AudioManager::PlayAudioClip(QUrl("clip.ogg")), nullptr);
    EXPECT_TRUE(log.Mentions("AudioManager is null"));
    const Template player = TemplateFrom("import Tumbo.Games; AudioManager { audioSource: s; AudioSource { id: s } }");
    auto* first = Open<AudioManager>(player);
    // A QPointer turns null when its object is deleted, so the check below holds whether the
    // second player is already gone or merely marked destroyed.
    const QPointer<AudioManager> second = Scene::Instantiate<AudioManager>(player);
    Step();
    EXPECT_TRUE(!second || second->IsDestroyed()) << "only one player";
    AudioSource* source = AudioManager::PlayAudioClip(QUrl("clip.ogg"));
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), QUrl("clip.ogg"));
    Destroy(first);
    Step();
    // With the one player destroyed, Find gives null again instead of the dead object.
    EXPECT_EQ(AudioManager::Find(), nullptr);
}

// The look

class MinigameScreenGallery : public MinigameScreen, public ::testing::WithParamInterface<QString> {
protected:
    // The locale comes from the suite's parameter, so the set-up and the names of the pictures
    // agree on it.
    QString Locale() const override { return GetParam(); }
    void Shot(const QString& name) {
        // Gives running transitions time to end, so that the picture shows the screen at rest.
        Wait(0.6);
        CheckedScreenshot("minigame-" + GetParam() + '-' + name);
    }
};

// Leads one screen through its states without opening it anew. The blocks build on each other:
// they hide what an earlier one put up, so moving or removing one changes the pictures after it.
TEST_P(MinigameScreenGallery, ShowsEveryWidgetAndSlide) {
    int clicks = 0;
    OpenScreen();
    Shot("start");

    view->HideSpinnerWidget();
    view->ShowMiddleBackground();
    view->ShowInstructionsVideoButton();
    view->ShowBackButton(Counter(clicks));
    const Template example = TemplateFrom("Robot { anchors.centerIn: parent; height: parent.height; width: height "
                                          "* 0.83; mood: 'happy'; alive: true }");
    view->ShowWideAnimationSlide("minigame.text.watchTumbo", "difficulty_slide", example, {},
                                 "minigame.difficulty.hard");
    view->ShowLockedBackground();
    DifficultySelectButtonPanel* panel = view->ShowDifficultySelectButtons(challenge->DifficultyOptions, 1, {}, 2);
    view->ShelfWidget()->GrowShelfBackground();
    view->ShelfWidget()->SetWidgetText(Localization::Get("minigame.text.chooseLevel"));
    Wait(0.5);
    // The position is read after the wait, once the panel has had time to lay out its options.
    view->ShelfWidget()->MoveCarat(panel->GetCurrentlySelectedXWorldPosition());
    Shot("difficulty");

    view->HideLockedBackground();
    view->HideDifficultySelectButtonPanel();
    view->ShelfWidget()->ShrinkShelfBackground();
    view->ShelfWidget()->HideCaratOffscreenLeft();
    view->ShelfWidget()->SetWidgetText({});
    view->ShowQuitButton();
    view->HideGameStateSlide();
    view->SetInfoRoundText(Localization::GetWithArgs("minigame.text.round", {2}));
    // The two boards get different values, 1200 against 7 and two rounds won against one, so the
    // picture shows a long and a short score and a mix-up would be visible.
    for (ScoreWidget* board : {view->PlayerScoreboard(), view->TumboScoreboard()}) {
        board->SetMaxRounds(3);
        board->SetRoundsWon(board->IsPlayer() ? 2 : 1);
        board->SetScore(board->IsPlayer() ? 1200 : 7);
    }
    view->AttemptBar()->SetMaxAttempts(3);
    view->AttemptBar()->SetAttemptsLeft(2);
    view->ProgressBar()->SetNumSegments(4);
    view->ProgressBar()->SetProgress(0.5f);
    view->ProgressBar()->SetProgressBarLabelText(Localization::Get("minigame.text.progress"));
    view->ShowContinueButtonOffset(Counter(clicks), Localization::Get("button.continue"),
                                   Localization::Get("minigame.text.tapCube"), Color(0.14f, 0.13f, 0.29f),
                                   "continue_button");
    Shot("scores");

    view->HideWidget(view->AttemptBar());
    view->HideWidget(view->ProgressBar());
    view->ShowTumboCubesSlide(3, true)->LightUpCubes(2);
    view->ShowContinueButtonCentered(Counter(clicks), Localization::Get("button.continue"), "continue_button");
    Shot("cubes");
    // A banner ends by itself, so its picture is taken at a fixed half second after the start,
    // without the longer wait in Shot.
    view->PlayBannerAnimation(Localization::Get("minigame.text.yourTurn"));
    Wait(0.5);
    CheckedScreenshot("minigame-" + GetParam() + "-banner");
    Wait(1);

    view->HideContinueButton();
    view->ShowWinnerStateSlide(true, Localization::Get("minigame.text.youWin"),
                               Localization::Get("minigame.text.playAgain"));
    view->SetCurrentScoreBoardType(SharedMinigameView::ScoreBoardType::Short);
    view->PlayerScoreboard()->SetScore(3);
    view->PlayerScoreboard()->SetIsWinner(true);
    view->TumboScoreboard()->SetScore(2);
    view->TumboScoreboard()->SetDim(true);
    Shot("winner");

    // The boards are hidden before the type changes, and the loop below asks the view for them
    // again instead of keeping the earlier pointers.
    view->HidePlayerScoreboard();
    view->HideTumboScoreboard();
    view->SetCurrentScoreBoardType(SharedMinigameView::ScoreBoardType::Slim);
    view->ShowNarrowInfoTextSlideWithKey("minigame.text.tapCube");
    for (ScoreWidget* board : {view->PlayerScoreboard(), view->TumboScoreboard(), view->Player2Scoreboard()})
        board->SetScore(4);
    view->Player2Scoreboard()->SetNameLabelText(Localization::Get("name.player") + " 2");
    Shot("info");

    view->HideNarrowInfoTextSlide();
    view->HideGameStateSlide();
    view->ShowTallShelf(true);
    view->ShelfWidget()->SetMinigameText(Localization::Get("minigame.text.yourTurn"));
    Shot("tall-shelf");

    view->ShowTallShelf(false);
    // Has to come before DisplayRewards, which reads both values and clears them. The 1 stands for
    // the medium level.
    RewardedActionManager::Instance()->NewDifficultyUnlock = 1;
    RewardedActionManager::Instance()->NewSkillChange = 2;
    view->ShowChallengeEndedSlide(challenge)->DisplayRewards();
    view->ShowContinueButtonReward(Counter(clicks), Localization::Get("button.continue"), {}, Color::Clear(),
                                   "reward_button", 25);
    Shot("ended");

    UIManager::OpenModal<HowToPlayView>(
        Bundled("minigame_ui_prefabs", "HowToPlayView"), {},
        {&owner, [&](HowToPlayView* modal) { modal->Initialize("minigame.text.tapCube", example); }});
    Settle();
    Shot("how-to-play");
    // No button is tapped in this test, so a higher count would mean that showing or replacing a
    // button had fired its callback.
    EXPECT_EQ(clicks, 0);
}

// GoogleTest allows only letters, digits and underscores in these names, so a locale is cut to its
// first two letters. The names must also be unique, so two locales of the same language would
// clash.
INSTANTIATE_TEST_SUITE_P(Locales, MinigameScreenGallery, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return info.param.left(2).toStdString(); });

} // namespace
} // namespace Quor::Tumbo::Testing
