/*
 * Checks the tricks and games pages, from the order of their cards to the paying, running and
 * ending of a trick. The usual path is to open the hub, set the sparks and unlocks, open a page,
 * and tap a cell to reach its details. Sparks live in the saved profile, where the tests set and
 * read them directly, while unlocks and the outcome of a trick come back from the engine and have
 * to be waited for. Several tests watch the spark count to see that a payment is taken once, and
 * given back only when it should be.
 */
#include "data/challenges/ChallengeDataList.h"
#include "data/inventory/Inventory.h"
#include "data/links/PendingLinks.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/UnlockablesManager.h"
#include "engine/localization/Localization.h"
#include "hub/sparks/cells/GameCell.h"
#include "hub/sparks/cells/SparkCell.h"
#include "hub/sparks/cells/SparkCellAsset.h"
#include "hub/sparks/detail/SparksDetailModal.h"
#include "hub/sparks/games/GamesCard_2018.h"
#include "hub/sparks/games/GamesView.h"
#include "hub/sparks/games/SparksView.h"
#include "hub/sparks/songs/SongListModal.h"
#include "hub/sparks/tricks/SparksListModal.h"
#include "hub/sparks/tricks/TrickUnlockLevels.h"
#include "hub/sparks/tricks/TricksView.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/BehaviorReports.h"
#include "robot/IRobot.h"
#include "support/games/TestChallenges.h"
#include "support/hub/HubTest.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/pause/PauseManager.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;

class Sparks : public HubTest {
protected:
    static Inventory& Items() { return DataPersistenceManager::Instance().Profile().Inventory; }
    static int SparkCount() { return Items().GetItemAmount("spark"); }

    // Writes to the profile without any trick or payment, then gives the screen a moment to follow
    // the new count.
    void SetSparks(int count) {
        Items().SetItemAmount("spark", count);
        Wait(0.2);
    }

    // Returns once the unlock has come back from the engine. A page opened sooner could still show
    // the trick as locked.
    void Unlock(UnlockId id) {
        CurrentRobot()->RequestSetUnlock(id, true);
        ASSERT_TRUE(WaitUntil([&] { return UnlockablesManager::Instance()->IsUnlocked(id); }));
    }

    template <class View>
    View* OpenPage(const char* button) {
        Tap(button);
        // Throws instead of asserting, since GoogleTest's fatal assertions work only in functions
        // that return void. The page must be of the right type and its opening animation over, or
        // the next tap could miss.
        if (!WaitUntil([] { return qobject_cast<View*>(Ui().CurrentView()) && !Ui().CurrentView()->IsAnimating(); }))
            throw std::runtime_error("The page did not open.");
        Wait(0.3);
        return qobject_cast<View*>(Ui().CurrentView());
    }

    // Gives null if the tap brought up another kind of modal or none, so a caller that uses the
    // result checks it first.
    SparksDetailModal* OpenDetails(const QString& button) {
        Tap(button);
        Settle();
        return qobject_cast<SparksDetailModal*>(Ui().CurrentModal());
    }

    static int Stat(SparkableThings thing, TrickStatType type) {
        return DataPersistenceManager::Instance().Profile().TrickStatistics.GetSparkableThingStat(thing).Count(type);
    }
};

TEST_F(Sparks, AFailedTrickGivesItsSparksBackOnceAndASuccessOpensTheHubScreen) {
    OpenHub();
    SetSparks(10);
    Unlock(UnlockId::FistBump);
    OpenPage<TricksView>("open_tricks_button");
    SparksDetailModal* modal = OpenDetails("spark_cell_FistBump");
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->GetSparkState(), SparksDetailModal::SparkState::Affordable);

    // Makes the first run fail. The second press further down is no longer affected and runs to
    // its end.
    engine.Fail("BehaviorManagerMessage");
    Tap("spark_specific_trick_button");
    // The price of 6 is taken at the press, before the outcome is known: 10 - 6 = 4.
    EXPECT_EQ(SparkCount(), 4);
    EXPECT_EQ(modal->GetSparkState(), SparksDetailModal::SparkState::Sparked);
    ASSERT_TRUE(WaitUntil([] { return SparkCount() == 10; }, 20));
    // A failure leaves the details open, so that the child can try again from the same modal.
    EXPECT_EQ(Ui().CurrentModal(), modal);
    EXPECT_EQ(Stat(SparkableThings::FistBump, TrickStatType::CANCELED), 1);

    Deliver(HardSparkEndedByEngine(false)); // no payment is left to give back
    Wait(0.5);
    EXPECT_EQ(SparkCount(), 10);

    Tap("spark_specific_trick_button");
    EXPECT_EQ(SparkCount(), 4);
    // The robot holds up its lift until the child bumps it.
    ASSERT_TRUE(WaitUntil([this] { return engine.ReadWorld().awaitedGesture == Standin::Gesture::FistBump; }, 10));
    engine.MakeGesture(Standin::Gesture::FistBump);
    ASSERT_TRUE(WaitUntil([] { return HubScreen() != nullptr; }, 20));
    // A success keeps the payment, so the count stays at 4 with nothing given back.
    EXPECT_EQ(SparkCount(), 4);
    EXPECT_EQ(Stat(SparkableThings::FistBump, TrickStatType::COMPLETED), 1);
    // Two runs were paid for, but the session counts only the one that succeeded.
    EXPECT_EQ(DataPersistenceManager::Instance().CurrentSession().SparkCount.value(UnlockId::FistBump), 1);
}

TEST_F(Sparks, APressThatCannotPayOrHasNoRunnerStartsNothing) {
    OpenHub();
    SetSparks(10);
    OpenPage<TricksView>("open_tricks_button");
    SparksDetailModal* modal = OpenDetails("spark_cell_RollCube");
    ASSERT_NE(modal, nullptr);
    ClearSent();
    SetSparks(1); // as if it had fallen while the robot put a cube down
    // Calls the handler itself, so that its own check of the sparks is tested and not just the
    // state of the button.
    modal->OnSparkButtonPressed();
    EXPECT_EQ(SparkCount(), 1);
    EXPECT_TRUE(Sent<BehaviorManagerMessage>().empty());
    EXPECT_EQ(modal->GetSparkState(), SparksDetailModal::SparkState::TooFewSparks);
    modal->CloseDialogImmediately();

    // Works on a copy, since the info that the manager hands out is shared and a change to it
    // would reach every other user of the trick.
    auto scripted =
        std::make_shared<UnlockableInfo>(*UnlockablesManager::Instance()->GetUnlockableInfo(UnlockId::RollCube));
    scripted->AppSparkableData = JsonValue::Parse(R"({"$type": "GuessTheNumberScriptData"})");
    SetSparks(10);
    auto* detail = OpenModal<SparksDetailModal>(Bundled("sparks_view", "SparksDetailModal"), [&](SparksDetailModal* m) {
        m->InitializeSparksDetailModal(scripted, false);
    });
    log.ExpectError("No runner for the trick RollCube");
    detail->OnSparkButtonPressed();
    // The runner is looked for before anything is paid, so a trick without one costs nothing.
    EXPECT_EQ(SparkCount(), 10);
}

TEST_F(Sparks, TheTricksComeInTheOrderOfTheirLevelsWithTheSeparatorAndTheBadge) {
    OpenHub();
    Unlock(UnlockId::PickupCube);
    Unlock(UnlockId::FistBump);
    TricksView* view = OpenPage<TricksView>("open_tricks_button");
    QStringList names;
    for (const SparkCell* cell : view->Cells())
        names << cell->UnlockInfo()->LumName();
    // The four known tricks come first, with the singing at their head, and the locked ones
    // follow. RollCube is among the known without being unlocked here, as the robot has it from
    // the start.
    EXPECT_EQ(names.mid(0, 6).join(' '), "TumboSings PickupCube RollCube FistBump StackTwoCubes PopAWheelieAction");
    // The singing has been moved to the front and not copied there, so it must not turn up a
    // second time.
    EXPECT_FALSE(names.mid(1).contains("TumboSings"));

    const auto* separator = view->property("separatorTransform").value<QQuickItem*>();
    EXPECT_TRUE(separator->isVisible());
    // The separator stands right behind the card at index 3, which is the last of the known
    // tricks.
    EXPECT_EQ(SiblingIndex(separator), SiblingIndex(view->Cells()[3]->Asset()) + 1);
    const auto badge = [&](int index) {
        return view->Cells()[index]->Asset()->LockedComingSoonTextOptional->isVisible();
    };
    // Only the first locked card, at index 4, carries the badge; the next one has none.
    EXPECT_TRUE(badge(4));
    EXPECT_FALSE(badge(5));
}

// The rest come one a frame after it: the page opens in the time of the few that it shows.
TEST_F(Sparks, TheTricksPageOpensWithTheCardsOfItsFirstScreen) {
    OpenHub();
    const UnlockablesManager* unlocks = UnlockablesManager::Instance();
    const std::size_t all = unlocks->GetUnlocked(UnlockableType::Action).size() +
                            unlocks->GetAvailableAndLocked(UnlockableType::Action).size();
    Tap("open_tricks_button");
    // Waits only until the page exists and not for its animation, because more cards would have
    // come by then.
    ASSERT_TRUE(WaitUntil([] { return qobject_cast<TricksView*>(Ui().CurrentView()); }));
    const auto* view = qobject_cast<TricksView*>(Ui().CurrentView());
    const std::size_t atOnce = view->Cells().size();
    EXPECT_LT(atOnce, all);
    // One frame lets the layout place the cards before their positions are read.
    Step();
    const QQuickItem* last = view->Cells()[atOnce - 1]->Asset();
    // The right edge of the last early card lies at or past that of the page, so the first screen
    // has no gap while the others are still to come.
    EXPECT_GE(last->mapToItem(view, QPointF(last->width(), 0)).x(), view->width());
    // At one card a frame, this many frames bring in all that were missing.
    Step(int(all - atOnce));
    EXPECT_EQ(view->Cells().size(), all);
}

TEST_F(Sparks, TheLevelFileIsReadPastItsHeaderAndAFaultyOneGivesNoLevels) {
    // Five header lines that end in different ways. The \r\n after the 2 must count as one line
    // end: counted as two, it would leave the line with the 5 in front of the JSON.
    const QByteArray header = "1\n2\r\n3\r4\n5\n";
    const auto levels = TrickUnlockLevels::Parse(header + R"({"unlockLevels": [{"rewards": [
        {"rewardType": "Sparks", "data": "5"}, {"rewardType": "Unlock", "data": "FistBump"}]}]})");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].rewards[1].data, "FistBump");

    log.ExpectError("TricksView.LoadNeedsLevelConfig");
    // This text ends within its header, and the next has a whole header but a broken body. Both
    // give an empty list.
    EXPECT_TRUE(TrickUnlockLevels::Parse("1\n2\n3\n4\n5").empty());
    EXPECT_TRUE(TrickUnlockLevels::Parse(header + "{ not json").empty());
}

TEST_F(Sparks, TheTutorialsPageHoldsBackTheTricksThatTheRobotKnowsUnderTheirOwnNames) {
    // Puts the tutorial back to its first stage before the hub opens, since the hub decides on
    // opening where to lead.
    DataPersistenceManager::Instance().Profile().OnboardingStages[OnboardingPhases::Trick_2018] = 0;
    OpenHub(); // which the tutorial leaves for its tricks page
    ASSERT_TRUE(WaitUntil([] { return qobject_cast<TricksView*>(Ui().CurrentView()); }));
    auto* view = qobject_cast<TricksView*>(Ui().CurrentView());
    ASSERT_TRUE(OnboardingProgress::Instance().IsOnboardingRequired(OnboardingPhases::Trick_2018));
    int known = 0;
    for (const SparkCell* cell : view->Cells()) {
        const UnlockableInfo& info = *cell->UnlockInfo();
        const bool isKnown = UnlockablesManager::Instance()->IsUnlocked(info.Id.Value());
        known += isKnown;
        EXPECT_EQ(cell->Asset()->TrickTitleText->Key(), isKnown ? info.TitleKey : "unlockable.ComingSoon.Title")
            << info.LumName().toStdString();
    }
    // Without a known trick the loop would have checked only the titles of locked ones.
    EXPECT_GE(known, 1) << "rolling a cube, the tutorial's trick, is known from the start";
}

TEST_F(Sparks, ALockedTrickOnlySaysThatItIsComing) {
    OpenHub();
    TricksView* view = OpenPage<TricksView>("open_tricks_button");
    // Locked tricks stand at the end of the row, so the cell has to be scrolled into sight before
    // the tap.
    view->OnboardingScrollRect()->SetHorizontalNormalizedPosition(1);
    Wait(0.3);
    Tap("spark_cell_coming_soon_FireTruckAlarm");
    Settle();
    EXPECT_EQ(TopModalName(), "toast_modal");
    EXPECT_TRUE(Screen::Shows("#unlockable.ComingSoon.Description"));
    EXPECT_EQ(view->Cells().back()->Asset()->TrickTitleText->Key(), "unlockable.ComingSoon.Title");
    // Long enough for the toast to go away with nobody closing it.
    Wait(6);
    EXPECT_EQ(TopModalName(), "");
}

TEST_F(Sparks, ATrickThatTheRobotStartsOpensItsDetailsUnpaid) {
    OpenHub();
    SetSparks(10);
    ClearSent();
    // The trick starts on the robot's side and no button is pressed, so the 10 sparks must be
    // untouched both while it runs and after it has ended.
    CurrentRobot()->DoRandomSpark();
    ASSERT_TRUE(WaitUntil([] { return qobject_cast<SparksDetailModal*>(Ui().CurrentModal()); }));
    Settle();
    EXPECT_EQ(SparkCount(), 10);
    EXPECT_FALSE(Sent<RequestPyramidPreReqState>().empty());
    EXPECT_TRUE(Screen::Shows("#sparks.Sparked"));
    // The details close by themselves once the trick is over.
    ASSERT_TRUE(WaitUntil([] { return !Ui().AreAnyModalsOpen(); }, 20));
    EXPECT_EQ(SparkCount(), 10);
}

TEST_F(Sparks, TheGamesPageLocksItsCardsUntilAGameHasBeenPlayedAndFollowsAModalLink) {
    InstallTestChallenges();
    OpenHub();
    GamesView* view = OpenPage<GamesView>("open_games_button");
    EXPECT_EQ(view->Cards().size(), 2u);
    EXPECT_EQ(view->Cards()[0]->BannerState(), GamesCard_2018::BANNER_STATE::PLAY_NOW);
    Tap("locked_minigames");
    Wait(0.5);
    EXPECT_TRUE(Screen::Shows("#sparksView.miniGames.lockedText"));

    Restart();
    // The restart begins with fresh data, so the challenges are installed again, and the count and
    // the link are set before the hub loads and acts on them.
    InstallTestChallenges();
    DataPersistenceManager::Instance().Profile().TotalGamesPlayed["QuickTap"] = 1;
    PendingLinks::Instance().SetDeepLink("GamesModal_Keepaway");
    LoadHub();
    ASSERT_TRUE(WaitUntil([] { return qobject_cast<SparksDetailModal*>(Ui().CurrentModal()); }));
    auto* games = qobject_cast<GamesView*>(Ui().CurrentView());
    ASSERT_NE(games, nullptr);
    QStringList types;
    for (const GamesCard_2018* card : games->Cards())
        types << (card->PlayCardType().isEmpty() ? card->ChallengeId() : card->PlayCardType());
    EXPECT_EQ(types.join(' '), "QuickTap Keepaway spark_a_game spark_a_trick more_games");
    EXPECT_TRUE(Screen::Shows("#unlockable.Blockyard.Title")) << "the card to the block activity names it";
    EXPECT_EQ(games->Cards()[0]->BannerState(), GamesCard_2018::BANNER_STATE::NONE);
    // A link is used up once it has been followed, or it would open the same details again at the
    // next visit.
    EXPECT_FALSE(PendingLinks::Instance().HasDeepLink());
}

TEST_F(Sparks, TheSongListPutsTheKnownSongsFirstAndASleepWithoutASongResumesNothing) {
    OpenHub();
    SetSparks(10);
    OpenPage<TricksView>("open_tricks_button");
    OpenDetails("spark_cell_TumboSings");
    Tap("song_list_modal_opened");
    Settle();
    Wait(0.5);
    EXPECT_EQ(TopModalName(), "song_list_modal");
    EXPECT_TRUE(Screen::Shows("#unlockable.TumboSings.SongLocked"));
    Ui().CurrentModal()->HandleUserClose();
    Settle();

    // Ends a sleep that interrupted no song. The drive off the charger that follows is where an
    // interrupted one would start again.
    PauseManager::Instance()->OnTumboSleepCancelled();
    ClearSent();
    Deliver(BehaviorTransition(BehaviorID::DriveOffCharger, BehaviorID::Wait, BehaviorClass::DriveOffCharger,
                               ExecutableBehaviorType::Count, BehaviorClass::Wait, ExecutableBehaviorType::Count, ""));
    Wait(1);
    EXPECT_TRUE(Sent<BehaviorManagerMessage>().empty()) << "nothing was singing, so nothing starts";

    Tap("spark_specific_trick_button");
    // The singing costs 3, so 10 sparks become 7.
    EXPECT_EQ(SparkCount(), 7);
    ASSERT_TRUE(WaitUntil([] { return Screen::Shows("#unlockable.TumboSings.ButtonPromptTitle.InProgress"); }));
    // A song cut short says no more that it plays.
    Deliver(BehaviorTransition(BehaviorID::Singing_Camptown, BehaviorID::Wait, BehaviorClass::Singing,
                               ExecutableBehaviorType::Count, BehaviorClass::Wait, ExecutableBehaviorType::Count, ""));
    Wait(0.1);
    EXPECT_FALSE(Screen::Shows("#unlockable.TumboSings.ButtonPromptTitle.InProgress"));
    ASSERT_TRUE(WaitUntil([] { return HubScreen() != nullptr; }, 20)) << "the song is over";
    // A song that was cut short still counts as sung, and its price is not given back.
    EXPECT_EQ(SparkCount(), 7);
}

TEST_F(Sparks, TheSongListShowsTheSongsThatTheRobotKnowsAndNoneThatACrateIsStillToBring) {
    OpenHub();
    OpenPage<TricksView>("open_tricks_button");
    OpenDetails("spark_cell_TumboSings");
    // Opens the list anew each time, so a song unlocked in between can show up, and closes it
    // again to leave the details on top for the next call.
    const auto listShows = [this](const char* song) {
        Tap("song_list_modal_opened");
        Settle();
        Wait(0.5);
        const bool shows = Screen::Shows(Localization::Get(song));
        Ui().CurrentModal()->HandleUserClose();
        Settle();
        return shows;
    };
    EXPECT_TRUE(listShows("song.Camptown.Title")) << "the song that every robot knows";
    EXPECT_FALSE(listShows("song.ItsyBitsySpider.Title"));
    Unlock(UnlockId::Singing_ItsyBitsySpider);
    EXPECT_TRUE(listShows("song.ItsyBitsySpider.Title"));

    // A tap on a song says what it is.
    Tap("song_list_modal_opened");
    Settle();
    Wait(0.5);
    const auto cells = FindAllInChildren<TumboSingsSongListCell>(Ui().CurrentModal());
    // Guards the front cell and the search for a locked one below, both of which need cells to
    // work on.
    ASSERT_GT(cells.size(), 2u);
    const auto* hint = Ui().CurrentModal()->property("hintLabel").value<TumboText*>();
    const TumboSingsSongListCell* known = cells.front();
    // Known songs come first, so the front cell is a known one, while the first locked cell has to
    // be searched for.
    const TumboSingsSongListCell* locked = *std::ranges::find_if(cells, &TumboSingsSongListCell::IsLocked);
    for (const auto& [cell, key] : {std::pair{known, "unlockable.TumboSings.SongList.Known"},
                                    {locked, "unlockable.TumboSings.SongList.Locked"}}) {
        Tap(cell);
        Wait(0.2);
        EXPECT_EQ(hint->Key(), key);
    }
    Tap(known);
    Wait(0.2);
    // The hint for a known song also names it, beyond the text that goes with its key.
    EXPECT_TRUE(hint->DisplayText().contains(Localization::Get("song.Camptown.Title")));
    CheckedScreenshot("song-list-known");
}

TEST_F(Sparks, AGameCellColoursItsPriceByWhatThePlayerHasAndOpensTheGamesDetails) {
    InstallTestChallenges();
    OpenHub();
    SetSparks(9); // the quick-tap game costs 10
    auto* cell = Open<GameCell>(Bundled("sparks_view", "GameCell"));
    cell->Initialize({ChallengeDataList::Instance()->ChallengeData.front(), true}, "test_view");
    const auto* cost = cell->property("sparkCountText").value<TumboText*>();
    const SparkCostTint tint = UIColorPalette::GeneralSparkTintColor();
    EXPECT_EQ(cost->GetColor(), tint.CannotAffordColor);
    SetSparks(10);
    // Having exactly the price is enough, and the colour follows the new count without the cell
    // being set up again.
    EXPECT_EQ(cost->GetColor(), tint.CanAffordColor);

    Tap("QuickTap");
    Settle();
    EXPECT_TRUE(Screen::Shows("#sparks.SparkTumbo"));
}

TEST_F(Sparks, TheUpgradePopUpsFollowTheEngine) {
    OpenHub();
    Deliver(PyramidPreReqState(false));
    Step(2);
    EXPECT_EQ(TopModalName(), "pyramid_cube_upright_modal");
    Deliver(PyramidPreReqState(true));
    Settle();
    EXPECT_EQ(TopModalName(), "");

    for (int cube = 1; cube <= 3; ++cube)
        engine.TurnCube(cube, UpAxis::ZNegative);
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "guard_dog_modal"; }, 10));
    // Turning one of the three cubes upright is enough to end the guarding and close its pop-up.
    engine.TurnCube(2, UpAxis::ZPositive);
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == ""; }, 10));

    // With free play stopped, the start message that follows must open nothing.
    NeedsHub_2018::Instance()->StopFreeplay();
    Deliver(GuardDogStart());
    Wait(1);
    EXPECT_EQ(TopModalName(), "") << "only while it plays freely";
}

TEST_F(Sparks, TheOlderPageShowsEveryCardAndItsListOfGamesAndTricks) {
    InstallTestChallenges();
    // One entry for each phase up to End, indexed by the phase. With one stage for the play
    // tutorial and 0 for the others, only that tutorial is left to do.
    QList<int> stages(int(OnboardingPhases::End) + 1, 0);
    stages[int(OnboardingPhases::PlayIntro)] = 1;
    OnboardingProgress::Instance().SetNumOnboardingStages(stages); // the play tutorial is yet to come
    Connect();
    Wait(1);
    // Declared before the page that shows its games, and used again at the end to compare the list
    // with it.
    ChallengeManager challenges(AssetBundleNames::minigame_data_prefabs);
    auto* view = OpenView<SparksView>(Bundled("sparks_view", "SparksView"),
                                      [&](SparksView* page) { page->InitializeSparkView(challenges.GetMinigames()); });
    ASSERT_TRUE(WaitUntil([&] { return view->Cards().size() == 4; }));
    EXPECT_TRUE(Screen::Shows("#sparksView.featuredGames.title"));
    EXPECT_TRUE(Screen::Shows("#sparksView.tricksAndGames.title"));
    EXPECT_FALSE(Screen::FindButton("back_button")) << "not during the tutorial";
    SetSparks(0);
    EXPECT_FALSE(Screen::FindButton("ask_for_trick")->Interactable()) << "it cannot be paid for";
    SetSparks(10);
    EXPECT_TRUE(Screen::FindButton("ask_for_trick")->Interactable());
    CheckedScreenshot("sparks-older-page");

    const auto openList = [&] {
        // The card that opens the list stands at the far end of the page, so it must be scrolled
        // into sight first.
        view->findChild<ScrollRect*>()->SetHorizontalNormalizedPosition(1);
        Wait(0.3);
        Tap("unlockable_tricks_and_games");
        Settle();
        return qobject_cast<SparksListModal*>(Ui().CurrentModal());
    };
    SparksListModal* list = openList();
    ASSERT_TRUE(list && !list->Cells().empty());
    EXPECT_EQ(list->Cells().front()->UnlockInfo()->Id.Value(), UnlockId::RollCube) << "the trick that it teaches";
    list->CloseDialogImmediately();
    Settle();

    // The phase has a single stage, number 0, so moving on to 1 completes the tutorial. The list
    // then starts with the singing and no longer with the trick being taught.
    OnboardingProgress::Instance().SetCurrStageInPhase(1, OnboardingPhases::PlayIntro);
    list = openList();
    ASSERT_TRUE(list && !list->Cells().empty());
    EXPECT_EQ(list->Cells().front()->UnlockInfo()->Id.Value(), UnlockId::TumboSings);
    for (const ChallengeManager::ChallengeStatePacket& game : challenges.GetMinigames())
        EXPECT_TRUE(Screen::FindButton(game.Data->ChallengeID())) << "a cell for each minigame";
    CheckedScreenshot("sparks-older-list");
    Tap("back_button");
    Settle();
    EXPECT_EQ(Ui().CurrentModal(), nullptr);
}

} // namespace
} // namespace Quor::Tumbo::Testing
