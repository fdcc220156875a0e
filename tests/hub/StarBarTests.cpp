/*
 * Runs the star bar and the reward pop-ups inside a live hub scene and checks what a player can
 * see, tap and read. Most tests follow one path: open the hub with onboarding skipped, put a
 * completed level into the save data or have the test engine complete one, let time pass until the
 * crate modal is current, then tap through its rewards. The bar's state, the save data, the touch
 * lock and the sleep dialog are read along the way, because the crate takes the last two and has
 * to give them back. The last tests open the older crate and the play-token pop-up directly,
 * without the bar.
 */
#include "data/onboarding/OnboardingProgress.h"
#include "data/records/DeviceProfile.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/UnlockablesManager.h"
#include "hub/rewards/NeedsRewardModal.h"
#include "hub/rewards/NeedsRewardModal_2018.h"
#include "hub/rewards/StarBar.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ProgressReports.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/input/PointerArea.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Scene.h"
#include "support/hub/HubTest.h"
#include "ui/images/TumboImage.h"
#include "ui/pause/PauseManager.h"
#include "ui/text/TumboText.h"

#include <QSGImageNode>
#include <private/qquickitem_p.h>

#include <map>
#include <set>

namespace Quor::Tumbo::Testing {
namespace {

using enum StarBar::RewardState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The lookup helpers are static so that lambdas without a capture can call them inside WaitUntil.
// They search the scene again on each call and keep no pointers between steps.
class StarBarTest : public HubTest {
protected:
    // One object name covers the tap that opens the crate, the tap after each reward, and the
    // button of the older crate modal.
    static constexpr const char* kContinue = "rewards_continue_button";

    static DataPersistenceManager& Save() { return DataPersistenceManager::Instance(); }
    // Needs an open hub, since the search result is dereferenced at once.
    static StarBar& Bar() { return *FindInChildren<StarBar>(PhoneScreen::Get().Canvas()); }
    // Null when no modal is open and also when the current modal is of another type, so a null
    // result means "not current" and does not by itself mean that the crate has closed.
    static NeedsRewardModal_2018* Crate() { return dynamic_cast<NeedsRewardModal_2018*>(Ui().CurrentModal()); }
    static QString RewardText() { return Named<TumboText>("reward_text")->DisplayText(); }
    // Goes by opacity, because the crate item exists whether or not the day's crate is shown.
    static bool IsCrateShown() { return Named<QQuickItem>("star_bar_crate")->opacity() > 0; }

    /// What the renderer holds of the images in the named item, once it has drawn.
    static std::set<const QSGTexture*> Pictures(const char* name) {
        // Qt fills and updates an item's paint node while a frame is prepared. Without a drawn
        // frame first, the nodes below could be missing or still hold the textures of an earlier
        // state.
        PhoneScreen::Get().Capture();
        // Textures are compared by address, so two equal sets mean that the renderer kept the same
        // objects, not merely similar pictures. Images that share a texture count once.
        std::set<const QSGTexture*> textures;
        for (auto* image : FindAllInChildren<TumboImage>(Named<QQuickItem>(name))) {
            const QSGNode* node = QQuickItemPrivate::get(image)->paintNode;
            // An image that has drawn nothing has no node, no first child or no texture. Each of
            // these ends in a null check and the image is left out of the set.
            const auto* picture = node ? dynamic_cast<const QSGImageNode*>(node->firstChild()) : nullptr;
            if (picture && picture->texture())
                textures.insert(picture->texture());
        }
        return textures;
    }

    void OpenQuietHub() {
        // Has to come before the hub opens, so that the scene starts without a tutorial stage. The
        // tutorial test sets up its own progress and calls OpenHub itself.
        OnboardingProgress::Instance().SkipOnBoarding();
        OpenHub();
    }

    // Checks the condition before waiting, so one that already holds costs no time. Otherwise it
    // polls in steps of 0.1 seconds, about a hundred times with the default limit. A state that
    // comes and goes within one step can be missed.
    void WaitUntil(const std::function<bool()>& condition, double seconds = 10) {
        for (double waited = 0; !condition(); waited += 0.1) {
            if (waited > seconds)
                throw std::runtime_error("It did not happen in time.");
            // Scene time moves on here, between two checks. The throw above ends the whole test,
            // whereas a failed ASSERT inside a helper would only leave the helper.
            Wait(0.1);
        }
    }

    // Writes the level straight into the save data without the engine, which lets a test choose
    // the exact rewards. Calling it twice before the bar reacts leaves two levels waiting.
    void Complete(std::vector<NeedsReward> rewards, int32_t level = 1) {
        Save().AddNewStarLevel({level, 3, std::move(rewards)});
    }

    /// Taps the crate open and through every reward, and gives the text of each.
    QStringList TapThroughCrate() {
        WaitUntil([] { return Crate() != nullptr; });
        QStringList texts;
        // This tap only opens the crate, so no text is collected for it.
        Tap(kContinue, 5);
        // The limit of ten stops the loop if the crate never closes. The caller then gets ten
        // texts, which no expected result matches.
        for (int reward = 0; Crate() && reward < 10; ++reward) {
            // Either outcome ends the wait: the button is back for another reward, or the crate
            // has closed after the last one. The check that follows tells them apart, and an empty
            // crate leaves here with an empty list.
            WaitUntil([] { return !Crate() || (Screen::FindButton(kContinue) != nullptr); });
            if (!Crate())
                break;
            // Read before the tap, because the tap moves on to the next reward.
            texts << RewardText();
            Tap(kContinue, 5);
        }
        Settle();
        return texts;
    }
};

// The look, and what a player sees from the tabletop's button to the end of the crate

TEST_F(StarBarTest, ACompletedLevelOpensTheCrateOfItsRewardsInEveryLanguage) {
    const std::pair<const char*, QSize> shapes[] = {{"4x3", {1024, 768}}, {"20x9", {1600, 720}}};
    const auto shoot = [&](const QString& locale, const QString& step) {
        // The screen keeps the last shape after a round of pictures, so the steps between two
        // rounds run at 1600 by 720. Each picture also lets some time pass, so the state being
        // shot has to last through both shapes.
        for (const auto& [name, size] : shapes) {
            PhoneScreen::Get().Resize(size);
            Wait(0.05);
            CheckedScreenshot("starbar-" + locale + '-' + step + '-' + name);
        }
    };
    for (const QString& locale : kLocales) {
        Restart(locale);
        OpenQuietHub();
        shoot(locale, "idle");

        engine.CompleteStarLevel();
        WaitUntil([] { return Bar().CurrentState() == CRATE; });
        Wait(0.8);
        // WhyUntappable gives a reason, or an empty string when the item can be tapped. Here it
        // must give a reason, because the bar blocks touches while the crate is on its way; the
        // same button must be free again at the end.
        EXPECT_FALSE(Screen::WhyUntappable("settings_button").isEmpty());
        EXPECT_TRUE(PauseManager::Instance()->SleepDialogDisabled());
        shoot(locale, "crate");

        WaitUntil([] { return Crate() && Screen::FindButton(kContinue); });
        shoot(locale, "closed");
        Tap(kContinue, 5);
        QStringList texts;
        // The number of steps is fixed at three. With fewer rewards the button would not come
        // back, and the wait would throw instead of letting a short list pass.
        for (int step = 0; step < 3; ++step) {
            WaitUntil([] { return Screen::FindButton(kContinue) != nullptr; });
            texts << RewardText();
            shoot(locale, "reward" + QString::number(step));
            Tap(kContinue, 5);
        }
        WaitUntil([] { return !Crate(); });
        Settle();
        EXPECT_EQ(Bar().CurrentState(), IDLE);
        EXPECT_TRUE(IsCrateShown());
        shoot(locale, "after");

        // Sparks, then the first locked trick and song, each once; the level is gone and touches work again.
        ASSERT_EQ(texts.size(), 3);
        EXPECT_FALSE(texts[1].isEmpty());
        EXPECT_NE(texts[1], texts[2]);
        EXPECT_THAT(Save().Profile().NewStarLevels, IsEmpty());
        EXPECT_EQ(Screen::WhyUntappable("settings_button"), "");
        EXPECT_FALSE(PauseManager::Instance()->SleepDialogDisabled());
        EXPECT_TRUE(UnlockablesManager::Instance()->IsUnlocked(UnlockId::PickupCube));
    }
}

TEST_F(StarBarTest, ACompletedLevelFillsItsRowStarByStarBeforeTheCrateComesDown) {
    OpenQuietHub();
    engine.CompleteStarLevel();
    WaitUntil([] { return Bar().CurrentState() == CRATE; });
    // Keeps the expected row at one star or more, so a level that reports zero stars is checked as
    // a row of one.
    const int row = std::max(Bar().StarsForLevel(), 1);
    std::vector<int> lit;
    // Only changes are recorded. Samples of 1, 1, 2, 2, 3 become 1, 2, 3, which has as many
    // entries as a row of three has stars. A skipped star would give 1, 3 and fail on size, and a
    // row first seen with no star lit would give four entries.
    while (!Bar().IsCrateComing()) {
        if (lit.empty() || lit.back() != Bar().LitStars())
            lit.push_back(Bar().LitStars());
        Wait(0.05);
    }
    EXPECT_EQ(lit.back(), row);
    EXPECT_EQ(lit.size(), std::size_t(row)) << "one star at a time";
    // Neighbouring entries already differ, so being sorted means that the count only ever rose.
    EXPECT_TRUE(std::ranges::is_sorted(lit));
    EXPECT_EQ(Bar().CurrentState(), CRATE) << "the crate is down before it opens";
    CheckedScreenshot("starbar-full-row");
    TapThroughCrate();
    EXPECT_EQ(Bar().LitStars(), Bar().Stars()) << "the next level's stars";
}

TEST_F(StarBarTest, ATouchOnTheBarOrTheDaysCrateSaysWhatTheyAreFor) {
    OpenQuietHub();
    // The crate has to be shown first, since a hidden one gives no tip when tapped.
    Bar().SetCubeHasBeenEarned(true);
    Wait(0.2);
    const struct {
        const char* item;
        const char* tip;
    } tips[] = {{"star_bar", "#hub.stars.tip.body"}, {"star_bar_crate", "#hub.stars.crate.tip.body"}};
    for (const auto& [item, tip] : tips) {
        Tap(Named(item));
        Wait(0.5);
        EXPECT_TRUE(Screen::Shows(tip)) << item;
        CheckedScreenshot(QString("starbar-tip-") + item);
    }
}

// A star earned during a game, or a row that starts a new level, changes no picture: the renderer holds the same ones
// whenever the app is looked at.
TEST_F(StarBarTest, TheRowKeepsItsPicturesAsStarsAreEarnedAndANewLevelBegins) {
    OpenQuietHub();
    // Starts from a row with no star lit, so that the first set of pictures is the one for an
    // empty row.
    Deliver(ExternalInterface::StarUnlocked(1, 3, 0));
    Wait(1);
    const auto atNone = Pictures("star_bar");
    // One bar plus two pictures for each of three places makes seven.
    EXPECT_EQ(atNone.size(), 7u) << "the bar, and an outline and a star for each place";
    for (const int earned : {1, 2, 0}) {
        // The messages sent are (1, 3, 1), (1, 3, 2) and then (2, 3, 0): two stars earned on level
        // 1, then level 2 starting with an empty row.
        Deliver(ExternalInterface::StarUnlocked(earned ? 1 : 2, 3, earned));
        Wait(1);
        EXPECT_EQ(Bar().LitStars(), earned);
        EXPECT_EQ(Pictures("star_bar"), atNone) << earned << " stars";
        if (earned == 2)
            CheckedScreenshot("starbar-two-stars");
    }
}

// The day's crate is painted and listens for touches from the start, and is only shown or hidden: what the app holds
// does not depend on whether the engine has yet said that today's goal was met.
TEST_F(StarBarTest, TheDaysCrateIsMadeWithTheBarAndOnlyShownOrHidden) {
    OpenQuietHub();
    // The pointer is fetched once and used to the end, which relies on the bar keeping this item
    // and not making a new one.
    auto* crate = Named<QQuickItem>("star_bar_crate");
    const auto hidden = Pictures("star_bar_crate");
    // Compared by address further down, so a listener that was replaced by a new one would fail
    // even though the count stayed at one.
    const auto listeners = FindAllInChildren<PointerArea>(crate);
    EXPECT_EQ(hidden.size(), 1u);
    EXPECT_EQ(listeners.size(), 1u);
    Tap(crate);
    Wait(0.5);
    EXPECT_FALSE(Screen::Shows("#hub.stars.crate.tip.body")) << "a hidden crate tells nothing";

    // Ends with false to check the way back to hidden as well as the showing.
    for (const bool earned : {true, false}) {
        Bar().SetCubeHasBeenEarned(earned);
        Wait(0.2);
        EXPECT_EQ(IsCrateShown(), earned);
        EXPECT_EQ(Pictures("star_bar_crate"), hidden) << earned;
        EXPECT_EQ(FindAllInChildren<PointerArea>(crate), listeners) << earned;
    }
}

TEST_F(StarBarTest, ShowsTheRewardsOfEveryWaitingLevelInOneCrate) {
    OpenQuietHub();
    Complete({NeedsReward(NeedsRewardType::Sparks, "25", false)}, 1);
    // The last field selects the wording: false gives the "earned" text and true the "inventory
    // full" text, as the keys checked below show.
    Complete({NeedsReward(NeedsRewardType::Sparks, "40", true)}, 2);

    WaitUntil([] { return Crate() != nullptr; });
    // The waiting levels are already gone while the crate is still open, so they are taken when it
    // opens and not when it closes.
    EXPECT_THAT(Save().Profile().NewStarLevels, IsEmpty());
    // Belongs to the open modal, so the reference may be used only until the crate closes.
    Animator& animator = *Crate()->property("rewardBoxAnimator").value<Animator*>();
    Tap(kContinue, 5);
    WaitUntil([] { return Screen::FindButton(kContinue) != nullptr; });
    EXPECT_EQ(Named<TumboText>("reward_text")->Key(), "needs.RewardsDialog.SparksEarned");
    EXPECT_TRUE(Screen::Shows("25"));
    Tap(kContinue);
    EXPECT_FALSE(animator.GetBool(NeedsRewardModal_2018::StartOpenParam)); // the last one is on its way
    WaitUntil([] { return Screen::FindButton(kContinue) != nullptr; });
    EXPECT_EQ(Named<TumboText>("reward_text")->Key(), "needs.RewardsDialog.SparksInventoryFull");
    EXPECT_TRUE(Screen::Shows("40"));
    Tap(kContinue);
    WaitUntil([] { return !Crate(); });
}

TEST_F(StarBarTest, AChildWhoTapsAgainAndAgainStillReadsEachReward) {
    OpenQuietHub();
    Complete(
        {NeedsReward(NeedsRewardType::Sparks, "30", false), NeedsReward(NeedsRewardType::Unlock, "RollCube", false)});
    WaitUntil([] { return Crate() && Screen::FindButton(kContinue); });
    std::map<QString, double> seen; // how long each reward's words were in sight
    for (double waited = 0; Crate() && waited < 20; waited += 0.1) {
        if (const auto* text = Named<TumboText>("reward_text"); text && text->isVisible() && text->opacity() > 0)
            seen[text->DisplayText()] += 0.1;
        // Taps as soon as the button can be tapped, as often as every tenth of a second. Only the
        // modal's own pacing can keep a reward's words in sight.
        if (Screen::WhyUntappable(kContinue).isEmpty())
            Tap(kContinue);
        Wait(0.1);
    }
    ASSERT_FALSE(Crate());
    // One entry for each reward. Had the tapping skipped a reward's words, there would be only
    // one.
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& [text, seconds] : seen)
        EXPECT_GE(seconds, 1.5) << text.toStdString();
}

TEST_F(StarBarTest, StepsThroughThreeRewardsWithTheirPanels) {
    OpenQuietHub();
    Complete({NeedsReward(NeedsRewardType::Sparks, "5", false), NeedsReward(NeedsRewardType::Unlock, "RollCube", false),
              NeedsReward(NeedsRewardType::Song, "Singing_TwinkleTwinkle", false)});
    WaitUntil([] { return Crate() != nullptr; });
    Animator& animator = *Crate()->property("rewardBoxAnimator").value<Animator*>();
    std::vector<bool> startOpen;
    Tap(kContinue, 5);
    for (int press = 0; press < 2; ++press) {
        WaitUntil([] { return Screen::FindButton(kContinue) != nullptr; });
        Tap(kContinue);
        // Read right after each press. The first press leads to the second of three rewards and
        // leaves the parameter true; the second press leads to the last reward and clears it.
        startOpen.push_back(animator.GetBool(NeedsRewardModal_2018::StartOpenParam));
    }
    EXPECT_THAT(startOpen, ElementsAre(true, false));
    WaitUntil([] { return Screen::FindButton(kContinue) != nullptr; });
    EXPECT_TRUE(Named<QQuickItem>("reward_unlock_panel")->isVisible());
    EXPECT_EQ(Named<TumboText>("reward_text")->Key(), "needs.RewardsDialog.SongUnlocked");
    Tap(kContinue);
    WaitUntil([] { return !Crate(); });
}

// What the bar waits for

TEST_F(StarBarTest, WaitsOutEducationModeAndABarThatMayNotOpenCrates) {
    OpenQuietHub();
    // Set before the level is added, so that the bar has no moment in which it could start the
    // crate.
    Save().Data().DeviceSettings.SetEduModeActivated(true);
    Complete({NeedsReward(NeedsRewardType::Sparks, "5", false)});
    Wait(1);
    EXPECT_EQ(Bar().CurrentState(), IDLE);

    Save().Data().DeviceSettings.SetEduModeActivated(false);
    // No time passes between leaving education mode and setting this flag, so the bar is never
    // free to open the waiting level.
    Bar().setProperty("canTriggerBonusBox", false);
    Wait(1);
    EXPECT_EQ(Bar().CurrentState(), IDLE);
    // The level is still waiting, so holding back does not use it up.
    EXPECT_TRUE(Save().StarLevelToDisplay());
}

TEST_F(StarBarTest, AModalThatOpensByItselfDuringTheCrateCanBeUsed) {
    OpenQuietHub();
    Complete({NeedsReward(NeedsRewardType::Sparks, "5", false)});
    WaitUntil([] { return Bar().CurrentState() == CRATE; });

    // Stands for a dialog that opens without the player asking for it. It comes up while the bar
    // has touches blocked, and its close button could not be tapped if the block stayed.
    OpenModal(TemplateFrom("BaseModal { lumEventDialogName: 'low_battery'; optionalCloseDialogTumboButton: close; "
                           "DialogCard { title: 'Low'; CloseButton { id: close } } }"));
    Wait(3);
    // Three seconds with the other modal open do not move the bar on: it stays in its state but
    // has let go of the touch catcher.
    EXPECT_EQ(Bar().CurrentState(), CRATE);
    EXPECT_EQ(Ui().TouchCatcher(), nullptr);
    Tap("default_close_view_button");
    Settle();
    Step(2);

    // With the dialog closed the bar blocks touches again, and the crate then goes through as
    // usual.
    EXPECT_NE(Ui().TouchCatcher(), nullptr);
    EXPECT_FALSE(Screen::WhyUntappable("settings_button").isEmpty());
    TapThroughCrate();
    EXPECT_EQ(Screen::WhyUntappable("settings_button"), "");
}

TEST_F(StarBarTest, LeavingTheHubDuringTheCrateGivesEverythingBack) {
    OpenQuietHub();
    Complete({NeedsReward(NeedsRewardType::Sparks, "5", false)});
    WaitUntil([] { return Bar().CurrentState() == CRATE; });
    ASSERT_NE(Ui().TouchCatcher(), nullptr);

    // Closes the hub while the bar still holds the touch lock and keeps the sleep dialog off.
    // Nothing else in this test would release them.
    UIManager::CloseCurrentView();
    Settle();
    EXPECT_EQ(Ui().TouchCatcher(), nullptr);
    EXPECT_FALSE(PauseManager::Instance()->SleepDialogDisabled());
    UIManager::DisableTouchEvents("probe"); // taken only when nobody holds the lock
    // Releases the probe under the same name, so the test leaves no lock behind.
    UIManager::EnableTouchEvents("probe");
}

// Rewards that cannot be shown

TEST_F(StarBarTest, LogsRewardsThatCannotBeShownAndStillCloses) {
    const struct {
        NeedsReward reward;
        const char* error;
    } cases[] = {
        {{NeedsRewardType::Sparks, "lots", false}, "NeedsRewardModal.DisplaySparkReward.InvalidIntAmount"},
        {{NeedsRewardType::Unlock, "NoSuchTrick", false}, "NeedsRewardModal.DisplayUnlockReward.InvalidUnlock"},
        {{NeedsRewardType::Unlock, "Invalid", false}, "NeedsRewardModal.DisplayUnlockReward.InvalidUnlock"},
        {{NeedsRewardType::Song, "NoSuchSong", false}, "NeedsRewardModal.DisplaySongReward.InvalidUnlock"},
        {{NeedsRewardType::MemoryBadge, "", false}, "NeedsRewardModal.UpdateRewardDisplay.RewardTypeNotImplemented"},
    };
    OpenQuietHub();
    // All cases run in one hub, so a crate that failed to close would hold up the next case.
    for (const auto& [reward, error] : cases) {
        SCOPED_TRACE(error);
        // Registered before the level is added, because the error is logged while the crate is
        // running.
        log.ExpectError(error);
        Complete({reward});
        TapThroughCrate();
        EXPECT_EQ(log.Count(error), 1);
        // Two of the cases expect the same error, one after the other. Without clearing, the
        // second would count two.
        log.Clear();
    }
    EXPECT_EQ(Screen::WhyUntappable("settings_button"), "");
}

TEST_F(StarBarTest, ACrateWithNothingInItClosesAfterItsBurst) {
    OpenQuietHub();
    // Enters the modal state directly with no level waiting, so the crate has no rewards to show.
    Bar().ChangeState(MODAL);
    EXPECT_THAT(TapThroughCrate(), IsEmpty());
    EXPECT_EQ(Crate(), nullptr);
    EXPECT_EQ(Bar().CurrentState(), IDLE);
}

TEST_F(StarBarTest, TheTutorialsCrateWaitsForItsAnimationAndClosesEmptyAfterTheBurst) {
    OnboardingProgress& progress = OnboardingProgress::Instance();
    progress.SkipOnBoarding();
    // One entry for each phase up to FeedRepair_2018, hence the plus one. All stay at zero except
    // RewardBox_2018, which gets a single stage and so is the only part of the tutorial left to
    // do.
    QList<int> counts(int(OnboardingPhases::FeedRepair_2018) + 1, 0);
    counts[int(OnboardingPhases::RewardBox_2018)] = 1;
    // Comes after the skip above, which would otherwise leave no stage to run. The counts are set
    // before the current stage is chosen.
    progress.SetNumOnboardingStages(counts);
    progress.SetCurrStageInPhase(0, OnboardingPhases::RewardBox_2018);
    log.AllowError("PrefabPhasesMismatch"); // the other phases have stages in the shipped tutorial
    OpenHub();
    SetNeed(NeedId::Play, 1); // as the tutorial's trick leaves it, and its balloon waits for that
    WaitUntil([] { return Bar().CurrentState() == ONBOARDING_WAIT_FOR_FILL; });
    EXPECT_TRUE(IsCrateShown());

    Wait(3);
    EXPECT_EQ(Bar().CurrentState(), ONBOARDING_WAIT_FOR_FILL); // until the stage's balloon has been read
    Tap("Onboarding.RewardBox_2018");
    EXPECT_TRUE(StarBar::IsOnboardingSequenceComplete());
    EXPECT_TRUE(progress.IsOnboardingRequired(OnboardingPhases::RewardBox_2018)); // the stage does not move on
    // Only the opening tap is needed: the crate has no rewards and closes after its burst, which
    // gives an empty list.
    EXPECT_THAT(TapThroughCrate(), IsEmpty());
    EXPECT_EQ(Screen::WhyUntappable("settings_button"), "");
    // The bar moves the tutorial on once its pop-up has closed.
    WaitUntil([&] { return !progress.IsOnboardingRequired(OnboardingPhases::RewardBox_2018); });
    EXPECT_EQ(Bar().CurrentState(), IDLE);
}

// The crate beside the bar

TEST_F(StarBarTest, TheEarnedCrateLastsForTheDayOfTheEngineSaysSo) {
    OpenQuietHub();
    // Keeps the test engine from answering, so the only replies are the ones delivered below.
    engine.Swallow("GetStarStatus");
    // Drops messages sent while the hub was opening, so the count of one belongs to this request
    // alone.
    ClearSent();
    Bar().RequestStarStatus();
    ASSERT_EQ(Sent<ExternalInterface::GetStarStatus>().size(), 1u);
    // Answers the open request and is therefore believed. The second status finds no request open
    // and must not hide the crate.
    Deliver(ExternalInterface::StarStatus{3600, true});
    EXPECT_TRUE(IsCrateShown());

    Deliver(ExternalInterface::StarStatus{3600, false}); // nobody asked
    EXPECT_TRUE(IsCrateShown());

    // Moves the clock to the next day with no message from the engine, so the bar has to notice by
    // itself that the crate has run out.
    Time::SetWallClock(Time::UtcNow().addDays(1));
    Wait(0.2);
    EXPECT_FALSE(IsCrateShown());
}

// The modals that no screen opens

TEST_F(StarBarTest, TheOlderCrateBurstsByItselfAndBringsItsButtonInUnderEachReward) {
    OpenQuietHub();
    OpenModal<NeedsRewardModal>(Bundled("needs_hub_view", "NeedsRewardModal"), [](NeedsRewardModal* modal) {
        modal->Init({NeedsReward(NeedsRewardType::Sparks, "5", false),
                     NeedsReward(NeedsRewardType::Unlock, "RollCube", false)});
    });
    QStringList keys;
    // There is no opening tap, unlike in TapThroughCrate, because this crate bursts by itself. Two
    // rewards therefore take exactly two taps.
    for (int reward = 0; reward < 2; ++reward) {
        WaitUntil([] { return Screen::FindButton(kContinue) != nullptr; });
        // The key is compared and not the displayed text, so the check does not depend on the
        // language.
        keys << Named<TumboText>("reward_text")->Key();
        CheckedScreenshot("older-crate-reward" + QString::number(reward));
        Tap(kContinue);
    }
    // Looks at the current modal and not at Crate(), which finds only the 2018 type.
    WaitUntil([] { return Ui().CurrentModal() == nullptr; });
    EXPECT_THAT(keys, ElementsAre("needs.RewardsDialog.SparksEarned", "needs.RewardsDialog.TrickUnlocked"));
}

TEST_F(StarBarTest, TheShippedPlayTokenPopUpOpensAndCloses) {
    OpenQuietHub();
    OpenModal(Bundled("needs_hub_view", "PlayTokenRewardModal"));
    Wait(0.5);
    CheckedScreenshot("play-token");
    Tap("play_token_reward_continue_button");
    Settle();
    EXPECT_EQ(Ui().CurrentModal(), nullptr);
}

// The play-token pop-up

TEST_F(StarBarTest, ThePlayTokenPopUpBurstsAgainUntilThePlayerGoesOn) {
    const QString effect = TemplateFrom("Item { objectName: 'token_effect' }").File().toString();
    const QString again = TemplateFrom("Item { objectName: 'token_effect_again' }").File().toString();
    OpenModal(TemplateFrom("import Tumbo.Hub; PlayTokenRewardModal { lumEventDialogName: 'play_token'; continueButton: "
                           "button; playTokenEffectAnchor: anchor; "
                           "playTokenAwardedEffectPrefab: '" +
                           effect + "'; playTokenAwardedEffectNoIconPrefab: '" + again +
                           "'; burstEffectLoopTime: 3; Item { id: anchor; objectName: 'token_anchor' } "
                           "PrimaryButton { id: button; text: 'Go on' } }"));
    const auto placed = [] {
        // The suffix added to copies of a prefab is removed, so that the names match those in the
        // templates.
        QStringList names;
        for (QQuickItem* item : Named<QQuickItem>("token_anchor")->childItems())
            names << item->objectName().remove("(Clone)");
        return names;
    };
    EXPECT_EQ(placed(), QStringList{"token_effect"});
    // With a loop time of 3 seconds, the bursts repeat at about 3 and 6 seconds and the next would
    // come at 9. Waiting 6.5 seconds gives the first effect plus two repeats, with earlier ones
    // still in place.
    Wait(6.5);
    EXPECT_EQ(placed(), (QStringList{"token_effect", "token_effect_again", "token_effect_again"}));

    Tap("play_token_reward_continue_button");
    Settle();
    EXPECT_EQ(Ui().CurrentModal(), nullptr);
}

} // namespace
} // namespace Quor::Tumbo::Testing
