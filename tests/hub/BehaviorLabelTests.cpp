/*
 * Feeds the hub's behaviour label with engine messages and checks which text it shows, in which
 * colour and how soon. Behaviour names, spark rewards, the tutorial's text and the state of the
 * connection all compete for this one label. The fixture stops freeplay and starts from "Tumbo is
 * looking around", so that the tests decide what comes next. Many waits are set just before or
 * just after a switch, which ties them to the label's hold and fade times.
 */
#include "hub/world/HubTutorial.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/ProgressReports.h"
#include "platform/scene/PhoneScreen.h"
#include "robot/RobotEngineManager.h"
#include "support/hub/HubTest.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo::Testing {
namespace {

using ExternalInterface::BehaviorTransition;
using ExternalInterface::FreeplaySparksAwarded;

// The members are public because the reconnection test calls Award() through a BehaviorLabelTest
// reference, which protected access from the derived test class would not allow.
class BehaviorLabelTest : public HubTest {
public:
    void SetUp() override {
        HubTest::SetUp();
        OpenHub();
        // The test names the behaviours itself.
        NeedsHub_2018::Instance()->StopFreeplay();
        Wait(1);
        Transition("behavior.ExploreLookAroundInPlace");
        Wait(1.2);
        // A fatal failure in SetUp() keeps the test body from running, so every test can rely on
        // this starting text.
        ASSERT_EQ(Shown(), "Tumbo is looking around");
    }

    static TumboText& Label() { return *Named<TumboText>("behavior_label"); }
    static QString Shown() { return Label().Text(); }
    static bool ShowsConnected() { return Named<QQuickItem>("behavior_connected")->isVisible(); }

    // Only the key varies, since it selects the text. The behaviour IDs and classes are the same
    // filler in every message.
    void Transition(const char* key) {
        Deliver(BehaviorTransition(BehaviorID::Wait, BehaviorID::Wait, BehaviorClass::Wait, {}, BehaviorClass::Wait, {},
                                   key));
    }
    void Award(int sparks) { Deliver(FreeplaySparksAwarded(sparks, "needs.FreeplaySparksReward.CubeVisits")); }
};

TEST_F(BehaviorLabelTest, ItFollowsTheRobotInFreePlay) {
    NeedsHub_2018::Instance()->StartFreeplay();
    // The cube has to come first. The label already shows "looking around" from SetUp(), so
    // waiting for that text first would succeed at once and prove nothing.
    EXPECT_TRUE(WaitUntil([] { return Shown() == "Tumbo is visiting a cube"; }, 90));
    EXPECT_TRUE(WaitUntil([] { return Shown() == "Tumbo is looking around"; }, 90));
}

TEST_F(BehaviorLabelTest, ANewBehaviourShowsOnlyOnceItHasLasted) {
    Transition("behavior.AcknowledgeObject");
    Wait(0.3);
    // Goes back to the name already on the label after 0.3 s, before the half-second hold is over,
    // so the name in between must never appear.
    Transition("behavior.ExploreLookAroundInPlace");
    Wait(2);
    EXPECT_EQ(Shown(), "Tumbo is looking around") << "a name that gave way within half a second";

    Transition("behavior.AcknowledgeObject");
    // Counted from the transition, the old text is fully opaque at 0.45 s and fading at 0.65 s,
    // the new text is there at 0.95 s, and it is fully opaque by 1.35 s. The text changes while
    // the label is faded, not in full view.
    Wait(0.45);
    EXPECT_EQ(Shown(), "Tumbo is looking around");
    EXPECT_FLOAT_EQ(Label().opacity(), 1);
    Wait(0.2);
    EXPECT_EQ(Shown(), "Tumbo is looking around") << "fading out";
    EXPECT_LT(Label().opacity(), 1);
    Wait(0.3);
    EXPECT_EQ(Shown(), "Tumbo is visiting a cube");
    Wait(0.4);
    EXPECT_FLOAT_EQ(Label().opacity(), 1);
    EXPECT_EQ(Label().GetColor(), UIColorPalette::FreeplayBehaviorDefaultColor());

    Transition("");
    Wait(2);
    EXPECT_EQ(Shown(), "Tumbo is visiting a cube") << "an empty name leaves the last text";
}

TEST_F(BehaviorLabelTest, ASparkRewardShowsAtOnceInItsColourAndThenGivesWay) {
    Award(5);
    Wait(0.7);
    EXPECT_EQ(Shown(), "Tumbo played with its cubes and found 5 sparks!");
    EXPECT_EQ(Label().GetColor(), UIColorPalette::FreeplayBehaviorRewardColor());
    CheckedScreenshot("hub-behavior-reward");
    // Arrives while the reward is up. The name is kept and not dropped: at 2.7 s after the award
    // the reward still shows, and by 4.2 s this behaviour has replaced it.
    Transition("behavior.AcknowledgeObject");
    Wait(2);
    EXPECT_EQ(Shown(), "Tumbo played with its cubes and found 5 sparks!") << "it stays at least 2.5 s";
    Wait(1.5);
    EXPECT_EQ(Shown(), "Tumbo is visiting a cube");
    EXPECT_EQ(Label().GetColor(), UIColorPalette::FreeplayBehaviorDefaultColor());
}

TEST_F(BehaviorLabelTest, TheTutorialsTextStaysUntilItIsClearedOrARewardTakesItsPlace) {
    HubTutorial* tutorial = HubTutorial::Instance();
    ASSERT_TRUE(tutorial);
    tutorial->OnOverrideTickerString(QString("Tap a card"));
    Transition("behavior.AcknowledgeObject");
    // Twice the 2.5 s that a reward is held for, to show that the tutorial's text does not run out
    // by itself.
    Wait(5);
    EXPECT_EQ(Shown(), "Tap a card");
    EXPECT_EQ(Label().GetColor(), UIColorPalette::FreeplayBehaviorDefaultColor());

    Award(3);
    Wait(4);
    // The behaviour that was delivered while the tutorial's text covered it is the one that
    // appears after the reward.
    EXPECT_EQ(Shown(), "Tumbo is visiting a cube") << "the tutorial's text does not come back";

    tutorial->OnOverrideTickerString(QString("Tap a card"));
    Wait(1);
    // An empty optional lifts the override, and the label returns to the robot's current behaviour
    // without a new transition.
    tutorial->OnOverrideTickerString(std::nullopt);
    Wait(1.5);
    EXPECT_EQ(Shown(), "Tumbo is visiting a cube");
}

TEST_F(BehaviorLabelTest, TheRepairRequestShowsOnlyWhileRepairIsCritical) {
    Transition("behavior.Needs_SevereLowRepairRequest");
    Wait(2);
    EXPECT_EQ(Shown(), "Tumbo is looking around");
    // The key is dropped on the robot as well as on the label, so the same transition has to be
    // delivered again once repair is critical.
    EXPECT_TRUE(CurrentRobot()->CurrentBehaviorDisplayNameKey().isEmpty()) << "cleared on the robot";

    SetNeed(NeedId::Repair, 0);
    Transition("behavior.Needs_SevereLowRepairRequest");
    Wait(2);
    EXPECT_EQ(Shown(), "Tumbo needs a repair!");
}

TEST_F(BehaviorLabelTest, AfterAReconnectionItShowsNoStaleText) {
    // Each case leaves the label in a different mode just before the connection is lost, and names
    // the text expected after the robot is back.
    struct Case {
        const char* name;
        std::function<void(BehaviorLabelTest&)> before;
        QString afterwards;
    };
    const std::vector<Case> cases{
        {"a behaviour", [](auto&) {}, "Tumbo is visiting a cube"},
        {"a reward", [](auto& test) { test.Award(5); }, "Tumbo is visiting a cube"},
        {"the tutorial's text", [](auto&) { HubTutorial::Instance()->OnOverrideTickerString(QString("Tap a card")); },
         "Tap a card"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.before(*this);
        Wait(0.7);
        Deliver(ExternalInterface::RobotDisconnected{});
        // This item is hidden at once, while the label's text gets another 0.7 s to change.
        EXPECT_FALSE(ShowsConnected());
        Wait(0.7);
        EXPECT_EQ(Shown(), "Tumbo is not connected");
        CheckedScreenshot("hub-behavior-disconnected");

        ConnectRobot();
        Transition("behavior.AcknowledgeObject");
        // With the usual hold and fade the old text would still be there at 0.65 s, so the
        // expected text after 0.7 s means that the hold was skipped.
        Wait(0.7);
        EXPECT_TRUE(ShowsConnected());
        EXPECT_EQ(Shown(), each.afterwards) << "without the half-second wait";
        // Lifts the override and returns to the starting text, so that the next case does not
        // inherit anything from this one.
        HubTutorial::Instance()->OnOverrideTickerString(std::nullopt);
        Transition("behavior.ExploreLookAroundInPlace");
        Wait(2);
    }
}

TEST_F(BehaviorLabelTest, TheLongestTextsFitInEveryShapeAndLanguage) {
    const std::pair<const char*, QSize> shapes[] = {{"4x3", {1024, 768}}, {"20x9", {1600, 720}}};
    for (const QString& locale : kLocales) {
        Restart(locale);
        // The restart undoes what SetUp() did, so the hub is opened and freeplay stopped again for
        // each language.
        OpenHub();
        NeedsHub_2018::Instance()->StopFreeplay();
        Award(999);
        Wait(0.7);
        for (const auto& [name, size] : shapes) {
            PhoneScreen::Get().Resize(size);
            Wait(0.3);
            CheckedScreenshot("hub-behavior-" + locale + '-' + name);
        }
        // Puts the size back so that the next language starts from the same screen and not from
        // the last shape.
        PhoneScreen::Get().Resize({1280, 720});
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
