/*
 * Takes the app from the start screen through the connection flow to the hub, and back again when
 * the robot, the network or the player goes away. Each test sets up the phone's network, the
 * engine's queued failures and the save data, taps through the screens, and then checks what was
 * sent to the engine and what is left on screen. A failure has to be queued before the step that
 * triggers the connect. ConnectionTour repeats the two longest journeys in four languages with
 * pictures; the tests after it cover failures, lost links, time in the background and special
 * modes.
 */
#include "connect/flow/ConnectionFlowController.h"
#include "connect/root/NeedsConnectionManager.h"
#include "data/links/PendingLinks.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/console/DevFlags.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/audio/AudioMultiplexer.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/commands/ProgressCommands.h"
#include "messages/commands/StorageCommands.h"
#include "messages/reports/ConnectionReports.h"
#include "platform/files/Settings.h"
#include "robot/HubWorldBase.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/mock/MockRobot.h"
#include "support/app/Journey.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using Standin::WifiState;
using ::testing::Contains;
using ::testing::Not;

class ConnectionJourney : public Journey {
protected:
    void BootToStartScreen() {
        BeReturningUser();
        Boot();
        WaitForButton("connect_button");
    }

    // A reference to the app's live save data: tests read from it what the app has stored, and set
    // flags in it that the next connect goes by.
    static SaveData& Saved() { return DataPersistenceManager::Instance().Data(); }
    // Changes only the network that the phone reports. An open link to the robot stays up until
    // engine.DropLink is called.
    void JoinNetwork(const QString& ssid) { phone().State().wifi.currentSsid = ssid; }

    /// Once its entrance is over.
    void Picture(const QString& name) {
        Wait(0.8);
        Screenshot("connect-" + name + '-' + options.locale);
    }

    /// With nothing of the flow left over it or behind it.
    void ExpectBareStartScreen() {
        WaitForButton("connect_button");
        // Gives screens that are still closing, or that would wrongly come up late, a second
        // before their absence is checked.
        Wait(1);
        EXPECT_EQ(TopModalName(), "");
        EXPECT_FALSE(FindByName("ConnectionFlow(Clone)"));
        EXPECT_FALSE(FindByName("SearchForTumboFailedScreen(Clone)"));
        EXPECT_FALSE(HubWorldBase::Instance());
        EXPECT_TRUE(PauseManager::Instance()->isVisible());
    }
};

/// The journeys that pass every screen, in each language and on screens from 4:3 to 20:9.
class ConnectionTour : public ConnectionJourney, public ::testing::WithParamInterface<const char*> {
protected:
    // German runs at 1024x768, which is 4:3, and French at 1600x720, which is 20:9; the other
    // languages keep the default size.
    ConnectionTour() {
        options.locale = GetParam();
        options.size =
            QMap<QString, QSize>{{"de-DE", {1024, 768}}, {"fr-FR", {1600, 720}}}.value(GetParam(), options.size);
        // Written before the test boots the app. The shop link is opened as it stands, while the
        // store base gets a path added to it, as the obstacle test checks.
        WriteDataFile("settings.json",
                      R"({"shopUrl": "https://shop.example/", "storeLinkBase": "https://go.example"})");
    }
};
INSTANTIATE_TEST_SUITE_P(Languages, ConnectionTour, ::testing::Values("en-US", "de-DE", "fr-FR", "ja-JP"),
                         [](const auto& info) { return std::string(info.param, 2); });

TEST_P(ConnectionTour, AReturningPlayerWakesTheRobotAndReachesTheHub) {
    BootToStartScreen();
    Picture("start");
    Tap("help_button");
    Picture("tips");
    Tap("default_close_view_button");
    Tap("settings_button");
    Tap("default_close_view_button");

    Tap("connect_button");
    for (const QString step : {"search", "connecting", "securing", "waking"}) {
        WaitForText("#connect." + step + ".title", 3.5);
        Picture(step);
    }
    // While the robot wakes, a lock is held and its needs are paused. Both have to be undone by
    // the time the hub is open, which the checks after WaitForHub confirm; otherwise the needs
    // would stand still during play.
    EXPECT_THAT(engine.HeldLocks(), Contains("wakeup"));
    EXPECT_TRUE(LastSent<SetNeedsPauseState>().pause());
    WaitForHub();

    EXPECT_EQ(Sent<ExternalInterface::ConnectToRobot>().size(), 1u);
    EXPECT_EQ(QueuedAnimations().front(), AnimationTrigger::ConnectWakeUp);
    EXPECT_EQ(Sent<NotifyTumboWakeup>().size(), 1u);
    EXPECT_THAT(engine.HeldLocks(), Not(Contains("wakeup")));
    EXPECT_FALSE(LastSent<SetNeedsPauseState>().pause());
    EXPECT_TRUE(RobotEngineManager::Instance()->AllCubesConnected());
    EXPECT_TRUE(PauseManager::Instance()->isVisible());
}

TEST_P(ConnectionTour, EachObstacleHasItsScreenAndAWayOn) {
    BootToStartScreen();
    // The serial appears on the not-found screen in hexadecimal, without the 0x.
    Saved().DeviceSettings.LastTumboSerial = 0xABC123;
    JoinNetwork(WifiState::kHomeSsid);
    Tap("connect_button");
    WaitForButton("show_me_button", 19);
    Picture("not-found");
    EXPECT_TRUE(Screen::Shows("ABC123"));
    Tap("get_a_tumbo_button");

    // Queued before the phone joins the robot's network, because joining is enough for the waiting
    // flow to connect by itself, with no further tap.
    engine.Fail("ConnectToRobot", RobotConnectionResult::ConnectionRejected);
    JoinNetwork(WifiState::kRobotSsid);
    WaitForButton("retry_button", 1);
    Picture("rejected");

    engine.Fail("ConnectToRobot", RobotConnectionResult::OutdatedApp);
    // Makes the English run take one store link and the other languages the other, so that the
    // tour as a whole covers both.
    phone().State().isKindle = options.locale == "en-US";
    Tap("retry_button");
    WaitForButton("update_app_button", 5);
    Picture("update-app");
    Tap("update_app_button");
    const QString store = phone().State().isKindle ? "amazon" : "google";
    // The list is in the order of opening: the shop from the not-found screen further up, then the
    // store page for the update.
    EXPECT_EQ(phone().OpenedUrls(),
              QStringList({"https://shop.example/", "https://go.example/tumbo-app-upgrade-" + store}));
    engine.DropLink();
    Wait(1);
    Tap("default_close_view_button");
    ExpectBareStartScreen();

    // Each attempt reports old firmware until the update has gone through. Nothing is cleared by
    // hand, yet the next connect below gets past this point.
    engine.Fail("ConnectToRobot", RobotConnectionResult::OutdatedFirmware, Standin::kAlways);
    Tap("connect_button");
    WaitForText("#connect.firmware.title");
    Wait(2);
    Picture("firmware");
    WaitForText("#connect.firmware.restartTitle");
    Wait(8);
    Picture("firmware-restart");
    ExpectBareStartScreen();
    // The robot's restart after its update is expected, so it must not be logged as a lost
    // connection.
    EXPECT_EQ(log.Count("ConnectionFlow.Disconnected"), 0);

    // A missing cube and a first-time player together bring up the cubes step, which the returning
    // player in the test above does not see.
    engine.RemoveCube(2);
    Saved().DefaultProfile.FirstTimeUserFlow = true;
    Tap("connect_button");
    WaitForButton("pull_cube_tab_continue_button", 30);
    Picture("cubes");
    Tap("pull_cube_tab_show_help_button");
    WaitForText("#cubeHelp.title");
    Tap("default_close_view_button");
    Tap("pull_cube_tab_continue_button");
    WaitForHub();

    // The first-time flag falls once the player has come through to the hub. The robot's own
    // storage gets a single byte of 1 as its onboarding data, and its first animation is a
    // sleeping one, not the usual wake-up.
    EXPECT_FALSE(Saved().DefaultProfile.FirstTimeUserFlow);
    EXPECT_EQ(LastSent<NVStorageWriteEntry>().tag(), NVStorage::NVEntryTag::NVEntry_OnboardingData);
    EXPECT_EQ(LastSent<NVStorageWriteEntry>().data(), std::vector<std::uint8_t>{1});
    EXPECT_EQ(QueuedAnimations().front(), AnimationTrigger::StartSleeping);
}

// Failures

TEST_F(ConnectionJourney, AFailedConnectionSearchesAgain) {
    BootToStartScreen();
    engine.Fail("ConnectToRobot", RobotConnectionResult::ConnectionFailure, 2);
    ConnectToHub();
    // Two failures and the attempt that succeeds make three, all from the one tap on the connect
    // button.
    EXPECT_EQ(Sent<ExternalInterface::ConnectToRobot>().size(), 3u);
}

TEST_F(ConnectionJourney, TheWifiInstructionsLeadBackToTheStartOrOnToTheRobot) {
    BootToStartScreen();
    // The long limit leaves time for the search to give up, as the button comes only with the
    // not-found screen.
    const auto openInstructions = [this] {
        Tap("show_me_button", 20);
        WaitFor("the instructions", [] { return UIManager::GetTopModalName() == "WifiInstructionsModal(Clone)"; });
    };
    JoinNetwork(WifiState::kHomeSsid);
    Tap("connect_button");
    openInstructions();
    Tap("default_close_view_button");
    ExpectBareStartScreen();

    // The player leaves for the phone's settings, first in vain.
    Tap("connect_button");
    openInstructions();
    // Back without having changed the network: the flow searches once more and ends at the same
    // button, so the instructions have to be opened again.
    SpendInBackground(10);
    WaitForText("#connect.search.title", 1);
    openInstructions();
    // The network is joined before the time away is spent, so the app finds it on its return. Here
    // a minute in the background does not end the flow, whereas 45 seconds away from an open hub
    // lead back to the start screen.
    JoinNetwork(WifiState::kRobotSsid);
    SpendInBackground(60);
    WaitForHub();
}

TEST_F(ConnectionJourney, CancellingARejectionLeavesTheRobotsNetwork) {
    BootToStartScreen();
    engine.Fail("ConnectToRobot", RobotConnectionResult::ConnectionRejected);
    Tap("connect_button");
    Tap("cancel_button");
    ExpectBareStartScreen();
    EXPECT_EQ(phone().State().wifi.currentSsid, "");
    EXPECT_FALSE(LastSent<SetNeedsPauseState>().pause());

    // Cancelling took the phone off the robot's network, so it has to join again before a new
    // connect can succeed.
    JoinNetwork(WifiState::kRobotSsid);
    ConnectToHub();
}

TEST_F(ConnectionJourney, AFailedFirmwareUpdateIsTriedAgainOnceTheRobotIsBack) {
    BootToStartScreen();
    log.ExpectError("Firmware Update Failed: Failed_SendingData");
    engine.Fail("ConnectToRobot", RobotConnectionResult::OutdatedFirmware, Standin::kAlways);
    // Fails once only, so the second update, which starts without a tap when the network is back,
    // goes through.
    engine.Fail("UpdateFirmware");
    Tap("connect_button");
    WaitForText("#connect.firmware.title");
    JoinNetwork("");
    WaitForButton("show_me_button", 5);
    // This fixture writes no shop link to the settings; only ConnectionTour does.
    EXPECT_FALSE(Screen::FindButton("get_a_tumbo_button")) << "there is no shop to go to";

    JoinNetwork(WifiState::kRobotSsid);
    WaitForText("#connect.firmware.restartTitle");
    ExpectBareStartScreen();
    ConnectToHub();
}

TEST_F(ConnectionJourney, TheStartScreenStaysUsableWhenTheFlowCannotBeLoaded) {
    BootToStartScreen();
    log.AllowError("AssetBundle");
    log.ExpectError("NeedsConnectionManager.LoadConnectionFlowPrefab");
    NeedsConnectionManager* root = NeedsConnectionManager::Instance();
    isSwept = false;
    // Kept so that it can be put back below. The second connect then runs on the same start screen
    // without a new boot, which shows that the failed load did not leave it stuck.
    const QVariant link = root->property("connectionFlowPrefabData");
    root->setProperty(
        "connectionFlowPrefabData",
        QVariant::fromValue(AssetBundleAssetLink(AssetBundleNames::needs_hub_connection, "ConnectionFlow", "lost")));
    Tap("connect_button");
    Wait(3);

    root->setProperty("connectionFlowPrefabData", link);
    ConnectToHub();
}

// Losing the robot

TEST_F(ConnectionJourney, DroppingTheWifiAtTheHubBringsTheStartScreenBack) {
    BootToStartScreen();
    // The second round starts from whatever the first one left behind. A bundle reference kept in
    // each round would add up to 2 in the check after the loop.
    for (int round = 0; round < 2; ++round) {
        ConnectToHub();
        engine.DropLink();
        ExpectBareStartScreen();
    }
    EXPECT_EQ(AssetBundleManager::Instance()->ReferenceCount("needs_hub_connection"), 0);
}

TEST_F(ConnectionJourney, TheFlowRecoversFromADropAtEachOfItsSteps) {
    BootToStartScreen();
    for (const QString step : {"connecting", "securing", "cubes", "waking"}) {
        SCOPED_TRACE(qPrintable(step));
        // The cubes step comes up for first-time players only, so the flag is set for that round
        // alone.
        Saved().DefaultProfile.FirstTimeUserFlow = step == "cubes";
        Tap("connect_button");
        WaitForText("#connect." + step + ".title");
        // The network goes before the link does. With the phone still on it, the flow would
        // connect again by itself, as it does in the firmware test below, and the show-me button
        // would not come up.
        JoinNetwork("");
        Step();
        engine.DropLink();
        WaitForButton("show_me_button", 2);
        Wait(20);
        // A drop in the middle of the flow must not count as having finished it: in the cubes
        // round the player is still a first-time one.
        EXPECT_EQ(Saved().DefaultProfile.FirstTimeUserFlow, step == "cubes");

        // Leaves only the messages of the recovery to be counted, so the 1 below means a single
        // new connect and not one on top of the first.
        ClearSent();
        JoinNetwork(WifiState::kRobotSsid);
        WaitForHub();
        EXPECT_EQ(Sent<ExternalInterface::ConnectToRobot>().size(), 1u);
        Saved().DefaultProfile.FirstTimeUserFlow = false;
        engine.DropLink();
        ExpectBareStartScreen();
    }
}

TEST_F(ConnectionJourney, ADropDuringTheFirmwareUpdateStartsOver) {
    BootToStartScreen();
    // Fails a single time, so the connect after the drop goes straight on to the hub. The phone
    // stays on the network throughout, and no second tap is needed.
    engine.Fail("ConnectToRobot", RobotConnectionResult::OutdatedFirmware);
    Tap("connect_button");
    WaitForText("#connect.firmware.title");
    Wait(1);
    engine.DropLink();
    WaitForHub();
    EXPECT_EQ(LastSent<SetRobotDisconnectReason>().robotDisconnectReason(), RobotDisconnectReason::WifiTimeout);
}

TEST_F(ConnectionJourney, AFlowThatIsDestroyedLeavesNoScreenOrSoundBehind) {
    BootToStartScreen();
    JoinNetwork("");
    // Destroys the flow once while it is searching and once after the search has given up, when
    // the scan sound should already have been stopped.
    for (const char* text : {"#connect.search.title", "#connect.notFound.title"}) {
        Tap("connect_button");
        WaitForText(text);
        auto* flow = Named<ConnectionFlowController>("ConnectionFlow(Clone)");
        Inject(RobotDisconnected(0));
        flow->ConnectionFlowQuit();
        ExpectBareStartScreen();
    }
    // Both sides are cast to plain numbers, because the sound and the event in the message are of
    // different enum types.
    const auto posted = [this](UiSound sound) {
        return std::ranges::count(Sent<AudioEngine::Multiplexer::PostAudioEvent>(), std::uint32_t(sound),
                                  [](const auto& post) { return std::uint32_t(post.audioEvent()); });
    };
    // One start and one stop for each of the two rounds. A missing stop would leave the loop
    // playing, and a third would mean that quitting stopped a scan that was already over.
    EXPECT_EQ(posted(UiSound::Tumbo_Connect_Scan_Loop), 2);
    EXPECT_EQ(posted(UiSound::Tumbo_Connect_Scan_Loop_Stop), 2);
}

// The background

TEST_F(ConnectionJourney, AShortAbsenceWakesTheRobotAndALongOneEndsAtTheStartScreen) {
    BootToStartScreen();
    ConnectToHub();
    // A QPointer turns null when its object is destroyed, so the check further down proves that
    // the same hub survived and not that a new one was opened.
    const QPointer<HubWorldBase> hub = HubWorldBase::Instance();
    ClearSent();
    SpendInBackground(25);
    Wait(10);
    EXPECT_THAT(QueuedAnimations(), Contains(AnimationTrigger::GoToSleepGetOut));
    EXPECT_TRUE(hub && IsHubOpen());

    // The limit for keeping the session lies between the 25 seconds above, after which the robot
    // is woken at the hub, and these 45.
    SpendInBackground(45);
    ExpectBareStartScreen();
    ConnectToHub();
}

// Modes

TEST_F(ConnectionJourney, TheWakeUpShowsTheMostUrgentNeed) {
    BootToStartScreen();
    for (const auto& [need, animation] : {std::pair{NeedId::Energy, AnimationTrigger::ConnectWakeUp_SevereEnergy},
                                          {NeedId::Repair, AnimationTrigger::ConnectWakeUp_SevereRepair}}) {
        // Energy is not raised again before the second pass, which therefore lowers Repair on top
        // of it and still expects the animation for repair.
        engine.SetNeedLevel(need, 0.03f);
        // Without this, front() would still give the first round's animation in the second.
        ClearSent();
        Tap("connect_button");
        WaitForText("#connect.waking.title");
        EXPECT_EQ(QueuedAnimations().front(), animation);
        WaitFor("the hub", [] { return HubWorldBase::Instance() != nullptr; });
        engine.DropLink();
    }
}

TEST_F(ConnectionJourney, TheAppsOwnRobotNeedsNoFlowUnlessADeveloperAsksForIt) {
    options.connection = EngineLink::ConnectionType::Mock;
    log.AllowError("FeatureGate.IsFeatureEnabled"); // only an engine has features
    for (const bool usesFlow : {false, true}) {
        BootToStartScreen();
        Saved().DebugPrefs.UseConnectFlowInMock = usesFlow;
        ConnectToHub();
        // The cast gives null for any other kind of robot, so this checks the type and also that
        // there is a robot at all.
        EXPECT_TRUE(dynamic_cast<MockRobot*>(CurrentRobot().get()));
        EXPECT_EQ(log.Count("app.connect.start"), usesFlow ? 1 : 0);
        Quit();
    }
}

TEST_F(ConnectionJourney, TheSimulatorNeedsNoNetworkAndNoWakeUp) {
    options.connection = EngineLink::ConnectionType::Sim;
    BootToStartScreen();
    // With no network to find, the hub still has to open within four seconds, as the simulator is
    // reached on the machine itself.
    JoinNetwork("");
    Tap("connect_button");
    WaitForHub(4);
    EXPECT_TRUE(log.Mentions("Trying to connect to robot 127.0.0.1"));
    EXPECT_TRUE(Sent<NotifyTumboWakeup>().empty());
}

TEST_F(ConnectionJourney, InSdkModeItsPopUpTakesTheHubsPlace) {
    BootToStartScreen();
    Saved().DeviceSettings.IsSDKEnabled = true;
    Tap("connect_button");
    WaitFor("the SDK pop-up", [] { return UIManager::GetTopModalName() == "SDKModal(Clone)"; });
    // Gives a hub that should not come two seconds in which to show up before its absence is
    // checked.
    Wait(2);
    EXPECT_EQ(QueuedAnimations().front(), AnimationTrigger::NeutralFace);
    EXPECT_TRUE(Saved().DeviceSettings.SDKActivated);
    EXPECT_FALSE(HubWorldBase::Instance());

    engine.DropLink();
    ExpectBareStartScreen();
}

TEST_F(ConnectionJourney, InAClassroomTheRobotKeepsItsCubesAndItsNeedsStayPaused) {
    BootToStartScreen();
    Saved().DeviceSettings.SetEduModeActivated(true);
    Tap("connect_button");
    WaitForText("#connect.waking.title");
    EXPECT_EQ(PendingLinks::Instance().DeepLink(), "Blockyard");
    EXPECT_THAT(Sent<NVStorageReadEntry>(), Contains(NVStorageReadEntry(NVStorage::NVEntryTag::NVEntry_SavedCubeIDs)));
    EXPECT_EQ(LastSent<NVStorageWriteEntry>().tag(), NVStorage::NVEntryTag::NVEntry_OnboardingData);
    WaitFor("the hub", [] { return HubWorldBase::Instance() != nullptr; });
    // In the ordinary journey the last pause message at the hub is false; here the needs have to
    // be still paused.
    EXPECT_TRUE(LastSent<SetNeedsPauseState>().pause());
}

TEST_F(ConnectionJourney, ADemonstrationStartsAfreshForEachVisitor) {
    BootToStartScreen();
    ConnectToHub();
    // Switched on while the hub is open, so it is the following drop that resets the progress for
    // the next visitor.
    DevFlags::Instance().SetDemoMode(true);
    engine.DropLink();
    WaitForButton("connect_button");
    EXPECT_FALSE(OnboardingProgress::Instance().IsOnboardingRequired(OnboardingPhases::FeedRepair_2018));
    EXPECT_EQ(OnboardingProgress::Instance().GetCurrStageInPhase(OnboardingPhases::MeetTumbo), 0);
    // Equal sizes mean that each game with a difficulty entry also has its instruction video
    // marked as played.
    EXPECT_EQ(Saved().DefaultProfile.GameInstructionalVideoPlayed.size(), Saved().DefaultProfile.GameDifficulty.size());

    Tap("connect_button");
    WaitFor("the hub", [] { return HubWorldBase::Instance() != nullptr; });
    EXPECT_EQ(LastSent<RequestSetUnlock>().unlockID(), UnlockId::All);
}

TEST_F(ConnectionJourney, OnlyA64BitPhoneRunsAtSixtyFrames) {
    for (const auto& [abi, rate] : {std::pair{"armeabi-v7a", 30}, {"arm64-v8a", 60}}) {
        // Set before the boot, as the frame rate is checked as soon as the start screen is up.
        phone().State().supportedAbis = QStringList{abi};
        BootToStartScreen();
        EXPECT_EQ(Time::TargetFrameRate(), rate);
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
