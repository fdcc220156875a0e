// Say-text: the child types a sentence, and the robot says it for sparks.

#include "data/save/DataPersistenceManager.h"
#include "engine/localization/BadWordsFilterManager.h"
#include "engine/localization/Localization.h"
#include "games/framework/SpeechAnimations.h"
#include "games/saytext/SayTextSlide.h"
#include "games/saytext/TumboSaysGame.h"
#include "games/screen/SharedMinigameScreen.h"
#include "messages/commands/ActionQueueCommands.h"
#include "messages/reports/BehaviorReports.h"
#include "support/games/GameTest.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/InputField.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

constexpr const char* kSayText = R"({"_ChallengeID": "TumboSaysGame", "_ChallengeType": "Activity",
    "_ChallengeTitleLocKey": "unlockable.TumboSays.Title", "_UnlockId": {"Value": "TumboSaysGame"},
    "GetInAnimTrigger": {"Value": "TumboSaysSpeakGetInShort"}})";
// The price of one sentence, repeated here and not read from the game, so a change of price has to
// be made here as well.
constexpr int kCost = 10;

class SayText : public GameTest {
protected:
    void SetUpUi(const QString& locale) override {
        GameTest::SetUpUi(locale);
        // The opener and the word filter are set up before any test calls Start(), which opens the
        // game's screen.
        Runtime::Install<IGameScreenOpener>(std::make_shared<SharedMinigameScreenOpener>());
        Scene::Create<BadWordsFilterManager>();
    }

    SayTextSlide& Start() {
        game = Scene::Instantiate<TumboSaysGame>(Bundled("minigame_data_prefabs", "TumboSaysGame"));
        game->InitializeChallenge(Challenge(kSayText));
        WaitForStart();
        // Throws because the function returns a reference: GoogleTest's fatal assertions work only
        // in functions that return void, and going on would dereference a null slide.
        if (!WaitUntil([this] { return game->Slide() != nullptr; }, 5))
            throw std::runtime_error("The slide did not open.");
        Settle();
        Wait(0.5);
        return *game->Slide();
    }

    InputField& Field() const {
        // Looked up afresh on each call, so no pointer to the field outlives its slide.
        auto* field = FindInChildren<InputField>(game->Slide());
        return field ? *field : throw std::runtime_error("There is no text field.");
    }
    /// Also while it is hidden behind the spinner.
    TumboButton& SayButton() const { return *game->Slide()->property("sayTextButton").value<TumboButton*>(); }

    void Write(const QString& text) {
        // The tap gives the field the keyboard, and also empties it if it still shows a sentence
        // that has been said. Type() alone adds to what is there.
        Tap(&Field());
        Type(text);
    }

    /// Taps the button, and waits for the robot to finish.
    void Say(const QString& text) {
        Write(text);
        Tap("say_text_button");
        // A failed assertion leaves only this helper, and the calling test runs on. A refused
        // sentence passes here as well, because the robot's reaction to it counts as playing.
        ASSERT_TRUE(game->Slide()->PlayingSayAnimation());
        ASSERT_TRUE(WaitUntil([this] { return !game->Slide()->PlayingSayAnimation(); }, 20));
    }

    // Reads the profile itself, so it can be compared with the number that the slide keeps.
    static int Sparks() { return DataPersistenceManager::Instance().Profile().Inventory.GetItemAmount("spark"); }
    bool LockHeld() const { return std::ranges::count(engine.HeldLocks(), std::string("say_text_slide")) > 0; }

    // Becomes null when the game is destroyed, which lets a test wait for the end of quitting with
    // !game.
    QPointer<TumboSaysGame> game;
};

TEST_F(SayText, ChargesOnlyOnceTheRobotHasSaidItAndKeepsTheSentenceUntilTheFieldIsTapped) {
    SayTextSlide& slide = Start();
    const int sparks = Sparks();
    EXPECT_FALSE(SayButton().Interactable()) << "nothing to say yet";

    Write("Hello there, friend!");
    Tap("say_text_button");
    EXPECT_TRUE(LockHeld());
    EXPECT_FALSE(SayButton().Interactable());
    const auto sent = Sent<QueueCompoundAction>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.back().actions().size(), 3u);
    Wait(0.5);
    EXPECT_EQ(Sparks(), sparks) << "not before it has been said";

    ASSERT_TRUE(WaitUntil([&] { return !slide.PlayingSayAnimation(); }, 20));
    EXPECT_EQ(Sparks(), sparks - kCost);
    // The slide's own number has to follow the profile after the charge.
    EXPECT_EQ(slide.SparksInInventory(), sparks - kCost);
    EXPECT_FALSE(LockHeld());
    EXPECT_EQ(Field().Text(), "Hello there, friend!");
    EXPECT_FALSE(log.Mentions("Hello there")) << "the child's words are never logged";
    Tap(&Field());
    EXPECT_EQ(Field().Text(), "");
}

TEST_F(SayText, ABadWordOrAFailureCostsNothingAndGivesTheReactionsBack) {
    Start();
    const int sparks = Sparks();
    ClearSent();
    Say("oh shit");
    EXPECT_TRUE(PlayedAnimations().contains("TumboSaysBadWord"));
    // The reaction to a bad word is played by other means, so no compound action may appear after
    // ClearSent().
    EXPECT_TRUE(Sent<QueueCompoundAction>().empty());
    EXPECT_EQ(Sparks(), sparks);
    EXPECT_FALSE(LockHeld());

    // The action is still sent but comes back as failed, which shows that the charge depends on
    // the result and not on the sending.
    engine.Fail("QueueCompoundAction");
    Tap(&Field());
    Say("Good morning");
    EXPECT_EQ(Sparks(), sparks);
    EXPECT_FALSE(LockHeld());
    EXPECT_TRUE(SayButton().Interactable()) << "it may be tried again";
}

TEST_F(SayText, QuittingMidSentenceGivesTheReactionsBack) {
    Start();
    Write("A long sentence for the robot");
    Tap("say_text_button");
    ASSERT_TRUE(LockHeld());
    Tap("open_quit_game_confirm_view_button");
    Settle();
    Tap("confirm_button");
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    // Gives the release of the lock a few steps to reach the robot after the game is gone.
    Step(3);
    EXPECT_FALSE(LockHeld());
}

TEST_F(SayText, RefusesDigitsAndWaitsWhileTheRobotReacts) {
    SayTextSlide& slide = Start();
    // The digits 2, 2 and 4 are dropped, and the spaces on both sides of the 4 stay, which leaves
    // two in a row.
    Write("R2D2 is 4 me");
    EXPECT_EQ(Field().Text(), "RD is  me");
    EXPECT_TRUE(SayButton().Interactable());
    // The child is told why, for a moment.
    EXPECT_TRUE(Field().IsRefusalShown());
    EXPECT_THAT(Screen::Texts(), ::testing::Contains("Tumbo can only say letters and . , ! ? here."));
    CheckedScreenshot("saytext-refused-key");
    Wait(InputField::kRefusalSeconds);
    EXPECT_FALSE(Field().IsRefusalShown());

    // The sentence stays in the field, so only the robot's reaction switches the button off, and
    // its end switches it on again.
    Deliver(ReactionTriggerTransition(ReactionTrigger::NoneTrigger, ReactionTrigger::RobotPickedUp));
    EXPECT_FALSE(SayButton().Interactable());
    Deliver(ReactionTriggerTransition(ReactionTrigger::RobotPickedUp, ReactionTrigger::NoneTrigger));
    EXPECT_TRUE(SayButton().Interactable());
    EXPECT_FALSE(slide.NotEnoughSparks());
}

TEST_F(SayText, NearItsLimitTheFieldSaysHowManyLettersAreLeftAndReturnSaysTheSentence) {
    SayTextSlide& slide = Start();
    const int limit = Field().CharacterLimit();
    // Leaves one letter more than the threshold, and the two typed next leave one less. With a
    // limit of 45 and a threshold of 10, 34 letters leave 11 and show nothing, and 36 leave 9 and
    // show the count. The threshold itself is passed over.
    Write(QString(limit - SayTextSlide::kCharactersLeftShown - 1, 'a'));
    EXPECT_FALSE(slide.ShowsCharactersLeft());
    Type("aa");
    EXPECT_TRUE(slide.ShowsCharactersLeft());
    EXPECT_TRUE(
        Screen::Shows(Localization::GetWithArgs("tumboSays.charactersLeft", {SayTextSlide::kCharactersLeftShown - 1})));
    // Types more than the field can still take; the surplus is dropped and the count stops at 0.
    Type(QString(20, 'a'));
    EXPECT_EQ(Field().Text().size(), limit);
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("tumboSays.charactersLeft", {0})));
    CheckedScreenshot("saytext-no-letters-left");

    // Return has to do the same as the button, and send the sentence exactly once.
    PressKey(Qt::Key_Return, "\r");
    EXPECT_TRUE(slide.PlayingSayAnimation());
    EXPECT_EQ(Sent<QueueCompoundAction>().size(), 1u);
}

class SayTextGallery : public SayText, public ::testing::WithParamInterface<QString> {
protected:
    QString Locale() const override { return GetParam(); }
};

TEST_P(SayTextGallery, ShowsTheFieldThePriceAndTheRobotSpeaking) {
    Start();
    CheckedScreenshot("saytext-" + GetParam() + "-ready");
    Write("Hello!");
    Tap("say_text_button");
    // Short enough for the robot to be still speaking when the picture is taken.
    Wait(0.3);
    CheckedScreenshot("saytext-" + GetParam() + "-speaking");
}

INSTANTIATE_TEST_SUITE_P(Locales, SayTextGallery, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return info.param.left(2).toStdString(); });

TEST(SayTextTriggers, FollowTheSentencesShareOfTheField) {
    using enum AnimationTrigger;
    // The bands are thirds of the field, and each upper bound belongs to its band. With 45
    // characters, up to 15 is short, 16 to 30 is medium, and 31 or more is long.
    const std::pair<int, AnimationTrigger> cases[] = {{15, TumboSaysSpeakGetInShort},
                                                      {16, TumboSaysSpeakGetInMedium},
                                                      {30, TumboSaysSpeakGetInMedium},
                                                      {31, TumboSaysSpeakGetInLong}};
    for (const auto& [length, getIn] : cases)
        EXPECT_EQ(SetGetInOutTriggers(length, 45).first, getIn) << length;
    // The second of the pair ends the speech and comes from the same band as the first.
    EXPECT_EQ(SetGetInOutTriggers(31, 45).second, TumboSaysSpeakGetOutLong);
}

} // namespace
} // namespace Quor::Tumbo::Testing
