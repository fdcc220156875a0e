// Performances' walkthrough, which leads a child through the first show, and the screen's pictures in each language.

#include "games/PerformancesTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

// Takes a child's first visit from the opening balloon to the cleared list, then photographs the
// same path for each locale and two screen shapes. Some steps move on at a tap and are checked at
// once; others end when the robot has finished, and WaitForStep waits for those. The order is
// fixed: a talent, a sentence, a second talent, then play and clear, with each preview played
// before it can be added. The gallery reuses the walkthrough's fixture and changes only the
// locale.
TEST_F(PerformancesWalkthrough, LeadsThroughTwoTalentsAndASentenceThenClearsAndNeverReturns) {
    using enum Ui::StateOnboarding;
    Profile().TumboPerformsPlaylist = {{TalentType::dance, {}, PayloadOrigin::Toolbox}};
    TumboPerformsUI& screen = Start(true);
    ASSERT_EQ(Step(), InitialText);
    Wait(3.5);
    EXPECT_TRUE(InSight("balloon_bubble").contains(InSight("walkthrough_continue"))) << "the button is in its balloon";
    ASSERT_EQ(Entries(), QList<TalentType>{TalentType::say}) << "the sample sentence, not the stored show";
    EXPECT_TRUE(Screen::Shows("#tumboPerforms.onboarding.first_line")) << "the walkthrough says that it put it there";
    // The sample sentence is only shown; the stored dance is still in the profile and has not been
    // overwritten.
    EXPECT_EQ(Profile().TumboPerformsPlaylist.size(), 1u);
    EXPECT_FALSE(Field().Interactable());
    Continue();
    EXPECT_EQ(Step(), AskToPickFirstTalent);
    Wait(0.5);
    EXPECT_FALSE(screen.TalentButton(TalentType::dance)->Button()->IsComponentEnabled()) << "only the first talent";
    EXPECT_ANY_THROW(Tap("toolbox_button_dizzy")) << "it is dimmed and switched off";
    // Measured once the balloon is at rest. A tenth of a second after the tap it must be over 5
    // percent wider, and half a second later exactly this wide again, with the step unchanged.
    const double balloonWidth = InSight("balloon_bubble").width();
    Tap("playlist_play_later");
    Wait(0.1);
    EXPECT_GT(InSight("balloon_bubble").width(), balloonWidth * 1.05) << "a tap on play pops the step's balloon";
    Wait(0.5);
    EXPECT_EQ(InSight("balloon_bubble").width(), balloonWidth);
    EXPECT_EQ(Step(), AskToPickFirstTalent);

    Tap("toolbox_button_excited");
    EXPECT_EQ(Step(), WaitForFirstTalentToPlay);
    // Calls the handler directly during the preview; the one entry that remains is the sample
    // sentence.
    screen.HandleAddToPlaylistButtonPressed();
    EXPECT_EQ(Entries().size(), 1) << "no add before the talent has played";
    WaitForStep(AddFirstTalent);
    Add();
    EXPECT_EQ(Step(), AskToTapText);

    Wait(0.7);
    // The field's rectangle is mapped to the scene to be compared with the balloon's pointer. Y
    // grows downwards, so a top at or beyond the field's bottom means that the pointer lies below
    // it; one unit of overlap is allowed.
    const QRectF field = Field().mapRectToScene(QRectF(0, 0, Field().width(), Field().height()));
    EXPECT_FALSE(InSight("balloon_caret").isEmpty());
    EXPECT_GE(InSight("balloon_caret").top(), field.bottom() - 1) << "the pointer leaves the field's text readable";
    Tap(&Field());
    EXPECT_EQ(Step(), PromptText);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Step(), RepeatText) << "an empty sentence";
    Write("what the fuck");
    EXPECT_EQ(Step(), RepeatText) << "a bad word";
    Wait(3);
    Tap(&Field());
    Type("Hi friends");
    Tap("say_text_done"); // a phone's keyboard may have no key that a child knows
    EXPECT_EQ(Step(), WaitForTextToPlay);
    WaitForStep(AddText);
    Add();
    EXPECT_EQ(Step(), AskToPickSecondTalent);
    EXPECT_FALSE(screen.TalentPreviewTray()->isVisible()) << "the tray waits for the second talent";

    Wait(0.5);
    Tap("toolbox_button_scared");
    WaitForStep(AddSecondTalent);
    Add();
    EXPECT_EQ(Step(), AskToPlay);
    // The first sentence is the sample that the walkthrough put there, the second is the one typed
    // above.
    EXPECT_EQ(Entries(),
              (QList<TalentType>{TalentType::say, TalentType::excited, TalentType::say, TalentType::scared}));

    Wait(0.5);
    Tap("playlist_play");
    EXPECT_EQ(Step(), WaitForPlay);
    WaitForStep(PromptClear);
    Wait(1.5);
    Tap("Onboarding.tumbo_performs_onboarding");
    EXPECT_EQ(Step(), None);
    Wait(1);
    EXPECT_TRUE(Entries().isEmpty());
    // The dance stored before the start is gone too: ending the walkthrough clears the saved show
    // along with the list on the screen.
    EXPECT_TRUE(Profile().TumboPerformsPlaylist.empty());
    EXPECT_TRUE(Profile().TumboPerformsInstructionsSeen);
    EXPECT_TRUE(Field().Interactable());
    EXPECT_EQ(log.Values("tumboperforms.onboardingstate").front(), "Loading");
    EXPECT_EQ(log.Values("tumboperforms.onboardingstate").back(), "None");
    EXPECT_FALSE(log.Mentions("Hi friends"));
}

class PerformancesGallery : public PerformancesWalkthrough, public ::testing::WithParamInterface<QString> {
protected:
    QString Locale() const override { return GetParam(); }
    void Shot(const QString& what) {
        // The canvas size goes into the name, so the two shapes do not overwrite each other's
        // pictures: a canvas of 1440 by 1080 ends the name in 1440x1080. The two-argument arg()
        // fills %1 and %2 in one pass, and the calls after it fill %3 and %4.
        const QSize size = PhoneScreen::Get().CanvasSize().toSize();
        CheckedScreenshot(
            QString("performances-%1-%2-%3x%4").arg(GetParam(), what).arg(size.width()).arg(size.height()));
    }
};

TEST_P(PerformancesGallery, TheScreenAndItsWalkthroughAtFourByThreeAndTwentyByNine) {
    using enum Ui::StateOnboarding;
    // 1440 by 1080 is 4:3 and 2400 by 1080 is 20:9. Each pass quits its game at the end, so that
    // the next one opens the walkthrough anew.
    for (const QSize size : {QSize(1440, 1080), QSize(2400, 1080)}) {
        PhoneScreen::Get().Resize(size);
        Start(true);
        Shot("intro");
        Continue();
        Wait(0.6);
        Shot("first-talent");
        EXPECT_TRUE(LeavesTheNameInSight(TalentType::excited)) << "the first tile's name";
        Tap("toolbox_button_excited");
        WaitForStep(AddFirstTalent);
        Shot("add");
        EXPECT_FALSE(CoversThePreview()) << "the balloon of the plus";
        Add();
        Wait(0.6);
        Shot("text");
        Tap(&Field());
        Wait(0.6);
        Shot("write");
        // Return on an empty field leads to the step that asks again.
        PressKey(Qt::Key_Return);
        Wait(0.6);
        Shot("retry");
        Write("Hi");
        WaitForStep(AddText);
        Shot("add-text");
        EXPECT_FALSE(CoversThePreview()) << "the balloon of the plus";
        Add();
        Wait(0.6);
        Shot("second-talent");
        EXPECT_TRUE(PointsAt(TalentType::scared)) << "the one tile that can be tapped";
        EXPECT_TRUE(LeavesTheNameInSight(TalentType::scared)) << "the second tile's name";
        Tap("toolbox_button_scared");
        WaitForStep(AddSecondTalent);
        Shot("add-second-talent");
        EXPECT_FALSE(CoversThePreview()) << "the balloon of the plus";
        Add();
        Wait(0.6);
        Shot("play");
        Tap("playlist_play");
        WaitForStep(PromptClear);
        Wait(1.5);
        Shot("finish");
        Tap("Onboarding.tumbo_performs_onboarding");
        Wait(1);

        // The walkthrough has left the list empty, so there is room for the three entries added
        // from here on.
        TapTalent(TalentType::dance);
        Add();
        Tap(&Field());
        Type("#");
        // Taken straight after the key, because the hint disappears after a few moments.
        Shot("refused-key");
        Write("Hello, everybody!");
        Wait(0.5);
        Shot("sentence");
        Add();
        TapTalent(TalentType::cow);
        Add();
        // The cow's preview has to end before the show is started.
        WaitForIdle();
        Tap("playlist_play");
        Wait(0.8);
        Shot("playing");
        // A second tap on the same button stops the show, so that the list can be edited.
        Tap("playlist_play");
        Wait(0.5);
        Tap("playlist_edit");
        Wait(0.6);
        Shot("editing");
        Tap("playlist_edit_dismiss");
        Tap("open_quit_game_confirm_view_button");
        Settle();
        Tap("confirm_button");
        // The next size must not start while this game still exists. If it does not close in time,
        // the assertion ends the test and the second size is not tried.
        ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    }
}

// GoogleTest allows only letters, digits and underscores in these names and needs them to be
// distinct. The first two letters of the locale avoid its separator, but two locales that share
// them would clash.
INSTANTIATE_TEST_SUITE_P(Locales, PerformancesGallery, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return info.param.left(2).toStdString(); });

} // namespace
} // namespace Quor::Tumbo::Testing
