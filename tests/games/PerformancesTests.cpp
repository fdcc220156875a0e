// Performances: the child builds a show of talents and sentences, previews each on the robot, and plays it.

#include "data/save/DataPersistenceManager.h"
#include "engine/localization/BadWordsFilterManager.h"
#include "games/performances/TumboPerformsGame.h"
#include "games/performances/TumboPerformsPlaylistItem.h"
#include "games/performances/TumboPerformsTalentButton.h"
#include "games/performances/TumboPerformsTumboManager.h"
#include "games/performances/TumboPerformsUI.h"
#include "games/screen/SharedMinigameScreen.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/actions/MotionActions.h"
#include "messages/commands/ActionQueueCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "platform/scene/PhoneScreen.h"
#include "support/games/GameTest.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/InputField.h"

#include <QQuickWindow>
#include <functional>

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using Ui = TumboPerformsUI;

constexpr const char* kPerformances = R"({"_ChallengeID": "TumboPerforms", "_ChallengeType": "Activity",
    "_ChallengeTitleLocKey": "unlockable.TumboPerforms.Title", "_UnlockId": {"Value": "TumboPerforms"},
    "GetInAnimTrigger": {"Value": "GameSetupGetIn"}})";

class Performances : public GameTest {
protected:
    void SetUpUi(const QString& locale) override {
        GameTest::SetUpUi(locale);
        Runtime::Install<IGameScreenOpener>(std::make_shared<SharedMinigameScreenOpener>());
        Scene::Create<BadWordsFilterManager>();
    }

    static PlayerProfile& Profile() { return DataPersistenceManager::Instance().Profile(); }

    /// Opens the activity; without `walkthrough`, as on a later visit.
    /// The robot stands on the table, where it can perform.
    TumboPerformsUI& Start(bool walkthrough = false) {
        engine.PutOnTable(0, 0);
        Profile().TumboPerformsInstructionsSeen = !walkthrough;
        game = Scene::Instantiate<TumboPerformsGame>(Bundled("minigame_data_prefabs", "TumboPerformsGame"));
        game->InitializeChallenge(Challenge(kPerformances));
        WaitForStart();
        if (!WaitUntil([this] { return game->Screen() && game->Screen()->HasToolbox(); }, 10))
            throw std::runtime_error("The toolbox was not built.");
        Settle();
        Wait(1);
        return *game->Screen();
    }
    TumboPerformsUI& Screen() const { return *game->Screen(); }
    InputField& Field() const { return *Screen().SayTextInputField(); }

    void Write(const QString& text) {
        Tap(&Field());
        Type(text);
        PressKey(Qt::Key_Return);
        Step();
    }
    /// Waits until the robot has finished whatever plays.
    void WaitForIdle(double seconds = 20) {
        ASSERT_TRUE(WaitUntil([this] { return Screen().GetStatePlay() == Ui::StatePlay::None; }, seconds));
    }
    /// Scrolls the toolbox to the talent first, as a child would.
    void TapTalent(TalentType talent) {
        Screen().ScrollToBoxToRow(Screen().GetTalentRowInToolbox(talent));
        Wait(0.4);
        Tap("toolbox_button_" + EnumName(talent));
    }
    void Add() {
        Tap("add_to_list");
        Wait(1);
    }
    QList<TalentType> Entries() const {
        QList<TalentType> talents;
        for (const auto& entry : Screen().Playlist())
            talents << entry->Payload()->Talent();
        return talents;
    }
    QStringList PlaylistEvents() const { return log.Values("tumboperforms.playlist"); }

    QPointer<TumboPerformsGame> game;
};

TEST_F(Performances, OpensWithTheCatalogueAndTheStoredShow) {
    Profile().TumboPerformsPlaylist = {{TalentType::dance, {}, PayloadOrigin::Toolbox},
                                       {TalentType::say, "Hello", PayloadOrigin::Say}};
    TumboPerformsUI& screen = Start();
    EXPECT_EQ(screen.TalentButtons().size(), 45u);
    EXPECT_EQ(Entries(), (QList<TalentType>{TalentType::dance, TalentType::say}));
    CheckedScreenshot("performances-opened");
}

TEST_F(Performances, PreviewsATalentAndASecondTapStopsIt) {
    TumboPerformsUI& screen = Start();
    ClearSent();
    TapTalent(TalentType::dance);
    EXPECT_EQ(screen.GetStatePlay(), Ui::StatePlay::PlayOne);
    ASSERT_TRUE(WaitUntil([this] { return PlayedAnimations().contains("BlockyardDancingMambo"); }, 2));
    Tap("toolbox_button_dance");
    EXPECT_EQ(screen.GetStatePlay(), Ui::StatePlay::None);

    Tap("toolbox_button_dance");
    TapTalent(TalentType::sad);
    EXPECT_EQ(screen.PreviewPayload()->Talent(), TalentType::sad) << "another talent takes over";
    WaitForIdle();
    EXPECT_TRUE(PlayedAnimations().contains("BlockyardDejected"));
}

TEST_F(Performances, APreviewSaysInItsOwnWordsWhatEachTalentDoes) {
    TumboPerformsUI& screen = Start();
    auto* line = screen.property("talentPreviewInProgressText").value<QQuickItem*>();
    ASSERT_TRUE(line);
    const std::pair<TalentType, QString> talents[] = {{TalentType::dance, "Tumbo is dancing!"},
                                                      {TalentType::sad, "Tumbo is sad…"},
                                                      {TalentType::dog, "Tumbo is a dog!"}};
    for (const auto& [talent, words] : talents) {
        TapTalent(talent);
        Step(10);
        EXPECT_EQ(line->property("text").toString(), words);
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->property("color").value<QColor>(), QColor("#23204A")) << "cream on the cream card";
        CheckedScreenshot("performances-preview-" + EnumName(talent));
        WaitForIdle();
    }
}

TEST_F(Performances, PlaysTheShowInOrderAndFindsItAgainNextTime) {
    Start();
    TapTalent(TalentType::dance);
    Add();
    Write("Hello everybody");
    Add();
    TapTalent(TalentType::head_up);
    Add();
    WaitForIdle();
    ASSERT_EQ(Entries(), (QList<TalentType>{TalentType::dance, TalentType::say, TalentType::head_up}));
    EXPECT_EQ(Profile().TumboPerformsPlaylist.size(), 3u) << "every add is saved";

    ClearSent();
    Tap("playlist_play");
    EXPECT_EQ(Screen().GetStatePlay(), Ui::StatePlay::PlaylistAll);
    EXPECT_FALSE(Screen().Playlist().front()->PreviewButton()->IsComponentEnabled());
    ASSERT_TRUE(WaitUntil([this] { return PlaylistEvents().contains("finish_playlist"); }, 30));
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
    TapTalent(TalentType::dance);
    EXPECT_FALSE(Screen().ShowEnded());

    Tap("open_quit_game_confirm_view_button");
    Settle();
    Tap("confirm_button");
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    Start();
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
    const qsizetype previews = log.Values("tumboperforms.preview").size();
    std::vector<double> starts;
    Tap("playlist_play");
    for (qsizetype item = 1; item <= 3; ++item) {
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
    Wait(1);
    EXPECT_STREQ(engine.ReadWorld().speech.data(), "#tabletop.act.Bow");
    EXPECT_LT(engine.ReadWorld().headAngle, 0) << "head down";
    EXPECT_TRUE(Screen::Shows("#tumboPerforms.showEnded"));
    Wait(2);
    EXPECT_GT(engine.ReadWorld().headAngle, 0) << "and up again";

    ClearSent();
    TapTalent(TalentType::cow);
    WaitForIdle();
    EXPECT_NE(PlayedAnimations().back(), "BlockyardExit") << "a single talent is no show";
}

TEST_F(Performances, SixEntriesAtMostAndEditingDeletesAndCloses) {
    Profile().TumboPerformsPlaylist.assign(8, {TalentType::happy, {}, PayloadOrigin::Toolbox});
    TumboPerformsUI& screen = Start();
    ASSERT_EQ(screen.Playlist().size(), 6u) << "the first six of the stored eight";
    TapTalent(TalentType::dance);
    EXPECT_FALSE(screen.AddButton()->isVisible());
    screen.HandleAddToPlaylistButtonPressed();
    Wait(1);
    EXPECT_EQ(screen.Playlist().size(), 6u);

    Tap("playlist_edit");
    EXPECT_EQ(screen.GetStateEdit(), Ui::StateEdit::Editing);
    Tap("playlist_button_2");
    Wait(1);
    ASSERT_EQ(screen.Playlist().size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(screen.Playlist()[std::size_t(i)]->PlaylistIndex(), i) << "the rest close up";
    EXPECT_EQ(Profile().TumboPerformsPlaylist.size(), 5u);
    EXPECT_FALSE(screen.AddButton()->isVisible()) << "not while editing";
    Tap("playlist_edit_dismiss");
    Wait(1);
    EXPECT_TRUE(screen.AddButton()->isVisible()) << "back at the free place, for the preview";
    EXPECT_EQ(screen.AddButton()->parentItem(), screen.property("playListAnchors").value<QList<QQuickItem*>>()[5]);

    Tap("playlist_edit");
    while (!screen.Playlist().empty())
        screen.HandlePlaylistItemPressed(0), Wait(0.3);
    Wait(1);
    EXPECT_EQ(screen.GetStateEdit(), Ui::StateEdit::Off);
    EXPECT_EQ(screen.GetStatePreview(), Ui::StatePreviewDisplay::Disabled);
    EXPECT_FALSE(screen.PreviewPayload());
    EXPECT_EQ(PlaylistEvents().count("cleared_playlist"), 1);
}

TEST_F(Performances, ASentenceWithABadWordIsRefusedAndTheRobotSaysSo) {
    TumboPerformsUI& screen = Start();
    ClearSent();
    Write("you are shit");
    EXPECT_EQ(Field().Text(), "");
    EXPECT_FALSE(screen.PreviewPayload()) << "it is not previewed";
    ASSERT_TRUE(WaitUntil([this] { return PlayedAnimations().contains("TumboSaysBadWord"); }, 5));
    EXPECT_FALSE(log.Mentions("shit"));

    Write("  Good night  ");
    ASSERT_TRUE(screen.PreviewPayload());
    EXPECT_EQ(screen.PreviewPayload()->Text(), "Good night");
    EXPECT_EQ(Screen().SayTextInputField()->Text(), "");
    ASSERT_TRUE(WaitUntil([this] { return !Sent<QueueCompoundAction>().empty(); }, 5));
    const auto actions = Sent<QueueCompoundAction>().back().actions();
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[1].GetIf<SayTextWithIntent>()->text(), "Good night");
    EXPECT_EQ(actions[2].GetIf<PlayAnimationTrigger>()->trigger(), AnimationTrigger::TumboSaysSpeakGetOutShort);
}

TEST_F(Performances, ARefusedKeyIsDroppedAsItIsTypedAndTheChildIsToldWhy) {
    Start();
    Tap(&Field());
    Type(QString::fromUtf8("Room #3 <b>日本!"));
    EXPECT_EQ(Field().Text(), "Room 3 b!");
    EXPECT_TRUE(Field().IsRefusalShown());
    EXPECT_THAT(Screen::Texts(), ::testing::Contains("Tumbo can only say letters, numbers and . , ! ? here."));
    CheckedScreenshot("performances-refused-key");
    Wait(InputField::kRefusalSeconds);
    EXPECT_FALSE(Field().IsRefusalShown());
}

TEST_F(Performances, TheRandomButtonsNeverRepeatThemselves) {
    TumboPerformsUI& screen = Start();
    log.AllowError("TumboPerforms.InvalidToolboxTalentId");
    TalentType last = TalentType::None;
    for (int press = 0; press < 40; ++press) {
        screen.HandleToolboxButtonPressed(TalentType::random);
        const TalentType drawn = screen.PreviewPayload()->Talent();
        EXPECT_GE(int(drawn), int(TalentType::excited));
        EXPECT_LE(int(drawn), int(TalentType::rattle_snake));
        EXPECT_NE(drawn, last);
        EXPECT_EQ(screen.PreviewPayload()->Origin(), PayloadOrigin::ToolboxRandom);
        last = drawn;
        screen.SetStatePlay(Ui::StatePlay::None);
    }
    QString lastPrompt;
    for (int press = 1; press < 100; ++press) {
        Tap("random_text");
        const QString prompt = screen.PreviewPayload()->Text();
        EXPECT_NE(prompt, lastPrompt);
        lastPrompt = prompt;
    }
    Tap("random_text");
    EXPECT_EQ(screen.PreviewPayload()->Text(), "You pressed me one hundred times! You are my biggest fan!");
}

TEST_F(Performances, LeavingAfterPlayingCountsOnceAndWithoutPlayingNotAtAll) {
    Start();
    Tap("open_quit_game_confirm_view_button");
    Settle();
    Tap("confirm_button");
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    const auto performed = [this] {
        return std::ranges::count(Sent<RegisterNeedsActionCompleted>(), NeedsActionId::TumboPerformsComplete,
                                  &RegisterNeedsActionCompleted::actionCompleted);
    };
    EXPECT_EQ(performed(), 0);

    Start();
    TapTalent(TalentType::happy);
    Tap("open_quit_game_confirm_view_button");
    Settle();
    Tap("confirm_button");
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    EXPECT_EQ(performed(), 1);
}

TEST_F(Performances, LiftingTheRobotEndsTheItemAndTheShowWaitsForIt) {
    Start();
    TapTalent(TalentType::dance);
    Add();
    TapTalent(TalentType::sneeze);
    Add();
    WaitForIdle();
    ClearSent();
    Tap("playlist_play");
    Wait(0.5);
    engine.LiftRobot();
    Wait(0.5);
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
    engine.PutOnTable(240, 0);
    Wait(1);
    Tap("playlist_play");
    ASSERT_TRUE(WaitUntil([this] { return PlaylistEvents().contains("finish_playlist"); }, 20))
        << "the cliff reaction clears the drive that failed";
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
    engine.Fail("BlockyardDancingMambo");
    Tap("playlist_play");
    Wait(10);
    EXPECT_EQ(Screen().GetStatePlay(), Ui::StatePlay::PlaylistAll) << "no completion comes of a failure";
    EXPECT_EQ(log.Values("tumboperforms.preview").back(), "dance");
    Tap("playlist_play");
    EXPECT_EQ(Screen().GetStatePlay(), Ui::StatePlay::None);
    EXPECT_EQ(PlaylistEvents().back(), "stop_playlist");
}

class PerformancesWalkthrough : public Performances {
protected:
    Ui::StateOnboarding Step() const { return Screen().GetStateOnboarding(); }
    void Continue() {
        Wait(3.5);
        Tap("Onboarding.tumbo_performs_onboarding");
    }
    /// The walkthrough's parts of that name that are in sight, in the scene's coordinates.
    static QList<QRectF> AllInSight(const QString& name) {
        QList<QRectF> parts;
        std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->objectName() == name)
                parts << item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            for (QQuickItem* child : item->childItems())
                find(child);
        };
        find(PhoneScreen::Get().Window()->contentItem());
        return parts;
    }
    static QRectF InSight(const QString& name) {
        const QList<QRectF> parts = AllInSight(name);
        return parts.isEmpty() ? QRectF() : parts.front();
    }
    /// Whether a balloon lies over the preview of what the child chose.
    bool CoversThePreview() const {
        const QQuickItem* tray = Screen().TalentPreviewTray();
        const QRectF preview = tray->mapRectToScene(QRectF(0, 0, tray->width(), tray->height()));
        return std::ranges::any_of(AllInSight("balloon_bubble"),
                                   [&](const QRectF& bubble) { return bubble.intersects(preview); });
    }
    /// Whether the balloon's pointer points up at that talent's tile: its tip touches the tile's lower half, or the
    /// gap just below it.
    bool PointsAt(TalentType talent) const {
        const QQuickItem* tile = Screen().TalentButton(talent);
        const QRectF caret = InSight("balloon_caret");
        const QPointF tip(caret.center().x(), caret.top());
        const QRectF lowerHalf(0, tile->height() / 2, tile->width(), tile->height() / 2 + 48);
        return !caret.isEmpty() && tile->mapRectToScene(lowerHalf).contains(tip);
    }
    void WaitForStep(Ui::StateOnboarding step) {
        ASSERT_TRUE(WaitUntil([&] { return Step() == step; }, 30)) << EnumName(step).toStdString();
        Wait(0.5);
    }
};

TEST_F(PerformancesWalkthrough, LeadsThroughTwoTalentsAndASentenceThenClearsAndNeverReturns) {
    using enum Ui::StateOnboarding;
    Profile().TumboPerformsPlaylist = {{TalentType::dance, {}, PayloadOrigin::Toolbox}};
    TumboPerformsUI& screen = Start(true);
    ASSERT_EQ(Step(), InitialText);
    Wait(3.5);
    EXPECT_TRUE(InSight("balloon_bubble").contains(InSight("walkthrough_continue"))) << "the button is in its balloon";
    ASSERT_EQ(Entries(), QList<TalentType>{TalentType::say}) << "the sample sentence, not the stored show";
    EXPECT_TRUE(Screen::Shows("#tumboPerforms.onboarding.first_line")) << "the walkthrough says that it put it there";
    EXPECT_EQ(Profile().TumboPerformsPlaylist.size(), 1u);
    EXPECT_FALSE(Field().Interactable());
    Continue();
    EXPECT_EQ(Step(), AskToPickFirstTalent);
    Wait(0.5);
    EXPECT_FALSE(screen.TalentButton(TalentType::dance)->Button()->IsComponentEnabled()) << "only the first talent";
    EXPECT_ANY_THROW(Tap("toolbox_button_dizzy")) << "it is dimmed and switched off";
    const double balloonWidth = InSight("balloon_bubble").width();
    Tap("playlist_play_later");
    Wait(0.1);
    EXPECT_GT(InSight("balloon_bubble").width(), balloonWidth * 1.05) << "a tap on play pops the step's balloon";
    Wait(0.5);
    EXPECT_EQ(InSight("balloon_bubble").width(), balloonWidth);
    EXPECT_EQ(Step(), AskToPickFirstTalent);

    Tap("toolbox_button_excited");
    EXPECT_EQ(Step(), WaitForFirstTalentToPlay);
    screen.HandleAddToPlaylistButtonPressed();
    EXPECT_EQ(Entries().size(), 1) << "no add before the talent has played";
    WaitForStep(AddFirstTalent);
    Add();
    EXPECT_EQ(Step(), AskToTapText);

    Wait(0.7);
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
        const QSize size = PhoneScreen::Get().CanvasSize().toSize();
        CheckedScreenshot(
            QString("performances-%1-%2-%3x%4").arg(GetParam(), what).arg(size.width()).arg(size.height()));
    }
};

TEST_P(PerformancesGallery, TheScreenAndItsWalkthroughAtFourByThreeAndTwentyByNine) {
    using enum Ui::StateOnboarding;
    for (const QSize size : {QSize(1440, 1080), QSize(2400, 1080)}) {
        PhoneScreen::Get().Resize(size);
        Start(true);
        Shot("intro");
        Continue();
        Wait(0.6);
        Shot("first-talent");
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

        TapTalent(TalentType::dance);
        Add();
        Tap(&Field());
        Type("#");
        Shot("refused-key");
        Write("Hello, everybody!");
        Wait(0.5);
        Shot("sentence");
        Add();
        TapTalent(TalentType::cow);
        Add();
        WaitForIdle();
        Tap("playlist_play");
        Wait(0.8);
        Shot("playing");
        Tap("playlist_play");
        Wait(0.5);
        Tap("playlist_edit");
        Wait(0.6);
        Shot("editing");
        Tap("playlist_edit_dismiss");
        Tap("open_quit_game_confirm_view_button");
        Settle();
        Tap("confirm_button");
        ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, PerformancesGallery, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return info.param.left(2).toStdString(); });

TEST_F(Performances, DecodesASentenceTypedAsBitsUnlessItIsNotOneOrNotNice) {
    Start(); // which reads the list of bad words
    using Manager = TumboPerformsTumboManager;
    const std::pair<QString, QString> cases[] = {
        {"01001000 01101001", "Hi"},
        {"0100100001101001", "Hi"},
        {"0100100", ""},           // seven bits
        {"11001000", ""},          // 200 is no ASCII
        {"01001000 0110100x", ""}, // not only bits
        {"Hello", ""},
        {"01110011 01101000 01101001 01110100", ""}, // a bad word
        {"00100011 01001000", "H"},                  // a character that the field would refuse is left out
    };
    for (const auto& [typed, decoded] : cases)
        EXPECT_EQ(Manager::ConvertBinaryText(typed), decoded) << typed.toStdString();
}

TEST(PerformsCatalogue, KeepsTheVisibleTalentsInOrderAndRefusesRepeats) {
    const auto catalogue = TumboPerformsTalentDefinitions::ReadCatalogue(R"([
        {"Id": "dance", "Category": "Action", "IconAsset": "icon_dance", "Hidden": false},
        {"Id": "cow", "Category": "Action", "IconAsset": "icon_cow", "Hidden": true},
        {"Id": "head_up", "Category": "Motion", "IconAsset": "icon_head_up"}])");
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[0]->Id, TalentType::dance);
    EXPECT_EQ(catalogue[1]->Category, TalentCategory::Motion);
    EXPECT_EQ(catalogue[1]->ActiveKey(), "tumboPerforms.talent.head_up.inProgress");
    EXPECT_TRUE(TumboPerformsTalentDefinitions::ReadCatalogue("[]").empty());
    for (const char* bad : {R"([{"Id": "dance"}, {"Id": "dance"}])", R"([{"Id": "say"}])", R"({"Id": 3)"})
        EXPECT_THROW(TumboPerformsTalentDefinitions::ReadCatalogue(bad), JsonError) << bad;

    TumboPerformsTalentData fireTruck;
    fireTruck.Id = TalentType::fire_truck;
    EXPECT_EQ(fireTruck.TitleKey(), "tumboPerforms.talent.fire_truck.title");
}

TEST(PerformsCatalogue, ScrollsToARowWithinTheToolbox) {
    EXPECT_FLOAT_EQ(TumboPerformsUI::ScrollPositionOfRow(0, 1), 1) << "one row has nowhere to scroll";
    EXPECT_FLOAT_EQ(TumboPerformsUI::ScrollPositionOfRow(0, 0), 1);
    EXPECT_FLOAT_EQ(TumboPerformsUI::ScrollPositionOfRow(0, 11), 1);
    EXPECT_FLOAT_EQ(TumboPerformsUI::ScrollPositionOfRow(5, 11), 0.5f);
    EXPECT_FLOAT_EQ(TumboPerformsUI::ScrollPositionOfRow(11, 11), 0) << "a partial last row stays within";
}

TEST_F(Performances, EachTalentHasItsOwnIcon) {
    TumboPerformsUI& screen = Start();
    QSet<QUrl> icons;
    for (const auto& [talent, button] : screen.TalentButtons()) {
        const QUrl icon = button->property("icon").value<QQuickItem*>()->property("sprite").toUrl();
        EXPECT_FALSE(icon.isEmpty()) << EnumName(talent).toStdString();
        icons.insert(icon);
    }
    EXPECT_EQ(icons.size(), screen.TalentButtons().size()) << "no two talents share an icon";
    EXPECT_EQ(screen.TalentButtons().size(), 45u)
        << "every talent from excited to the rattle snake, and the random one";
}

TEST_F(Performances, UnhandledCategoriesAndTriggersAreReported) {
    log.ExpectError("TumboPerformsTalentDefinitions.GetColorForCategory.UnhandledColor");
    log.ExpectError("SelectAnimationTrigger unhandled TalentType: head_up");
    EXPECT_EQ(TumboPerformsTalentDefinitions::GetColorForCategory(TalentCategory::None),
              TumboPerformsTalentDefinitions::kCategoryColorEmotion);
    TumboPerformsTalentData head;
    head.Id = TalentType::head_up;
    const TumboPerformsPlaylistPayload payload(std::make_shared<TumboPerformsTalentData>(head), {},
                                               PayloadOrigin::Toolbox);
    EXPECT_EQ(TumboPerformsTalentDefinitions::SelectAnimationTrigger(payload), AnimationTrigger::Count);
}

} // namespace
} // namespace Quor::Tumbo::Testing
