/*
 * Runs the Android join flow on a simulated phone, whose location and Wi-Fi state a test sets
 * before the flow starts. StartFlow plays the flow's owner: it listens for the end and writes it
 * to `outcome`, which stays empty while the flow is running. After that a test taps, posts
 * messages as the phone would or lets time pass, and compares the outcome with the screen, the log
 * and the calls made to the phone. Restart separates several runs within one test.
 */
#include "connect/wifi/AndroidConnectionFlow.h"
#include "connect/wifi/AndroidSelectNetwork.h"
#include "engine/settings/QuorPrefs.h"
#include "support/ui/UiTest.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/InputField.h"

namespace Quor::Tumbo::Testing {
namespace {

using Standin::LocationState;
using Standin::WifiState;

/// The join flow by itself, with as little of an owner as it needs.
class WifiJoin : public UiTest {
protected:
    static WifiState& Wifi() { return phone().State().wifi; }
    // For pages that have the button, since the result of the search is used directly.
    static bool CanContinue() { return Screen::FindButton("continue_button")->Interactable(); }

    void SetUpUi(const QString& locale) override {
        UiTest::SetUpUi(locale);
        Wifi().currentSsid = WifiState::kHomeSsid;
    }

    void StartFlow() {
        outcome.clear();
        flow = Scene::Instantiate<AndroidConnectionFlow>(Bundled("needs_hub_connection", "AndroidConnectionFlow"));
        const auto end = [this](const QString& how) {
            // Added and not assigned, so a flow that reported twice would leave "joinedfailed" and
            // fail the comparison.
            outcome += how;
            flow->Disable();
            Destroy(flow);
        };
        flow->OnScreenComplete += {flow, [end](bool success) { end(success ? "joined" : "failed"); }};
        flow->OnCancelFlow += {flow, [end] { end("cancelled"); }};
        // The owner's part when connecting begins: the flow waits to be told to add its connecting
        // page.
        flow->OnStartConnect += {flow, [this] { flow->AddConnectingPrefab(nullptr); }};
        // Comes after the handlers are in place, so that no signal sent during it is missed.
        flow->Initialize(true);
        Step(3);
    }

    /// With a network that the phone knows, the flow asks nothing.
    void StartJoining(int failingJoins) {
        Wifi().scanned = Wifi().networks[0].known = true;
        // The number of joins that fail before one works; -1 stands for a network that never lets
        // the phone in.
        Wifi().failingJoins = failingJoins;
        StartFlow();
    }

    void Post(const QStringList& message) {
        // The first string names the message and the rest are its parameters. The steps give the
        // flow time to act on it.
        phone().PostMessage(message);
        Step(2);
    }

    QPointer<AndroidConnectionFlow> flow;
    QString outcome;
};

TEST_F(WifiJoin, AsksForEachPermissionAtMostTwice) {
    struct Case {
        LocationState location;
        QStringList questions;
        bool isCancelled;
        bool isOfferedAgain;
    };
    // A refusal brings a second, more pressing question, unless the phone may not ask again, as in
    // the fourth case. The last two cases differ in what follows: a refused permission makes the
    // flow unavailable, while a location service left off does not.
    const Case cases[] = {
        {{.granted = false, .serviceOn = false}, {"locationPermission"}, false, true},
        {{.serviceOn = false}, {"enableLocation"}, false, true},
        {{.granted = false, .userGrants = false}, {"locationPermission", "pleaseLocationPermission"}, true, false},
        {{.granted = false, .userGrants = false, .mayAskAgain = false}, {"locationPermission"}, true, false},
        {{.serviceOn = false, .userEnablesService = false}, {"enableLocation", "pleaseEnableLocation"}, true, true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        // Settings kept from the case before would otherwise carry over into this one.
        QuorPrefs::DeleteAll();
        Restart();
        phone().State().location = expected.location;
        StartFlow();
        for (const QString& question : expected.questions) {
            ASSERT_TRUE(WaitUntil([&] { return Screen::Shows("#wifi." + question); }, 1));
            Tap("ok_button");
            EXPECT_TRUE(Screen::Shows("#label.waiting"));
            // Once pressed, the button waits and cannot be tapped, so a question is not answered
            // twice.
            EXPECT_NE(Screen::WhyUntappable("ok_button"), "");
        }
        Wait(3);
        EXPECT_EQ(outcome, expected.isCancelled ? "cancelled" : "");
        EXPECT_EQ(Screen::Shows("#wifi.password.title"), !expected.isCancelled);
        EXPECT_EQ(AndroidConnectionFlow::IsAvailable(), expected.isOfferedAgain);
        phone().State().location.granted = true;
        EXPECT_TRUE(AndroidConnectionFlow::IsAvailable());
    }
}

TEST_F(WifiJoin, AScanWithoutPermissionGoesBackOnceAndThenGivesUp) {
    // After one issue the flow asks for its scan again and reaches the password page; after the
    // second it cancels itself.
    for (const int issues : {1, 2}) {
        Restart();
        Wifi().scanPermissionIssues = issues;
        StartFlow();
        Wait(3);
        EXPECT_EQ(outcome, issues == 2 ? "cancelled" : "");
        EXPECT_EQ(Screen::Shows("#wifi.password.title"), issues == 1);
    }
}

TEST_F(WifiJoin, MessagesWithoutParametersAreReadAsEmpty) {
    phone().State().location = {.granted = false};
    StartFlow();
    Tap("ok_button");
    Post({"scanPermissionsIssue"});
    // A result without its value counts as a refusal, which brings up the second question.
    Post({"permissionResult"});
    EXPECT_TRUE(Screen::Shows("#wifi.pleaseLocationPermission"));

    Restart();
    StartJoining(0);
    // Neither bare message may count as a failed try: the flow still joins, and without a
    // reconnect.
    Post({"wifiStatus"});
    Post({"connectionFinished"});
    Wait(1);
    EXPECT_EQ(outcome, "joined");
    EXPECT_EQ(phone().CallCount("reconnect"), 0);
}

TEST_F(WifiJoin, TheListFollowsTheScans) {
    // Searched for again at each call, because rows come and go with the scans.
    const auto rows = [] { return FindAllInChildren<AndroidNetworkCell>(Scene::Root()); };
    // Five networks make three rows: "Home" is no robot, and the two called "Tumbo_B" share a row.
    // The last name holds markup, which has to appear as plain text.
    const QList<Standin::WifiNetwork> all{{"Tumbo_A"}, {"Home"}, {"Tumbo_B"}, {"Tumbo_B"}, {"Tumbo_<b>C"}};
    Wifi().networks = all;
    StartFlow();
    Wait(2);
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_TRUE(Screen::Shows("Tumbo_<b>C"));
    EXPECT_FALSE(CanContinue());
    Tap(rows()[0]);
    EXPECT_TRUE(CanContinue());

    // The selected network is no longer in the scan, so its row and the selection go with it.
    Wifi().networks = {all.last()};
    Wait(3);
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_FALSE(CanContinue());

    Wifi().networks = all;
    Wait(3);
    ASSERT_EQ(rows().size(), 3u);
    // The row that stayed keeps its place at the front and the returning ones follow it, so row 1
    // is "Tumbo_A". The later of the two taps decides.
    Tap(rows()[2]);
    Tap(rows()[1]);
    Tap("continue_button");
    EXPECT_EQ(flow->SelectedSSID, "Tumbo_A");
}

TEST_F(WifiJoin, ThePasswordHasTwelveOrSeventeenCharactersAndTheRobotCanBeChanged) {
    StartFlow();
    Wait(1);
    auto* field = FindInChildren<InputField>(Scene::Root());
    // With nothing typed the button is off, but no rule or error is shown yet.
    EXPECT_FALSE(CanContinue() || Screen::Shows("#wifi.password.rule") || Screen::Shows("#wifi.password.wrong"));
    // Twelve characters without hyphens or seventeen with them (5+1+5+1+5) are valid. Lengths of
    // 11, 13 and 16 fail, and so do twelve characters with a space or an underscore among them.
    const std::pair<QString, bool> cases[] = {
        {"abcdef123456", true},  {"abcdef12345", false},  {"12345-ABCDE-fghij", true}, {"abcdef1234567", false},
        {"abcdef 23456", false}, {"abcdef_23456", false}, {"1234567890123456", false},
    };
    for (const auto& [typed, isValid] : cases) {
        field->SetText({});
        Type(typed);
        EXPECT_EQ(field->Text(), typed.toUpper());
        EXPECT_EQ(CanContinue(), isValid) << qPrintable(typed);
        // The rule is on the screen exactly when the password is not valid.
        EXPECT_NE(Screen::Shows("#wifi.password.rule"), isValid);
    }

    Tap("wrong_tumbo"); // the list shows although there is only one robot
    Tap("close_button");
    EXPECT_EQ(outcome, "cancelled");
}

TEST_F(WifiJoin, RetriesFreelyForTenSecondsAndNeverAfterThirty) {
    // Five joins fail and the sixth works, which is why the last retry is logged with 6.
    StartJoining(5);
    Wait(4);
    EXPECT_EQ(outcome, "joined");
    EXPECT_EQ(log.Named("android_connect.retry").back().value, "6");
    EXPECT_EQ(log.Count("android.stage.begin"), 0);

    Restart();
    StartJoining(-1);
    // The end falls between 12.8 and 13.8 seconds, later than the ten of free retrying, because
    // some time passes between the last failure and its report.
    Wait(12.8);
    EXPECT_EQ(outcome, "");
    Wait(1);
    EXPECT_EQ(outcome, "failed");

    // A phone that is slow to fail.
    for (const auto& [secondsPerTry, retries] : {std::pair{11, 2}, {16, 1}, {31, 0}}) {
        Restart();
        Wifi().robotAnswersPing = false;
        StartJoining(0);
        // One pass more than there are retries, for the first try. At 11 seconds a try, the
        // failures come at 11, 22 and 33: the first two are retried, the third is past thirty. At
        // 16 they come at 16 and 32, which leaves one retry, and at 31 none.
        for (int attempt = 0; attempt <= retries; ++attempt) {
            Wait(secondsPerTry);
            Post({"connectionFinished", "false"});
        }
        Wait(3.1);
        EXPECT_EQ(outcome, "failed");
        EXPECT_EQ(phone().CallCount("reconnect"), retries);
    }
}

TEST_F(WifiJoin, CancellingAfterTheLastTryLeavesNothingToReportTo) {
    StartJoining(-1);
    ASSERT_TRUE(WaitUntil([&] { return log.Count("android_connect.failed") == 1; }));
    Tap("cancel_button");
    // Longer than the flow takes to report a failure. A late report would add "failed" to the
    // outcome.
    Wait(4);
    Tap("cancel_button");
    EXPECT_EQ(outcome, "cancelled");
    EXPECT_FALSE(AndroidConnectionFlow::Instance());
}

} // namespace
} // namespace Quor::Tumbo::Testing
