/*
 * Walks a new player from the title through sound check, birthday, charger and connection to the
 * hub, and then through the ways this can go wrong. The parameterized tour repeats the main path
 * in four languages, while the plain journeys lose the robot, the internet or the wifi at chosen
 * points. The Pass helpers each expect their own step to be next, so they must be called in the
 * order of the flow. Checks look at the saved profile, the analytics log and the recorded network
 * traffic as well as the screen.
 */
#include "connect/firstlaunch/FirstTimeConnectView.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "engine/console/DevFlags.h"
#include "messages/audio/AudioMultiplexer.h"
#include "messages/commands/StorageCommands.h"
#include "messages/reports/ConnectionReports.h"
#include "platform/files/Settings.h"
#include "robot/HubWorldBase.h"
#include "robot/RobotEngineManager.h"
#include "support/app/Journey.h"
#include "ui/buttons/TumboButton.h"
#include "ui/pickers/WheelDatePicker.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class FirstLaunchJourney : public Journey {
protected:
    static PlayerProfile& Profile() { return DataPersistenceManager::Instance().Profile(); }
    // WhyUntappable gives the reason a button cannot be tapped, and an empty reason means that it
    // can.
    static bool CanTap(const QString& button) { return Screen::WhyUntappable(button).isEmpty(); }
    static FirstTimeConnectView* Title() { return qobject_cast<FirstTimeConnectView*>(Ui().CurrentView()); }

    void BootToTitle() {
        Boot();
        WaitForButton("start_button");
    }
    void WaitForModal(const QString& name) {
        WaitFor(name, [&] { return TopModalName() == name; });
        Settle();
    }
    void Picture(const QString& name) {
        Settle();
        // The locale keeps the tour's pictures apart: the title in German becomes
        // "first-launch-title-de-DE", where a shared name would let one language overwrite
        // another.
        Screenshot("first-launch-" + name + '-' + options.locale);
    }

    // The second button stays out of reach until the sound has played, so the two taps cannot
    // change places.
    void PassSoundCheck() {
        Tap("play_sound_button");
        Tap("sounds_good_button");
    }
    /// Drags the years back, as a finger would.
    void TurnToAPastYear() {
        // The last wheel found in the modal is the one for the years. Its middle is taken once,
        // since the wheel turns but does not move, and each drag down is followed by a pause for
        // it to come to rest.
        const QPointF years = CenterOf(FindAllInChildren<EndlessWheel>(Ui().CurrentModal()).back());
        for (int turn = 0; turn < 2; ++turn) {
            Drag(years - QPointF(0, 200), years + QPointF(0, 200), 1.5);
            Wait(1.5);
        }
    }
    // The year has to be turned back first, because the continue button refuses today and later
    // dates.
    void PassBirthday() {
        WaitForModal("profile_creation_modal");
        TurnToAPastYear();
        Tap("continue_button");
    }
    void PassCharger() {
        WaitForModal("place_tumbo_on_charger_modal");
        Tap("continue_button");
        Tap("connect_button");
    }
    // Presses, lets time pass and only then releases, since the length of the hold decides: one
    // second changes nothing, 3.2 seconds flips the switch.
    void HoldTeacherSwitch(double seconds) {
        Press(CenterOf(Screen::FindButton("teacher_mode_button")));
        Wait(seconds);
        Release();
    }
};

class FirstLaunchTour : public FirstLaunchJourney, public ::testing::WithParamInterface<const char*> {
protected:
    // Set in the constructor so that the language is in place before a test body boots the app.
    FirstLaunchTour() { options.locale = GetParam(); }
};
// The first two letters name each case, "en-US" becoming "en". Test names must be unique, so a
// second locale of the same language would clash here.
INSTANTIATE_TEST_SUITE_P(Languages, FirstLaunchTour, ::testing::Values("en-US", "de-DE", "fr-FR", "ja-JP"),
                         [](const auto& info) { return std::string(info.param, 2); });

TEST_P(FirstLaunchTour, ANewPlayerIsLedToTheHub) {
    BootToTitle();
    Picture("title");
    Tap("start_button");
    Picture("sound");
    Tap("play_sound_button");
    EXPECT_TRUE(std::ranges::any_of(Sent<AudioEngine::Multiplexer::PostAudioEvent>(),
                                    [](const auto& post) { return std::uint32_t(post.audioEvent()) == 1823946677; }));
    Wait(4);
    EXPECT_FALSE(CanTap("sounds_good_button") || CanTap("play_sound_button"));
    // After the replay the confirming button is still refused two seconds on, and must come within
    // another 2.5.
    Tap("play_again_button", 0.5);
    Wait(2);
    EXPECT_FALSE(CanTap("sounds_good_button"));
    WaitForButton("sounds_good_button", 2.5);
    Picture("sound-played");
    Tap("sounds_good_button");

    WaitForModal("profile_creation_modal");
    EXPECT_FALSE(CanTap("continue_button") || Screen::FindButton("skip_button"));
    auto* picker = FindInChildren<WheelDatePicker>(Ui().CurrentModal());
    // Tries both sides of the limit: yesterday (-1) may be continued with, today (0) and tomorrow
    // (1) may not.
    for (const int days : {-1, 0, 1}) {
        picker->SetDate(DateTime::Today().AddDays(days));
        EXPECT_EQ(CanTap("continue_button"), days < 0);
    }
    TurnToAPastYear();
    // Read while the modal is still open, as the picker belongs to it; the value is compared again
    // after the restart below.
    const DateTime birthdate = picker->date();
    Picture("birthday");
    Tap("continue_button");

    WaitForModal("place_tumbo_on_charger_modal");
    Picture("charger");
    Tap("continue_button");
    Picture("keep-on-charger");
    Tap("connect_button");
    // The titles are awaited in the order in which the connection goes through its stages, so a
    // stage left out or out of turn fails the journey.
    for (const QString step : {"search", "connecting", "securing", "cubes"})
        WaitForText("#connect." + step + ".title");
    WaitForHub();

    const auto record = LastSent<ExternalInterface::NVStorageWriteEntry>();
    EXPECT_EQ(std::uint32_t(record.tag()), 0x181000u);
    EXPECT_THAT(record.data(), ElementsAre(1));
    EXPECT_EQ(log.Named("app.connect.start").at(0).value, "1");
    // The tour writes no settings file, so there is neither an endpoint nor a shop to reach, and
    // the whole first launch must leave the network alone.
    EXPECT_THAT(network->requests, IsEmpty());
    EXPECT_THAT(network->lookups, IsEmpty());

    // Boots a second time to see that the profile outlives the run: another title appears, the
    // first-time flow is over, and both the profile and the segmentation facts know the birthday.
    Boot();
    WaitForText("#start.title");
    EXPECT_FALSE(Profile().FirstTimeUserFlow);
    EXPECT_EQ(Profile().Birthdate, birthdate);
    EXPECT_EQ(SegmentationService::Instance().Facts().PlayerBirthdate, birthdate);
}

TEST_P(FirstLaunchTour, AParentReadsTheTextsAndATeacherSetsUpAPupil) {
    BootToTitle();
    for (const auto& [button, name] : {std::pair{"privacy_policy", "privacy"}, {"terms_of_use", "terms"}}) {
        Tap(QString(button) + "_button");
        WaitForModal(QString(button) + "_view");
        // The length tells a real body of text from a view that shows just its heading and button.
        EXPECT_GT(Screen::Texts().join(' ').size(), 250);
        Picture(name);
        Tap("default_close_view_button");
    }
    Tap("buy_tumbo_button"); // as shipped there is no shop
    Picture("no-internet");
    Tap("text_close_button");
    Settle();

    HoldTeacherSwitch(1);
    EXPECT_FALSE(Screen::Shows("#onboarding.teachermode.on"));
    // Each long hold flips the switch and logs the new state. Three holds end on "on", which the
    // rest of the journey needs, as teacher mode is what makes Start ask for a name.
    for (const QString state : {"on", "off", "on"}) {
        HoldTeacherSwitch(3.2);
        EXPECT_TRUE(Screen::Shows("#onboarding.teachermode." + state));
        EXPECT_EQ(log.Named("onboarding.teachermode").back().value, state);
    }
    Picture("teacher");

    Tap("start_button");
    WaitForModal("fetch_name_modal");
    EXPECT_FALSE(CanTap("continue_button"));
    Type("Wilhelmina");
    Picture("name");
    EXPECT_FALSE(Screen::Shows("#firstLaunch.name.refusedKey"));
    Type("7<");
    EXPECT_TRUE(Screen::Shows("#firstLaunch.name.refusedKey")) << "a name has no digits or marks, and says so";
    Picture("name-refused");
    Tap("continue_button");
    PassBirthday();
    PassCharger();
    WaitFor("the hub", [] { return HubWorldBase::Instance(); });
    // The two refused characters have left no trace in the saved name, and the name itself must
    // never reach the log.
    EXPECT_EQ(Profile().ProfileName, "Wilhelmina");
    EXPECT_FALSE(log.Mentions("Wilhelmina"));
}

TEST_F(FirstLaunchJourney, TheShopOpensOnlyWhileItsHostCanBeFound) {
    WriteDataFile("settings.json", R"({"shopUrl": "https://shop.example/tumbo"})");
    network->hasInternet = false;
    BootToTitle();
    Tap("buy_tumbo_button");
    Tap("text_close_button");
    EXPECT_THAT(phone().OpenedUrls(), IsEmpty());

    network->hasInternet = true;
    // Forgets the earlier lookups, so that the count covers these five seconds alone: about one
    // lookup a second, four to six in all.
    network->lookups.clear();
    Wait(5);
    EXPECT_THAT(network->lookups, Each("shop.example"));
    EXPECT_NEAR(network->lookups.size(), 5, 1);
    Tap("buy_tumbo_button");
    EXPECT_THAT(phone().OpenedUrls(), ElementsAre("https://shop.example/tumbo"));

    network->lookups.clear();
    // One link has no scheme, one no host and one a scheme other than the web's. Each has to be
    // turned down before its host is looked up, which the cleared list shows.
    for (const char* invalid : {"shop.example", "https://", "file://shop.example/etc/passwd"})
        EXPECT_FALSE(ShopLink(invalid).TryOpen()) << invalid;
    EXPECT_THAT(network->lookups, IsEmpty());
}

TEST_F(FirstLaunchJourney, LosingTheRobotLeadsBackToAUsableTitleAndTheSecondTryIsShorter) {
    WriteDataFile("settings.json", R"({"mailingListEndpoint": "https://list.example", "mailingListToken": "5e"})");
    BootToTitle();
    Tap("start_button");
    PassSoundCheck();
    PassBirthday();
    // Loses the robot at two different stages. Each time the title must come back with no modal or
    // connection screen left over, and Start then leads straight to the charger, as the questions
    // have been answered. The first-time flow stays open until the hub is reached.
    for (const QString step : {"securing", "cubes"}) {
        PassCharger();
        WaitForText("#connect." + step + ".title");
        DropRobot();
        WaitForButton("start_button");
        Wait(2);
        EXPECT_EQ(TopModalName(), "");
        EXPECT_FALSE(FindByName("ConnectionFlow(Clone)") || FindByName("SearchForTumboFailedScreen(Clone)"));
        EXPECT_TRUE(Profile().FirstTimeUserFlow);
        Tap("start_button");
    }
    PassCharger();
    WaitForHub();
    EXPECT_EQ(log.Named("app.connect.start").back().value, "1");
    EXPECT_THAT(network->requests, SizeIs(3)); // one for each charger prompt
}

TEST_F(FirstLaunchJourney, ARobotThatRestartsAfterItsUpdateIsWaitedFor) {
    BootToTitle();
    // With a profile already there, Start skips the sound check and the birthday and goes to the
    // charger.
    Profile().ProfileCreated = true;
    engine.Fail("ConnectToRobot", int(RobotConnectionResult::OutdatedFirmware));
    Tap("start_button");
    PassCharger();
    WaitForText("#connect.firmware.restartTitle", 60);
    // The message has to stay up on its own; it is the player's tap on Start that begins the
    // second try.
    Wait(8);
    EXPECT_TRUE(Screen::Shows("#connect.firmware.restartTitle"));
    Tap("start_button");
    PassCharger();
    WaitForHub();
}

TEST_F(FirstLaunchJourney, ADisconnectionDuringTheQuestionsDoesNotMoveThemOn) {
    BootToTitle();
    Tap("start_button");
    PassSoundCheck();
    WaitForModal("profile_creation_modal");
    // The message is delivered directly because no connection has been made yet at this point. It
    // must close the question without counting it as answered.
    Deliver(ExternalInterface::RobotDisconnected{});
    WaitForButton("start_button");
    Wait(1);
    EXPECT_EQ(TopModalName(), "");
    EXPECT_FALSE(Profile().ProfileCreated);
}

TEST_F(FirstLaunchJourney, GivingUpAtTheWifiInstructionsLeadsBackToTheTitle) {
    // Puts the phone on the home network before the boot, so that connecting has to stop at the
    // wifi instructions.
    phone().State().wifi.currentSsid = Standin::WifiState::kHomeSsid;
    BootToTitle();
    Profile().ProfileCreated = true;
    DevFlags::Instance().SetDemoMode(true); // which also skips the charger
    Tap("start_button");
    Tap("show_me_button", 20);
    Tap("default_close_view_button");
    WaitForButton("start_button");
    EXPECT_EQ(log.Count("app.connect.charger_prompt"), 0);
    EXPECT_EQ(log.Count("app.connect.wifi.complete"), 1);
}

TEST_F(FirstLaunchJourney, WithASimulatedRobotStartGoesStraightToTheHub) {
    options.connection = EngineLink::ConnectionType::Mock;
    log.AllowError("FeatureGate.IsFeatureEnabled"); // only an engine has features
    Boot();
    Tap("start_button");
    WaitForHub();
    // Reaching the hub with a simulated robot does not count as a first launch, unlike the real
    // connection in the tour, which ends this flow.
    EXPECT_TRUE(Profile().FirstTimeUserFlow);
}

} // namespace
} // namespace Quor::Tumbo::Testing
