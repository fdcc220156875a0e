/*
 * Tests how challenges are listed, started, ended, refunded and asked for by the robot. One half
 * builds a ChallengeManager and drives it directly, mostly with a fake runner that only notes what
 * it is told to load. The other half delivers engine messages to the request manager, answers the
 * alert by tapping its buttons, and checks the confirmed ids, the logged outcomes and the messages
 * sent back. Between an action and its check the tests step frames or settle, since much of the
 * work is spread over them.
 */
#include "data/challenges/ChallengeDataList.h"
#include "data/challenges/ChallengePrefabData.h"
#include "data/events/GameEventManager.h"
#include "data/metadata/GameMetadata.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/UnlockablesManager.h"
#include "engine/assets/AssetBundleManager.h"
#include "games/challenges/ChallengeManager.h"
#include "games/framework/ChallengeRunner.h"
#include "games/requests/RequestGameListConfig.h"
#include "games/requests/RequestGameManager.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/reports/ActivityReports.h"
#include "support/games/TestChallenges.h"
#include "support/ui/UiTest.h"
#include "ui/alerts/AlertModalData.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;

class Challenges : public UiTest {
protected:
    // The unlocks, the runner and the confirmation handler are in place before the connection is
    // made. Two tests later replace the fake runner with the real one, and then its record is of
    // no use.
    void SetUp() override {
        UiTest::SetUp();
        Scene::Create<UnlockablesManager>();
        runner = &InstallTestChallenges();
        Requests().OnRequestGameConfirmed += {&owner, [this](const QString& id) { confirmed << id; }};
        Connect();
    }

    static RequestGameManager& Requests() { return RequestGameManager::Instance(); }

    // Three frames pass before the caller looks at the lists, which gives the change time to reach
    // them.
    void SetUnlocked(UnlockId id, bool isUnlocked) {
        UnlockablesManager::Instance()->TrySetUnlocked(id, isUnlocked);
        Step(3);
    }

    // Hands the request straight to the app, without the fake engine deciding whether the robot
    // may ask.
    void AskFor(UnlockId game) {
        Deliver(RequestGameStart(game));
        Settle();
    }

    // Joins the game and the first logged detail, as in "QuickTap success". Requests that log no
    // outcome leave no entry, so the list also shows what was not reported.
    QStringList Outcomes() const {
        QStringList outcomes;
        for (const LumEntry& entry : log.Named("robot.request_app"))
            outcomes << entry.value + ' ' + entry.keyValues.at(0).second;
        return outcomes;
    }

    FakeChallengeRunner* runner = nullptr;
    QStringList confirmed;
};

QStringList IdsOf(const ChallengeManager::Packets& packets) {
    QStringList ids;
    for (const auto& packet : packets)
        ids << packet.Data->ChallengeID() + (packet.IsChallengeUnlocked ? "" : " (locked)");
    return ids;
}

TEST_F(Challenges, AreListedInOrderAndFollowTheUnlocksUntilCleanedUp) {
    ChallengeManager manager(AssetBundleNames::minigame_data_prefabs);
    EXPECT_THAT(IdsOf(manager.GetActivities()), ElementsAre("FaceEnrollmentTest", "BlockyardGame", "DroneModeGame"));
    EXPECT_THAT(IdsOf(manager.GetMinigames()), ElementsAre("QuickTap", "Keepaway"));
    EXPECT_TRUE(manager.CanPlay(manager.GetRandomChallenge()));

    SetUnlocked(UnlockId::KeepawayGame, false);
    EXPECT_THAT(IdsOf(manager.GetMinigames()), ElementsAre("QuickTap", "Keepaway (locked)"));

    // After the cleanup the manager no longer follows the unlocks, so its packet still says locked
    // although the game has been unlocked again.
    manager.CleanUp();
    SetUnlocked(UnlockId::KeepawayGame, true);
    EXPECT_FALSE(manager.GetMinigames().back().IsChallengeUnlocked);
}

TEST_F(Challenges, OnlyAChosenOneLoadsAndItCompletesOnce) {
    ChallengeManager manager(AssetBundleNames::minigame_data_prefabs);
    int completions = 0;
    int starts = 0;
    manager.OnChallengeCompleted += {&owner, [&] { ++completions; }};
    GameEventManager::Instance().OnGameEvent += {&owner, [&] { ++starts; }};

    // Without a chosen challenge, or with an id that is not in the list, loading is refused with
    // an error, and there is nothing to close.
    log.ExpectError("CurrentChallengeNull");
    EXPECT_FALSE(manager.LoadChallenge());
    log.ExpectError("UnknownChallenge");
    manager.SetCurrentChallenge("NotInTheList", false);
    EXPECT_FALSE(manager.LoadChallenge());
    EXPECT_FALSE(manager.CloseChallengeImmediately());

    // The second argument says whether the robot asked for the game. Only then is there a request
    // configuration to read.
    manager.SetCurrentChallenge("QuickTap", false);
    EXPECT_EQ(manager.GetCurrentRequestGameConfig(), nullptr);
    // The challenge is chosen but not loaded, so ending it does not count as a completion.
    manager.EndCurrentChallenge(false);
    EXPECT_EQ(completions, 0);

    manager.SetCurrentChallenge("QuickTap", true);
    EXPECT_EQ(manager.GetCurrentRequestGameConfig()->RequestGameID.Value(), UnlockId::QuickTapGame);
    EXPECT_TRUE(manager.LoadChallenge());
    EXPECT_THAT(runner->loaded, ElementsAre("QuickTap"));
    EXPECT_EQ(starts, 1);
    manager.EndCurrentChallenge(true);
    // A second end of the same challenge must not raise the event again.
    manager.EndCurrentChallenge(true);
    EXPECT_EQ(completions, 1);
}

// The robot's connection is lost: a paid challenge that it cuts short gives back its price, once; one that has ended
// gives nothing.
TEST_F(Challenges, OneThatTheConnectionCutsShortGivesItsPriceBackOnceAndOneThatEndedNothing) {
    ChallengeManager manager(AssetBundleNames::minigame_data_prefabs);
    Inventory& inventory = DataPersistenceManager::Instance().Profile().Inventory;
    inventory.SetItemAmount("spark", 50);
    manager.SetCurrentChallenge("QuickTap", false);
    // Marking only notes that the price was paid; the test takes the 10 sparks itself. The refund
    // brings 40 back to 50, and clears the note, so the second call returns 0.
    manager.MarkCurrentChallengePaid();
    ASSERT_TRUE(inventory.RemoveItemAmount("spark", 10));
    ASSERT_TRUE(manager.LoadChallenge());
    EXPECT_EQ(manager.RefundChallengeCutShort(), 10);
    EXPECT_EQ(manager.RefundChallengeCutShort(), 0);
    EXPECT_EQ(inventory.GetItemAmount("spark"), 50);

    manager.SetCurrentChallenge("QuickTap", false);
    manager.MarkCurrentChallengePaid();
    // A regular end also clears the note. No sparks were taken in this round, so any refund would
    // show as more than 50.
    manager.EndCurrentChallenge(true);
    EXPECT_EQ(manager.RefundChallengeCutShort(), 0);
    EXPECT_EQ(inventory.GetItemAmount("spark"), 50);
}

TEST_F(Challenges, OneWithoutItsTemplateIsDroppedSoThatTheHubComesBack) {
    // The real runner replaces the fake one, because only it tries to fetch the game's template.
    Runtime::Install<IChallengeRunner>(std::make_shared<ChallengeRunner>());
    ChallengeManager manager(AssetBundleNames::minigame_data_prefabs);
    int closings = 0;
    manager.OnChallengeViewFinishedClosing += {&owner, [&] { ++closings; }};
    manager.SetCurrentChallenge("QuickTap", false);
    log.ExpectError("Couldn't load asset QuickTapPrefabData");
    log.ExpectError("No game for QuickTap");
    // True means only that loading has begun. The missing template comes to light in the following
    // frames, which then report the view as closed.
    EXPECT_TRUE(manager.LoadChallenge());
    Step(3);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(manager.IsChallengePlaying());
    EXPECT_FALSE(manager.CloseChallengeImmediately());
    log.ExpectError("CurrentChallengeNull");
    EXPECT_FALSE(manager.LoadChallenge()) << "the dropped challenge is no longer chosen";
}

TEST_F(Challenges, ClosingOneThatIsStillLoadingCountsAsClosingItAndNoGameComes) {
    Runtime::Install<IChallengeRunner>(std::make_shared<ChallengeRunner>());
    ChallengeManager manager(AssetBundleNames::minigame_data_prefabs);
    manager.SetCurrentChallenge("QuickTap", false);
    ASSERT_TRUE(manager.LoadChallenge());
    // No frame has passed, so there is no game object yet, but the caller is still told that
    // something was closed.
    EXPECT_TRUE(manager.CloseChallengeImmediately()) << "the hub must bring its screens back";
    // Loading fails within three frames in the test above, so ten are ample for a late game to
    // appear if closing did not stop it.
    Step(10);
    EXPECT_FALSE(manager.IsChallengePlaying());
    EXPECT_FALSE(manager.ChallengeInstance());
}

TEST_F(Challenges, YesHandsTheRequestedGameOnAndReportsTheAnswerTime) {
    AskFor(UnlockId::QuickTapGame);
    EXPECT_TRUE(Screen::Shows("#requestGame.description"));
    Wait(2);
    Tap("yes_play_game_button");
    Settle();

    EXPECT_THAT(confirmed, ElementsAre("QuickTap"));
    EXPECT_THAT(Outcomes(), ElementsAre("QuickTap success"));
    // The two seconds waited come on top of the time that settling takes, so anything from 2 to 3
    // is accepted.
    EXPECT_NEAR(log.Named("robot.request_app_time").at(0).keyValues.at(0).second.toDouble(), 2.5, 0.5);
    // A yes sends no refusal; the game goes on through the confirmation event instead.
    EXPECT_TRUE(Sent<DenyGameStart>().empty());
}

TEST_F(Challenges, TheEngineHearsOfANoAndOfAnAlertThatCouldNotOpen) {
    AskFor(UnlockId::QuickTapGame);
    Tap("no_cancel_game_button");
    Settle();
    EXPECT_EQ(Sent<DenyGameStart>().size(), 1u);

    // This alert is already open and keeps its place, so the request cannot be shown. The engine
    // still gets a refusal, the second in all, but no outcome is logged, since the player was not
    // asked.
    UIManager::OpenAlert({.LumEventAlertName = "more_important", .TitleLocKey = "button.help"});
    AskFor(UnlockId::QuickTapGame);
    EXPECT_EQ(TopModalName(), "more_important");
    EXPECT_EQ(Sent<DenyGameStart>().size(), 2u);
    EXPECT_THAT(Outcomes(), ElementsAre("QuickTap fail"));
    EXPECT_TRUE(confirmed.isEmpty());
}

TEST_F(Challenges, ARequestThatTheRobotWithdrawsClosesWithoutAnAnswer) {
    // The same message type goes both ways: from the robot it withdraws a request. With no request
    // open, it must leave no trace, so only the second one is logged.
    Deliver(DenyGameStart());
    AskFor(UnlockId::QuickTapGame);
    Deliver(DenyGameStart());
    Settle();

    EXPECT_EQ(TopModalName(), "");
    EXPECT_THAT(Outcomes(), ElementsAre("QuickTap robot_canceled"));
    // The robot has taken its question back, so it gets no refusal in return.
    EXPECT_TRUE(Sent<DenyGameStart>().empty());
}

TEST_F(Challenges, TheRobotAsksOnlyWhileAllowedAndOnceAtATime) {
    // Here the request comes from the fake engine, which stays silent until the app has allowed it
    // to ask.
    engine.AskForGame(int(UnlockId::QuickTapGame));
    Settle();
    EXPECT_EQ(TopModalName(), "");

    Requests().EnableRequestGameBehaviorGroups();
    // Gives the permission two frames to reach the engine before it asks.
    Step(2);
    engine.AskForGame(int(UnlockId::QuickTapGame));
    engine.AskForGame(int(UnlockId::QuickTapGame));
    Settle();
    EXPECT_EQ(TopModalName(), "request_game_alert");
    // One withdrawal leaves no alert behind and one outcome in the log, so the second request did
    // not wait behind the first.
    engine.WithdrawGameRequest();
    Settle();
    EXPECT_EQ(TopModalName(), "");
    EXPECT_THAT(Outcomes(), ElementsAre("QuickTap robot_canceled"));
}

TEST_F(Challenges, RequestsForUnknownOrLockedGamesAreIgnored) {
    SetUnlocked(UnlockId::QuickTapGame, false);
    // The first is listed but locked; the other two are not among the listed challenges.
    for (const UnlockId game : {UnlockId::QuickTapGame, UnlockId::MemoryMatchGame, UnlockId::RollCube}) {
        AskFor(game);
        EXPECT_EQ(TopModalName(), "");
    }
    // Ignored requests are not answered either, unlike one whose alert cannot open.
    EXPECT_TRUE(Sent<DenyGameStart>().empty());
}

TEST_F(Challenges, InEducationModeTheRobotIsNeverAllowedToAsk) {
    Requests().EnableRequestGameBehaviorGroups();
    // Shows that enabling normally grants permission, so the refusal below comes from education
    // mode alone.
    EXPECT_TRUE(LastSent<CanTumboRequestGame>().canRequest());

    DataPersistenceManager::Instance().Data().DeviceSettings.SetEduModeActivated(true);
    // Forgets the permission just sent, so that the last check sees only what education mode lets
    // through. The two calls together send a single message, and it says no.
    ClearSent();
    Requests().EnableRequestGameBehaviorGroups();
    Requests().DisableRequestGameBehaviorGroups();
    EXPECT_THAT(Sent<CanTumboRequestGame>(), ElementsAre(CanTumboRequestGame(false)));
}

} // namespace
} // namespace Quor::Tumbo::Testing
