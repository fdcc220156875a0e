/*
 * Starts the TumboSays game from its card in the hub and checks that quitting, closing at once or
 * leaving the app ends it cleanly. The fixture installs the app's own runner and screen opener,
 * drags the carousel to the card and reads the running game from the hub. Bundle reference counts,
 * pause messages, log entries and the saved play count then show whether something was released or
 * counted twice, or not at all. Two further tests cover the challenge list and the goal conditions
 * that read a running game.
 */
#include "data/challenges/ChallengeDataList.h"
#include "data/challenges/ChallengePrefabData.h"
#include "data/metadata/GameMetadata.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/assets/AssetBundleManager.h"
#include "games/framework/ChallengeRunner.h"
#include "games/framework/GameConditions.h"
#include "games/screen/SharedMinigameScreen.h"
#include "games/screen/SharedMinigameView.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/commands/NeedsCommands.h"
#include "platform/core/Runtime.h"
#include "platform/scene/FrameLoop.h"
#include "support/hub/HubTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

/// A challenge played from its card in the hub, with the app's own runner and screen.
class ChallengeLife : public HubTest {
protected:
    // The services are installed after the base set-up, so that the real runner and screen opener
    // are the ones in place when the hub opens.
    void SetUpUi(const QString& locale) override {
        HubTest::SetUpUi(locale);
        Runtime::Install<IChallengeRunner>(std::make_shared<ChallengeRunner>());
        Runtime::Install<IGameScreenOpener>(std::make_shared<SharedMinigameScreenOpener>());
    }

    /// Until the game exists, and with its screen until that is open too.
    void StartSayText(bool withScreen = true) {
        OpenHub();
        TapSayTextCard();
        const auto started = [=] {
            // The game exists before its view does. Without the screen the wait ends during the
            // get-in, which lets a test interrupt the game there.
            return Game() && (!withScreen || qobject_cast<SharedMinigameView*>(Ui().CurrentView()));
        };
        if (!WaitUntil(started, 20))
            throw std::runtime_error("The activity did not open.");
    }

    /// Its card is at the end of the carousel.
    void TapSayTextCard() {
        const QString card = "large_start_activity_buttonunlockable.TumboSays.Title";
        // WhyUntappable() is empty once the card can be tapped, so the loop drags only as far as
        // needed, and four times at most.
        for (int drags = 0; drags < 4 && !Screen::WhyUntappable(card).isEmpty(); ++drags) {
            Drag(QPointF(1100, 700), QPointF(800, 700));
            // Lets the carousel come to rest, so that the next check and the tap do not meet a
            // moving card.
            Wait(1.5);
        }
        Tap(card);
    }

    static GameBase* Game() {
        const NeedsHub_2018* hub = NeedsHub_2018::Instance();
        // Null both without a hub and without a game, so a test can use it to wait for the start
        // as well as to check the end.
        return hub ? hub->GetChallengeInstance() : nullptr;
    }

    static int Played() {
        // A game that was never played has no entry and counts as 0.
        return DataPersistenceManager::Instance().Profile().TotalGamesPlayed.value("TumboSaysGame", 0);
    }

    static int GameBundleReferences() {
        return AssetBundleManager::Instance()->ReferenceCount("minigame_data_prefabs");
    }
};

TEST_F(ChallengeLife, TheShippedListNamesEachGameInItsPlaceAndThoseOfThisBuildWithTheirTemplates) {
    const auto list = Bundled<std::shared_ptr<ChallengeDataList>>(kGameMetadataBundle, "ChallengeList");
    ASSERT_TRUE(list);
    QStringList ids, playable;
    for (const ChallengeDataPtr& challenge : list->ChallengeData) {
        ids << challenge->ChallengeID();
        // A challenge counts as playable only if it has prefab data and that data lies in the
        // games' bundle. Both lists are compared in order, so moving an entry fails the test too.
        if (challenge->HasPrefabData() && challenge->PrefabDataAssetBundle() == "minigame_data_prefabs")
            playable << challenge->ChallengeID();
    }
    EXPECT_THAT(playable,
                ::testing::ElementsAre("QuickTapGame", "KeepawayGame", "MemoryMatchGame", "DroneModeGame",
                                       "FaceEnrollmentTest", "TumboPerforms", "TumboSaysGame", "BlockyardGame"));
    EXPECT_THAT(ids, ::testing::ElementsAre("QuickTapGame", "KeepawayGame", "MemoryMatchGame", "DroneModeGame",
                                            "FaceEnrollmentTest", "TumboPerforms", "TumboSaysGame", "BlockyardGame"));
    const auto prefab =
        Bundled<std::shared_ptr<ChallengePrefabData>>("minigame_data_prefabs", "TumboSaysGamePrefabData");
    ASSERT_TRUE(prefab);
    // The prefab data refers to a template in this bundle, so the bundle is loaded before the
    // template is asked for. The step lets the asynchronous load finish.
    AssetBundleManager::Instance()->LoadAssetBundleAsync("minigame_data_prefabs", {});
    Step();
    EXPECT_TRUE(prefab->ChallengePrefab());
}

TEST_F(ChallengeLife, QuittingBringsTheHubBackWithTheBundleUnloadedAndOnePlayCounted) {
    StartSayText();
    // The running game holds the only reference, so a single release on quitting has to bring the
    // count to 0.
    EXPECT_EQ(GameBundleReferences(), 1);
    EXPECT_EQ(Sent<SetNeedsPauseState>().back().pause(), true);
    // The screen can be open before the game has started. Waiting for this entry makes sure that a
    // game under way is quit, which counts as a play.
    ASSERT_TRUE(WaitUntil([this] { return log.Count("game.start") == 1; }, 20));
    Wait(1);
    CheckedScreenshot("challenge-running");

    Tap("open_quit_game_confirm_view_button"); // with nothing typed, nothing asks
    WaitForHubScreen();
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(GameBundleReferences(), 0);
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(Sent<SetNeedsPauseState>().back().pause(), false);
    EXPECT_THAT(engine.HeldLocks(), ::testing::Not(::testing::Contains("app_minigame")));
}

TEST_F(ChallengeLife, TheHubsPagesHoldTheirBundleOnceHoweverOftenTheyOpenAndLetGoOfItForAGame) {
    const auto pageReferences = [] { return AssetBundleManager::Instance()->ReferenceCount("sparks_view"); };
    OpenHub();
    for (int visit = 0; visit < 3; ++visit) {
        Tap("open_games_button");
        Settle();
        // The count stays at 1 on each of the three visits. A page that took a new reference every
        // time would reach 3.
        EXPECT_EQ(pageReferences(), 1);
        Tap("back_button");
        WaitForHubScreen();
    }
    TapSayTextCard();
    ASSERT_TRUE(WaitUntil([this] { return log.Count("game.start") == 1; }, 20));
    EXPECT_EQ(pageReferences(), 0);
    Tap("open_quit_game_confirm_view_button");
    WaitForHubScreen();
    // Returning to the hub does not take the bundle again; only opening one of the pages does.
    EXPECT_EQ(pageReferences(), 0);
}

TEST_F(ChallengeLife, ClosingAtOnceDuringTheCloseAnimationStillUnloadsOnceAndCountsOnce) {
    StartSayText();
    ASSERT_TRUE(WaitUntil([this] { return log.Count("game.start") == 1; }, 20));
    // A guarded pointer, because the view may be destroyed while the wait below still looks at it.
    // It then turns null and the wait goes on without touching it.
    QPointer<SharedMinigameView> view = qobject_cast<SharedMinigameView*>(Ui().CurrentView());
    Tap("open_quit_game_confirm_view_button"); // with nothing typed, nothing asks
    ASSERT_TRUE(WaitUntil([&] { return view && view->CurrentDialogState() == DialogState::IsClosing; }));
    // Returns true because the game still exists during the close animation and there is something
    // left to close.
    EXPECT_TRUE(NeedsHub_2018::Instance()->CloseChallengeImmediately());
    NeedsHub_2018::Instance()->StartLoadNeedsHubView(true, NeedId::Count);
    WaitForHubScreen();
    // Gives the interrupted close animation time to report its end, which must not unload the
    // bundle or count the play again.
    Wait(2);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(GameBundleReferences(), 0);
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(log.Count("game.end"), 1);
}

TEST_F(ChallengeLife, ClosingAtOnceDuringTheGetInUnloadsOnceAndReleasesTheNeeds) {
    StartSayText(false);
    ASSERT_EQ(log.Count("game.start"), 0) << "the robot is still getting ready";
    EXPECT_TRUE(NeedsHub_2018::Instance()->CloseChallengeImmediately());
    // The first call has already removed the game, so the second finds nothing to close and says
    // so.
    EXPECT_FALSE(NeedsHub_2018::Instance()->CloseChallengeImmediately());
    // Long enough for a late answer from the get-in to arrive. It must not start a game that is
    // already closed.
    Wait(3);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(GameBundleReferences(), 0);
    EXPECT_EQ(log.Count("game.start"), 0);
    EXPECT_EQ(Sent<SetNeedsPauseState>().back().pause(), false);
}

TEST_F(ChallengeLife, GameConditionsReadTheRunningGameAndFailWithoutOne) {
    using Compare = GoalCondition::ComparisonType;
    ChallengeGameEvent event;
    // An accuracy of 0.75 lies above the target of 0.5 set below, so that condition depends only
    // on whether a game is running.
    event.GameSpecificValues =
        std::make_shared<const std::map<QString, float>>(std::map<QString, float>{{"PlayerAccuracy", 0.75f}});
    ChallengeAccuracyCondition accurate;
    accurate.TargetAcc = 0.5f;
    NumberOfPlayersCondition twoPlay;
    twoPlay.NumPlayers = 2;
    twoPlay.compareType = Compare::EQUAL;
    ChallengeRoundsWonCondition noRoundYet;
    noRoundYet.IsPlayer = true;
    noRoundYet.RoundsWon = 1;
    // With LessThan set, the condition is met while the player has won fewer than one round, which
    // holds right after the start.
    noRoundYet.LessThan = true;
    ChallengeTimePlayedCondition aWhile;
    aWhile.TargetTime = 1;
    ChallengeTotalScoreCondition noPoints;
    noPoints.compareType = Compare::EQUAL;
    const std::vector<const GoalCondition*> all{&accurate, &twoPlay, &noRoundYet, &aWhile, &noPoints};

    OpenHub();
    // The event is complete and already carries the accuracy, so all of these fail only because no
    // game is running.
    for (const GoalCondition* condition : all)
        EXPECT_FALSE(condition->ConditionMet(&event));
    TapSayTextCard();
    ASSERT_TRUE(WaitUntil([this] { return log.Count("game.start") == 1; }, 20));
    // Passes the target of 1 s for the time played, with some margin.
    Wait(2);
    for (const GoalCondition* condition : all)
        EXPECT_TRUE(condition->ConditionMet(&event));
    EXPECT_FALSE(twoPlay.ConditionMet(nullptr)) << "a condition on a challenge needs a challenge event";
}

TEST_F(ChallengeLife, GoingToTheBackgroundClosesItAndTheHubComesBackOnReturn) {
    StartSayText();
    ASSERT_TRUE(WaitUntil([this] { return log.Count("game.start") == 1; }, 20));
    // The pause alone has to end the game, since nothing is tapped in this test.
    FrameLoop::SetPaused(true);
    Wait(1);
    FrameLoop::SetPaused(false);
    // The first frame after the return, from which the hub comes back without the test asking for
    // it.
    Step();
    WaitForHubScreen();
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(GameBundleReferences(), 0);
    EXPECT_EQ(Sent<SetNeedsPauseState>().back().pause(), false);
}

} // namespace
} // namespace Quor::Tumbo::Testing
