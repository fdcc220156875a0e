// Performances: the child builds a show of talents and sentences, previews each on the robot, and plays it. Here
// the catalogue, the previews, the sentences and the playlist; the show as the robot plays it, and the walkthrough,
// have files of their own.

#include "games/PerformancesTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

// Drives the show-building screen the way a child would, through taps and typed text, and in
// places by calling its handlers directly. The tests that use the Performances fixture put any
// stored show into Profile() before Start(), because the screen takes its entries from there as it
// opens. Results are then read from the screen object, from the profile and from what was sent to
// the robot. The plain tests of the catalogue and of scrolling call static functions and need no
// screen.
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
    // Forgets what was sent while the screen opened, so that the checks below see only what the
    // tap caused.
    ClearSent();
    TapTalent(TalentType::dance);
    EXPECT_EQ(screen.GetStatePlay(), Ui::StatePlay::PlayOne);
    ASSERT_TRUE(WaitUntil([this] { return PlayedAnimations().contains("BlockyardDancingMambo"); }, 2));
    // A second tap on the talent that is playing stops it at once; the state does not wait for the
    // animation to end.
    Tap("toolbox_button_dance");
    EXPECT_EQ(screen.GetStatePlay(), Ui::StatePlay::None);

    // Starts the dance again and taps another talent without waiting, so the running preview has
    // to be replaced and not merely stopped.
    Tap("toolbox_button_dance");
    TapTalent(TalentType::sad);
    EXPECT_EQ(screen.PreviewPayload()->Talent(), TalentType::sad) << "another talent takes over";
    WaitForIdle();
    EXPECT_TRUE(PlayedAnimations().contains("BlockyardDejected"));
}

TEST_F(Performances, APreviewSaysInItsOwnWordsWhatEachTalentDoes) {
    TumboPerformsUI& screen = Start();
    auto* line = screen.property("talentPreviewInProgressText").value<QQuickItem*>();
    // The conversion gives null if the property is missing or holds no item, so this stops the
    // test before the pointer is used.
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
        // Each preview runs out before the next tap, so the words read for one talent cannot be
        // left over from another.
        WaitForIdle();
    }
}

TEST_F(Performances, SixEntriesAtMostAndEditingDeletesAndCloses) {
    // Two entries more than the list holds, all of one talent, so the cut to six cannot come from
    // removing duplicates.
    Profile().TumboPerformsPlaylist.assign(8, {TalentType::happy, {}, PayloadOrigin::Toolbox});
    TumboPerformsUI& screen = Start();
    ASSERT_EQ(screen.Playlist().size(), 6u) << "the first six of the stored eight";
    TapTalent(TalentType::dance);
    EXPECT_FALSE(screen.AddButton()->isVisible());
    // The hidden button cannot be tapped, so its handler is called directly: it must refuse a
    // seventh entry by itself and not rely on the button being hidden.
    screen.HandleAddToPlaylistButtonPressed();
    Wait(1);
    EXPECT_EQ(screen.Playlist().size(), 6u);

    Tap("playlist_edit");
    EXPECT_EQ(screen.GetStateEdit(), Ui::StateEdit::Editing);
    // While editing, a tap on an entry deletes it. The entries behind it move forward and are
    // renumbered, so that indices run from 0 to 4 without a gap.
    Tap("playlist_button_2");
    Wait(1);
    ASSERT_EQ(screen.Playlist().size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(screen.Playlist()[std::size_t(i)]->PlaylistIndex(), i) << "the rest close up";
    // The profile held eight entries, so five means that the deletion has saved the shown list,
    // and the two entries beyond the sixth are gone.
    EXPECT_EQ(Profile().TumboPerformsPlaylist.size(), 5u);
    EXPECT_FALSE(screen.AddButton()->isVisible()) << "not while editing";
    Tap("playlist_edit_dismiss");
    Wait(1);
    EXPECT_TRUE(screen.AddButton()->isVisible()) << "back at the free place, for the preview";
    // Entries 0 to 4 are taken, so the button sits on anchor 5, the sixth and last place.
    EXPECT_EQ(screen.AddButton()->parentItem(), screen.property("playListAnchors").value<QList<QQuickItem*>>()[5]);

    Tap("playlist_edit");
    // Pressing index 0 each time works because the list closes up after each deletion. The wait
    // belongs to the loop body through the comma, and lets one deletion finish before the next
    // press.
    while (!screen.Playlist().empty())
        screen.HandlePlaylistItemPressed(0), Wait(0.3);
    Wait(1);
    // Deleting the last entry ends editing and closes the preview without a tap on the dismiss
    // button.
    EXPECT_EQ(screen.GetStateEdit(), Ui::StateEdit::Off);
    EXPECT_EQ(screen.GetStatePreview(), Ui::StatePreviewDisplay::Disabled);
    EXPECT_FALSE(screen.PreviewPayload());
    // Five separate deletions count as one clearing, reported when the list becomes empty.
    EXPECT_EQ(PlaylistEvents().count("cleared_playlist"), 1);
}

TEST_F(Performances, ASentenceWithABadWordIsRefusedAndTheRobotSaysSo) {
    TumboPerformsUI& screen = Start();
    ClearSent();
    Write("you are shit");
    EXPECT_EQ(Field().Text(), "");
    EXPECT_FALSE(screen.PreviewPayload()) << "it is not previewed";
    ASSERT_TRUE(WaitUntil([this] { return PlayedAnimations().contains("TumboSaysBadWord"); }, 5));
    // The child's words must stay out of the log, even when they are refused.
    EXPECT_FALSE(log.Mentions("shit"));

    // Outer spaces are trimmed and the inner one is kept. Sending the sentence also empties the
    // field for the next one.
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
    // The hash, both angle brackets and the two Japanese characters are dropped one by one, while
    // the digit, the spaces and the exclamation mark stay.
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
    // Only neighbouring draws are compared, so a talent may come back later. The range check
    // relies on the enum's order, with excited first and rattle_snake last among the talents that
    // can be drawn.
    for (int press = 0; press < 40; ++press) {
        screen.HandleToolboxButtonPressed(TalentType::random);
        const TalentType drawn = screen.PreviewPayload()->Talent();
        EXPECT_GE(int(drawn), int(TalentType::excited));
        EXPECT_LE(int(drawn), int(TalentType::rattle_snake));
        EXPECT_NE(drawn, last);
        EXPECT_EQ(screen.PreviewPayload()->Origin(), PayloadOrigin::ToolboxRandom);
        last = drawn;
        // Stops the preview, so that each press starts from the same state as the first.
        screen.SetStatePlay(Ui::StatePlay::None);
    }
    QString lastPrompt;
    // Counts from 1 to 99, which makes the tap after the loop the hundredth. The forty talent
    // presses above do not count towards it.
    for (int press = 1; press < 100; ++press) {
        Tap("random_text");
        const QString prompt = screen.PreviewPayload()->Text();
        EXPECT_NE(prompt, lastPrompt);
        lastPrompt = prompt;
    }
    Tap("random_text");
    EXPECT_EQ(screen.PreviewPayload()->Text(), "You pressed me one hundred times! You are my biggest fan!");
}

TEST_F(Performances, DecodesASentenceTypedAsBitsUnlessItIsNotOneOrNotNice) {
    Start(); // which reads the list of bad words
    using Manager = TumboPerformsTumboManager;
    // Eight bits make one character, with or without spaces between the groups: 01001000 is 72, an
    // H, and 01101001 is 105, an i. Input that breaks a rule gives an empty string as a whole, but
    // in the last case only the refused character, 35 or a hash, is dropped.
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
    // An entry without "Hidden" counts as visible, as head_up shows, and the hidden cow leaves no
    // gap in the result.
    const auto catalogue = TumboPerformsTalentDefinitions::ReadCatalogue(R"([
        {"Id": "dance", "Category": "Action", "IconAsset": "icon_dance", "Hidden": false},
        {"Id": "cow", "Category": "Action", "IconAsset": "icon_cow", "Hidden": true},
        {"Id": "head_up", "Category": "Motion", "IconAsset": "icon_head_up"}])");
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[0]->Id, TalentType::dance);
    EXPECT_EQ(catalogue[1]->Category, TalentCategory::Motion);
    EXPECT_EQ(catalogue[1]->ActiveKey(), "tumboPerforms.talent.head_up.inProgress");
    EXPECT_TRUE(TumboPerformsTalentDefinitions::ReadCatalogue("[]").empty());
    // A bad catalogue throws as a whole and does not return the entries read so far.
    for (const char* bad : {R"([{"Id": "dance"}, {"Id": "dance"}])", R"([{"Id": "say"}])", R"({"Id": 3)"})
        EXPECT_THROW(TumboPerformsTalentDefinitions::ReadCatalogue(bad), JsonError) << bad;

    TumboPerformsTalentData fireTruck;
    fireTruck.Id = TalentType::fire_truck;
    EXPECT_EQ(fireTruck.TitleKey(), "tumboPerforms.talent.fire_truck.title");
}

TEST(PerformsCatalogue, ScrollsToARowWithinTheToolbox) {
    // The position runs from 1 at the first row to 0 at the last, and the values fit 1 - row /
    // (rows - 1). Row 5 of 11 gives 1 - 5 / 10 = 0.5. Row 11 would give -0.1 and is held at 0.
    // With a single row the divisor would be zero, so the answer is 1.
    EXPECT_FLOAT_EQ(TumboPerformsUI::ScrollPositionOfRow(0, 1), 1) << "one row has nowhere to scroll";
    EXPECT_FLOAT_EQ(TumboPerformsUI::ScrollPositionOfRow(0, 0), 1);
    EXPECT_FLOAT_EQ(TumboPerformsUI::ScrollPositionOfRow(0, 11), 1);
    EXPECT_FLOAT_EQ(TumboPerformsUI::ScrollPositionOfRow(5, 11), 0.5f);
    EXPECT_FLOAT_EQ(TumboPerformsUI::ScrollPositionOfRow(11, 11), 0) << "a partial last row stays within";
}

TEST_F(Performances, EachTalentHasItsOwnIcon) {
    TumboPerformsUI& screen = Start();
    // A set keeps equal addresses once, so its size falls below the number of buttons as soon as
    // two talents share an icon.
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
    // Both errors are announced before the calls that raise them.
    log.ExpectError("TumboPerformsTalentDefinitions.GetColorForCategory.UnhandledColor");
    log.ExpectError("SelectAnimationTrigger unhandled TalentType: head_up");
    // A category without a colour of its own falls back to the emotion colour, so the caller still
    // gets something to draw.
    EXPECT_EQ(TumboPerformsTalentDefinitions::GetColorForCategory(TalentCategory::None),
              TumboPerformsTalentDefinitions::kCategoryColorEmotion);
    TumboPerformsTalentData head;
    head.Id = TalentType::head_up;
    const TumboPerformsPlaylistPayload payload(std::make_shared<TumboPerformsTalentData>(head), {},
                                               PayloadOrigin::Toolbox);
    // Count stands for "no trigger" here, so a caller has to tell it from a real animation.
    EXPECT_EQ(TumboPerformsTalentDefinitions::SelectAnimationTrigger(payload), AnimationTrigger::Count);
}

} // namespace
} // namespace Quor::Tumbo::Testing
