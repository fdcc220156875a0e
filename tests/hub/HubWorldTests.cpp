/*
 * Drives the hub world from loading to teardown and checks it by the messages it sends, the
 * animations it queues, the screen it shows and the touch lock it holds. A test loads or opens the
 * hub, acts through the singletons or delivers an engine message, then lets time pass until the
 * hub has reacted. The record of sent messages is shared state within a test, so clearing it marks
 * the point from which a check counts. Scripted tricks are replaced by a fake registered with QML,
 * whose end the test triggers itself.
 */
#include "blocks/tricks/BlockyardScriptCreator.h"
#include "data/events/GameEventManager.h"
#include "data/links/PendingLinks.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/UnlockablesManager.h"
#include "games/requests/RequestGameManager.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/reports/ActivityReports.h"
#include "platform/input/Input.h"
#include "support/games/TestChallenges.h"
#include "support/hub/HubTest.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo::Testing {

/// A scripted trick that does nothing until it is stopped.
class FakeTrick : public BlockyardScriptCreator {
    Q_OBJECT

public:
    void Init(UnlockableInfoPtr unlockInfo) override { info = std::move(unlockInfo); }
    void Prepare(bool) override {}
    // Reports the end from within the call, so a test can check the hub's reaction as soon as this
    // returns. The flag is passed on unchanged, which lets one fake play both a success and a
    // failure.
    void StopExecution(bool success) override {
        OnTumboScriptTrickEnded(ExternalInterface::HardSparkEndedByEngine(success));
    }
    bool HandleScriptSparkReward() override { return winsReward; }
    // The same 17 has to turn up in the label that the scripted trick test expects.
    int SparksFromFreeplay() const override { return 17; }

    UnlockableInfoPtr info;
    // The hub creates the trick, so a test can set this only after the start and must do so before
    // it calls StopExecution.
    bool winsReward = false;
};

namespace {

using namespace ExternalInterface;
using ::testing::Contains;
using ::testing::ElementsAre;

class HubWorld : public HubTest {
protected:
    static NeedsHub_2018& Hub() { return *NeedsHub_2018::Instance(); }

    // Judges by the last activity message still on record. After ClearSent it is false until the
    // hub sends a new one, so a true result then proves a fresh activation.
    bool IsInFreeplay() {
        const auto activities = Sent<ActivateHighLevelActivity>();
        return !activities.empty() && activities.back().activityType() == HighLevelActivity::Freeplay;
    }

    void LoadHubWithTrick() {
        // The type has to be registered before the template that imports Tumbo.Fakes is turned
        // into a component, or the import would not resolve.
        qmlRegisterType<FakeTrick>("Tumbo.Fakes", 1, 0, "FakeTrick");
        LoadHub(
            {{"fireTruckScript", QVariant::fromValue(TemplateFrom("import Tumbo.Fakes; FakeTrick {}").Component())}});
        WaitForHubScreen();
    }
};

TEST_F(HubWorld, StartsFreePlayAfterTheEmptyGetOutAnimationAndStopsIt) {
    LoadHub();
    ASSERT_TRUE(WaitUntil([&] { return IsInFreeplay(); }));
    // Exactly one animation is queued, and Count is the trigger that stands for the empty one.
    EXPECT_THAT(QueuedAnimations(), ElementsAre(AnimationTrigger::Count));
    EXPECT_TRUE(LastSent<CanTumboRequestGame>().canRequest());
    EXPECT_TRUE(PauseManager::Instance()->ListeningForBatteryLevel);

    Hub().StopFreeplay();
    EXPECT_FALSE(IsInFreeplay());
    EXPECT_FALSE(LastSent<CanTumboRequestGame>().canRequest());
    EXPECT_FALSE(PauseManager::Instance()->ListeningForBatteryLevel);

    // With this preference set, StartFreeplay still pushes the idle animation but sends no
    // activity message.
    DataPersistenceManager::Instance().Data().DebugPrefs.NoFreeplayOnStart = true;
    ClearSent();
    Hub().StartFreeplay();
    EXPECT_THAT(SentNames(), ElementsAre("PushIdleAnimation"));

    DropRobot();
    // Cleared after the drop, so that whatever the disconnection itself sent does not count
    // against the two calls below.
    ClearSent();
    Hub().StartFreeplay();
    Hub().StopFreeplay();
    EXPECT_TRUE(SentNames().empty());
}

TEST_F(HubWorld, TheScreenWaitsForTheUnlocks) {
    Manager().AddRobot(1); // one that the engine has said nothing about
    LoadHub();
    // Long enough to show that the screen is held back for the unlocks and is not merely slow to
    // load.
    Wait(3);
    EXPECT_EQ(HubScreen(), nullptr);
    UnlockablesManager::Instance()->OnConnectLoad(UnlockablesManager::AllLocked(), false);
    WaitForHubScreen();
}

TEST_F(HubWorld, FollowsAPendingLinkOnce) {
    const struct {
        const char* link;
        const char* challenge;
        // Whether the link is still stored after the hub has dealt with it. The row with the GUID
        // starts its challenge and yet keeps the link, so the two outcomes are checked apart.
        bool staysPending;
        const char* view = "needs_hub_view";
    } cases[] = {
        {"Explore", "DroneModeGame", false},
        {"MeetTumbo", "FaceEnrollmentTest", false},
        {"Blockyard", "BlockyardGame", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950e", "BlockyardGame", true},
        {"TumboPerforms", nullptr, false}, // not in the list
        {"GamesScreen", nullptr, false, "games_view"},
        {"TricksModal_RollCube", nullptr, false, "tricks_view"},
        {"TricksModal_Nothing", nullptr, true, "tricks_view"},
        {"Nonsense", nullptr, false},
    };
    log.ExpectError("NeedsHub.HandleNonGuidDeepLink Unhandled Deep Link : Nonsense");
    log.ExpectError("unable to find ID from existing tricks");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.link);
        Restart();
        const FakeChallengeRunner& runner = InstallTestChallenges();
        PendingLinks::Instance().SetDeepLink(each.link);
        LoadHub();
        const auto isShown = [&] {
            const BaseView* view = Ui().CurrentView();
            return view && view->LumEventDialogName() == each.view && view->CurrentDialogState() == DialogState::Open;
        };
        // Either outcome ends the wait: rows with a challenge end when it plays, the others when
        // the named view is fully open. The half second after it gives an unwanted second load
        // time to show up.
        ASSERT_TRUE(WaitUntil([&] { return runner.playing || isShown(); }));
        Wait(0.5);
        // Joining makes the check exact: a challenge loaded twice would give two names and fail. A
        // null name compares equal to the empty string that an empty list gives.
        EXPECT_EQ(runner.loaded.join(' '), each.challenge);
        EXPECT_EQ(PendingLinks::Instance().HasDeepLink(), each.staysPending);
    }
}

TEST_F(HubWorld, OnTheChargerALinkWaitsForTheDriveOffEvenIfThatFails) {
    PendingLinks::Instance().SetDeepLink("TumboPerforms");
    // The engine fails the animation, so the link can be released only if the hub goes on after a
    // failure as it does after a success.
    engine.Fail("OnboardingWakeUpDriveOffCharger");
    LoadHub();
    EXPECT_THAT(QueuedAnimations(), ElementsAre(AnimationTrigger::OnboardingWakeUpDriveOffCharger));
    EXPECT_TRUE(PendingLinks::Instance().HasDeepLink());
    WaitForHubScreen();
    EXPECT_FALSE(PendingLinks::Instance().HasDeepLink());
}

TEST_F(HubWorld, AnAcceptedRequestIsPlayedAndLeadsBackToTheScreen) {
    FakeChallengeRunner& runner = InstallTestChallenges();
    OpenHub();
    Deliver(RequestGameStart(UnlockId::QuickTapGame));
    Tap("yes_play_game_button");
    EXPECT_FALSE(IsInFreeplay());
    EXPECT_TRUE(PauseManager::Instance()->SleepDialogDisabled());
    EXPECT_THAT(QueuedAnimations(), ElementsAre(AnimationTrigger::OnboardingHelloPlayer));
    // Touch is locked during the transition and must be free again once the challenge is playing.
    Wait(0.6);
    EXPECT_FALSE(Input::IsTouchEnabled());

    ASSERT_TRUE(WaitUntil([&] { return runner.playing; }));
    Step();
    EXPECT_EQ(HubScreen(), nullptr);
    EXPECT_TRUE(Input::IsTouchEnabled());
    runner.manager->OnShowEndGameDialog();
    // Free play resumes as soon as the end dialog shows, while the hub screen is still away.
    EXPECT_TRUE(IsInFreeplay());

    runner.manager->OnChallengeViewFinishedClosing();
    Wait(1);
    EXPECT_EQ(HubScreen(), nullptr) << "the game is still there";
    // The closed view alone does not bring the screen back; the runner must also have stopped
    // playing.
    runner.playing = false;
    WaitForHubScreen();
    ASSERT_TRUE(WaitUntil([&] { return IsInFreeplay(); }));
    EXPECT_THAT(QueuedAnimations(), Contains(AnimationTrigger::OnboardingHelloWorld));
}

TEST_F(HubWorld, TeardownDropsEverySubscriptionAndTheTouchLock) {
    InstallTestChallenges();
    NeedsHubView_2018* screen = OpenHub();
    // Raises the confirmation directly, without the alert, so that teardown comes in the middle of
    // the transition with the touch lock held.
    RequestGameManager::Instance().OnRequestGameConfirmed("QuickTap");
    EXPECT_FALSE(Input::IsTouchEnabled());

    Hub().DestroyHubWorld();
    EXPECT_EQ(HubWorldBase::Instance(), nullptr);
    EXPECT_TRUE(Input::IsTouchEnabled());
    EXPECT_TRUE(screen->OnGamesButtonClicked.IsEmpty() && screen->OnTricksButtonClicked.IsEmpty() &&
                screen->OnFreePlayButtonClicked.IsEmpty() && screen->OnActivityButtonPressed.IsEmpty());
    EXPECT_TRUE(RequestGameManager::Instance().OnRequestGameConfirmed.IsEmpty());
    Wait(5); // the animation that was under way ends unheard
}

TEST_F(HubWorld, ReportsTheConnectedTimeEveryMinute) {
    int intervals = 0;
    GameEventManager::Instance().OnGameEvent +=
        {&owner,
         [&](const GameEventWrapper& event) { intervals += event.GameEventEnum() == GameEvent::OnConnectedInterval; }};
    Connect();
    Wait(30);
    LoadHub();
    // The hub has now been loaded for 59 s but connected for 89 s, and no interval has been
    // counted, so the minute runs from the loading. Another 62 s makes 121 s and two intervals.
    Wait(59);
    EXPECT_EQ(intervals, 0);
    Wait(62);
    EXPECT_EQ(intervals, 2);
}

TEST_F(HubWorld, AScriptedTrickReportsItsEndAndGivesFreePlayBack) {
    LoadHubWithTrick();
    QStringList labels;
    Hub().OnOverrideBehaviorString += {&owner, [&](const QString& text) { labels << text; }};
    // The pairs are success and reward. Three runs leave only two labels, an empty one followed by
    // the text with the sparks.
    for (const auto& [success, winsReward] : {std::pair{false, true}, {true, false}, {true, true}}) {
        Deliver(ScriptTrickStarted());
        auto* trick = qobject_cast<FakeTrick*>(Hub().GetScriptCreatorInstance());
        ASSERT_TRUE(trick);
        EXPECT_EQ(trick->info->Id.Value(), UnlockId::FireTruckAlarm);
        ClearSent();
        trick->winsReward = winsReward;
        trick->StopExecution(success);
        EXPECT_EQ(Hub().GetScriptCreatorInstance(), nullptr);
        EXPECT_TRUE(IsInFreeplay());
    }
    EXPECT_THAT(labels, ElementsAre("", "Tumbo played fire truck and found 17 sparks!"));
}

TEST_F(HubWorld, NoScriptedTrickStartsWithoutItsDescriptionOrItsRobot) {
    LoadHubWithTrick();
    log.ExpectError("The trick lacks");
    // An explicit empty list makes a manager that knows no trick, while no argument at all leaves
    // the manager to its defaults. The old instance is destroyed first, since the manager is
    // reached through Instance().
    const auto replaceUnlockables = [this](auto... list) {
        Destroy(UnlockablesManager::Instance());
        Scene::Create<UnlockablesManager>(nullptr, list...);
        Step();
    };
    replaceUnlockables(UnlockableInfoList());
    Deliver(ScriptTrickStarted());
    EXPECT_EQ(Hub().GetScriptCreatorInstance(), nullptr);

    replaceUnlockables();
    // The descriptions are back at this point, so the missing robot is the one thing left to
    // prevent the trick.
    DropRobot();
    Deliver(ScriptTrickStarted());
    EXPECT_EQ(Hub().GetScriptCreatorInstance(), nullptr);
}

} // namespace
} // namespace Quor::Tumbo::Testing

#include "HubWorldTests.moc"
