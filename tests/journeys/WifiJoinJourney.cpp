#include "connect/wifi/AndroidConnectionFlow.h"
#include "connect/wifi/AndroidSelectNetwork.h"
#include "messages/commands/ConnectionCommands.h"
#include "support/app/Journey.h"

#include <QDirIterator>

namespace Quor::Tumbo::Testing {
namespace {

using Standin::WifiState;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// A returning player at home, on a phone that is old enough to join the robot's network from inside the app.
class WifiJoinJourney : public Journey {
protected:
    WifiJoinJourney() {
        BeReturningUser();
        phone().State().sdkLevel = 25;
        Wifi().currentSsid = WifiState::kHomeSsid;
    }

    // Returns a reference to the phone's live state, so a change made after Boot is what the app
    // meets next.
    static WifiState& Wifi() { return phone().State().wifi; }

    void StartConnecting() {
        Boot();
        Tap("connect_button");
    }
    // Adds to whatever the field already holds, so a password can be typed in two parts.
    void EnterPassword(const QString& password) {
        WaitForButton("wrong_tumbo");
        Type(password);
        Tap("continue_button");
    }
    // Counts every ConnectToRobot since the last ClearSent; a test that has connected before must
    // clear first.
    void ExpectOneConnectionAndTheHub() {
        WaitForHub();
        EXPECT_THAT(Sent<ExternalInterface::ConnectToRobot>(), SizeIs(1));
        EXPECT_FALSE(AndroidConnectionFlow::Instance());
    }
    void Picture(const QString& name) {
        Settle();
        Screenshot("wifi-" + name + '-' + options.locale);
    }

    // Both sides are put in capitals, so case doesn't matter. Hidden files and subfolders are
    // searched too; a file that can't be opened is passed over.
    QStringList FilesThatHold(const QByteArray& text) {
        QStringList names;
        for (QDirIterator files(Folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
            QFile file(files.next());
            if (file.open(QFile::ReadOnly) && file.readAll().toUpper().contains(text.toUpper()))
                names << files.fileName();
        }
        return names;
    }
};

class WifiJoinTour : public WifiJoinJourney, public ::testing::WithParamInterface<const char*> {
protected:
    WifiJoinTour() { options.locale = GetParam(); }
};
// Names each case by the first two letters, "de-DE" becoming "de", because a test name may not
// hold a hyphen. Two locales of one language would clash.
INSTANTIATE_TEST_SUITE_P(Languages, WifiJoinTour, ::testing::Values("en-US", "de-DE", "fr-FR", "ja-JP"),
                         [](const auto& info) { return std::string(info.param, 2); });

TEST_P(WifiJoinTour, PermissionsAChoiceAWrongPasswordAndTheRightOne) {
    Wifi().enabled = false;
    // Put in front, the neighbour's robot takes the first row and ours the second, hence rows[1]
    // below.
    Wifi().networks.prepend({"Tumbo_90C3F5", "NEIGHBOUR123"});
    phone().State().location = {.granted = false, .userGrants = false, .serviceOn = false};
    StartConnecting();
    for (const QString question : {"enableWifi", "locationPermission", "pleaseLocationPermission"}) {
        WaitForText("#wifi." + question);
        Picture(question);
        // False for the first two questions and true for "pleaseLocationPermission": the player
        // refuses once and gives in when asked again.
        phone().State().location.userGrants = question.startsWith("please");
        Tap("ok_button");
    }
    Picture("waiting");
    WaitForText("#wifi.find.title");
    Picture("find");

    WaitForText(WifiState::kRobotSsid);
    Wait(1);
    const auto rows = FindAllInChildren<AndroidNetworkCell>(UIManager::GetUICanvas());
    // An ASSERT, as rows[1] would be out of range with fewer cells.
    ASSERT_THAT(rows, SizeIs(2));
    Tap(rows[1]);
    Picture("select");
    Tap("continue_button");

    EnterPassword("wrong7654321");
    Wait(0.4);
    // Not Picture, which would settle first and so could miss the joining screen.
    Screenshot("wifi-joining-" + options.locale);
    WaitForText("#wifi.password.wrong");
    // The first half of the password is left standing during the wait; EnterPassword adds "34567"
    // to make "tumbo1234567".
    Type("tumbo12");
    Wait(25); // longer than the search would have waited
    Picture("password");
    EnterPassword("34567");
    ExpectOneConnectionAndTheHub();
    EXPECT_EQ(Wifi().currentSsid, WifiState::kRobotSsid);

    Quit();
    // Shows that the search does reach the written log, without which the empty results below
    // would mean nothing.
    EXPECT_THAT(FilesThatHold("Connecting to network Tumbo_4A7B21, result True"), Contains("engine.log"));
    for (const char* secret : {"WRONG76", "TUMBO12"}) {
        EXPECT_THAT(FilesThatHold(secret), IsEmpty());
        EXPECT_FALSE(log.Mentions(secret) || log.Mentions(QString(secret).toLower()));
    }
}

TEST_P(WifiJoinTour, WithNoRobotInReachItShowsTheWayByHandAndKeepsScanning) {
    // Kept as a copy, so that the network can come back later in the test.
    const Standin::WifiNetwork robot = Wifi().networks.takeFirst();
    StartConnecting();
    Tap("show_me_button", 6);
    WaitForText("#wifi.instructions.title");
    Picture("instructions");
    Tap("help_button");
    Picture("help");
    Tap("default_close_view_button");
    Settle();
    Tap("default_close_view_button");
    // The first search counted one; the second begins only once the instructions are closed.
    WaitFor("a new search", [this] { return log.Count("android.stage.begin") == 2; });

    Tap("show_me_button", 6);
    Tap("help_button");
    // The robot appears while the help is open, and the password screen must come without another
    // tap.
    Wifi().networks << robot;
    EnterPassword(WifiState::kRobotPassword);
    ExpectOneConnectionAndTheHub();
}

TEST_F(WifiJoinJourney, APhoneOnTheRobotsNetworkIsAskedNothingEvenAfterADisconnection) {
    Wifi().currentSsid = WifiState::kRobotSsid;
    StartConnecting();
    WaitForText("#connect.securing.title");
    // Forgets the first connection, so that the one counted below is the one made after the drop.
    ClearSent();
    DropRobot();
    ExpectOneConnectionAndTheHub();
    EXPECT_EQ(log.Count("android.stage.begin"), 0);
}

TEST_F(WifiJoinJourney, AJoinThatFailsOrIsCancelledEndsAtTheWayByHand) {
    for (const bool cancels : {false, true}) {
        // The pass before ended on the robot's network, so the phone is taken home again.
        Wifi().currentSsid = WifiState::kHomeSsid;
        Wifi().failingJoins = -1;
        StartConnecting();
        EnterPassword(WifiState::kRobotPassword);
        if (cancels)
            Tap("cancel_button");
        // Cancelling has to lead there almost at once, while a failing join is given longer.
        WaitForButton("show_me_button", cancels ? 1 : 15);
        Wait(5);
        ClearSent();
        // Stands for the player choosing the network in the phone's own settings.
        Wifi().currentSsid = WifiState::kRobotSsid;
        ExpectOneConnectionAndTheHub();
    }
}

TEST_F(WifiJoinJourney, AfterARejectionAnotherRobotCanBeChosen) {
    Wifi().networks.prepend({"Tumbo_90C3F5", "NEIGHBOUR123"});
    Wifi().currentSsid = "Tumbo_90C3F5";
    Boot();
    engine.Fail("ConnectToRobot", int(RobotConnectionResult::ConnectionRejected));
    Tap("connect_button");
    WaitForText("#connect.rejected.title");
    Tap("cancel_button");
    Wifi().currentSsid = "Tumbo_90C3F5"; // the phone goes back to it by itself
    WaitForButton("connect_button");
    // Drops the rejected attempt from the count.
    ClearSent();

    Tap("connect_button");
    WaitForText(WifiState::kRobotSsid);
    Wait(1);
    Tap(FindAllInChildren<AndroidNetworkCell>(UIManager::GetUICanvas()).at(1));
    Tap("continue_button");
    EnterPassword(WifiState::kRobotPassword);
    // Being on the rejected robot's network must not have caused a connection while another was
    // being chosen.
    EXPECT_THAT(Sent<ExternalInterface::ConnectToRobot>(), IsEmpty());
    ExpectOneConnectionAndTheHub();
}

} // namespace
} // namespace Quor::Tumbo::Testing
