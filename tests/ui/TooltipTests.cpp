/*
 * Checks when tooltips open, what they say, where they are placed and what closes them. Tests put
 * items behind the main canvas, tap them or call TooltipManager directly, and then read the
 * current tooltip through the fixture. Time matters throughout: waits let a tooltip settle or run
 * out. The later tests feed engine messages in by hand to see how need meters and the bonus bar
 * choose their text.
 */
#include "WidgetTest.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ProgressReports.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/PhoneScreen.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"
#include "ui/tooltips/TooltipGenericBaseDataComponent.h"
#include "ui/tooltips/TooltipManager.h"

namespace Quor::Tumbo::Testing {
namespace {

using Caret = TooltipWidget::CaretPosition;

class Tooltips : public WidgetTest {
protected:
    // The base class builds the UI first, because the tooltip template is opened in it and
    // UIManager must exist to be moved to the front.
    void SetUpUi(const QString& locale) override {
        WidgetTest::SetUpUi(locale);
        Open(TemplateFrom("Tooltips {}"));
        MoveToFront(UIManager::Instance());
    }

    /// Behind the main canvas, as a view is behind its tooltips.
    void ShowBehind(const QString& qmlItems) { SetSiblingIndex(Show("NightBackdrop {}\n" + qmlItems), 0); }

    static TooltipWidget* Tip() { return TooltipManager::Instance()->CurrentToolTip(); }
    // "none" means that no tooltip is open, which keeps it apart from an open tooltip with an
    // empty body.
    static QString Body() { return Tip() ? Part<TumboText>(Tip(), "bodyText")->DisplayText() : "none"; }

    // The two body keys let a test pick a message by index: 0 reads "Yes" and 1 reads "No".
    static constexpr const char* kCard = R"(PrimaryButton { objectName: "card"; width: 400; height: 400
        lumEventButtonName: "card"; lumEventViewController: "test"
        TooltipGenericBaseDataComponent { headerLocKeys: ["button.help"]; bodyLocKeys: ["button.yes", "button.no"] } })";
};

TEST_F(Tooltips, StayUntilTheNextTouchOrTheirTimeOrAViewCloses) {
    ShowBehind(kCard);
    int clicks = 0;
    Named<TumboButton>("card")->onClick += {&owner, [&] { ++clicks; }};
    Tap(Named("card"));
    // Three seconds are within the tooltip's lifetime, so it must still be there. The tap that
    // opened it also counts as a click on the button.
    Wait(3);
    EXPECT_EQ(Body(), "Yes");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.Named("tooltip.show").at(0).value, "button.yes");

    Tap(Named("card"));
    // The second tap replaces the first tooltip and starts the time anew. It is still up after 4.8
    // seconds and gone after 5.1, so the lifetime ends between the two.
    Wait(4.8);
    EXPECT_EQ(FindAllInChildren<TooltipWidget>(Scene::Root()).size(), 1u);
    Wait(0.3);
    EXPECT_EQ(Body(), "none");

    Tap(Named("card"));
    Tap(QPointF(1500, 900));
    EXPECT_EQ(Body(), "none");

    UIManager::OpenView(TemplateFrom("BaseView { lumEventDialogName: 'view' }"));
    Settle();
    // Opened while the view is showing and with no touch afterwards, so only the closing of the
    // view can remove it this soon.
    TooltipManager::Instance()->ShowToolTip("", "Hello", UIManager::GetUICanvas(), {}, Caret::Down);
    UIManager::CloseCurrentView();
    Settle();
    EXPECT_EQ(Body(), "none");
}

TEST_F(Tooltips, ALockedCardShowsTheMessageThatItIsGiven) {
    ShowBehind(kCard);
    auto* card = Named<TumboButton>("card");
    card->SetComponentEnabled(false);
    TooltipManager::Instance()->SetToolTipEnabled(card, false);
    Tap(card);
    EXPECT_EQ(Body(), "none");
    // Giving a message makes the disabled tooltip show again. Index 1 selects the second body key;
    // 2 is past the end and -1 before the start, and both open a tooltip with an empty body
    // instead of failing.
    for (const auto& [message, body] : {std::pair{1, "No"}, {2, ""}, {-1, ""}}) {
        TooltipManager::Instance()->SetToolTipMessage(card, message);
        Tap(card);
        EXPECT_EQ(Body(), body);
    }

    Destroy(TooltipManager::Instance());
    Tap(QPointF(1500, 900));
    // Drops the tooltip.show entries of the earlier taps, so that the count of 0 speaks for the
    // last tap alone.
    log.Clear();
    log.ExpectError("TooltipManager.NullInstance");
    Tap(card);
    EXPECT_EQ(log.Count("tooltip.show"), 0);
}

TEST_F(Tooltips, KeepAwayFromTheEdges) {
    ShowBehind(kCard);
    Tap(QPointF(5, 300));
    // The tap was 5 from the left edge, but the tooltip's origin is held at 40.
    EXPECT_EQ(Tip()->mapToScene({}).toPoint(), QPoint(40, 200));

    struct Case {
        Caret asked;
        QPointF at;
        Caret shown;
        QPointF shownAt;
    };
    // An upward caret turns sideways beyond 460 from the middle: 461 gives Right, -461 gives Left,
    // and 460 stays Up. A tooltip that stays Up is moved from -500 to -385, while the sideways
    // ones keep their height. DownRight keeps its caret and is pulled in from 900 to 840.
    for (const Case& c : {Case{Caret::Up, {461, 0}, Caret::Right, {461, 0}},
                          {Caret::Up, {-461, -500}, Caret::Left, {-461, -500}},
                          {Caret::Up, {460, -500}, Caret::Up, {460, -385}},
                          {Caret::DownRight, {900, -500}, Caret::DownRight, {840, -500}},
                          {Caret::Left, {900, 500}, Caret::Left, {900, 500}}}) {
        TooltipManager::Instance()->ShowToolTip("Header", "Body", UIManager::GetUICanvas(), c.at, c.asked);
        Wait(0.2);
        EXPECT_EQ(Tip()->Caret(), c.shown);
        EXPECT_EQ(LocalPosition(Tip()), c.shownAt);
        // Joining the faults makes a failure print them instead of just their number.
        EXPECT_EQ(Screen::TextFaults().join('\n'), "");
    }
}

TEST_F(Tooltips, EveryCaretIsDrawn) {
    ShowBehind("Card { x: 1000; y: 20; width: 900; height: 1040 }");
    // Carets are made from the numbers 0 to 6, and the number also names the screenshot, so
    // reordering the enum changes which picture each is compared with.
    for (int caret = 0; caret < 7; ++caret) {
        TooltipManager::Instance()->ShowToolTip("Energy", "Tumbo is getting hungry. Feed Tumbo with a cube soon!",
                                                UIManager::GetUICanvas(), {}, Caret(caret));
        Wait(0.2);
        CheckedScreenshot(QString("widgets-tooltip-%1").arg(caret));
    }
}

TEST_F(Tooltips, ANeedsMeterTellsOfItsDisplayedBracket) {
    for (const QString& locale : kLocales) {
        Restart(locale);
        ShowBehind("NeedBar { objectName: 'meter'; need: 'Energy'; x: 670; y: 170 }");
        ReportNeeds(0.2f, NeedBracketId::Warning);
        // Puts the Warning report on display. The Full report that follows is not popped, so the
        // tooltip must still speak of the warning although the engine's newest value is 1.
        NeedsStateManager::Instance()->PopLatestEngineValue(NeedId::Energy);
        ReportNeeds(1, NeedBracketId::Full);
        Tap(Named("meter"));
        Wait(0.2);
        EXPECT_TRUE(Screen::Shows("#needs.meter.energy.warning"));
        CheckedScreenshot("widgets-need-tooltip-" + locale);
    }
}

TEST_F(Tooltips, TheBonusBarAsksTheEngineOnceAndCountsItsTaps) {
    ShowBehind("Panel { objectName: 'bar'; x: 700; y: 100; width: 500; height: 88; BonusBarTip { x: 16; y: 16; "
               "objectName: 'tip' } }");
    const auto icon = [] { return Part<TumboImage>(Named("tip"), "toolTipNotifIconImage")->Sprite().path(); };
    // Leaves the request unanswered, so the second tap comes while the first is still waiting and
    // must not send another.
    engine.Swallow("GetStarStatus");
    Tap(Named("bar"));
    Tap(Named("bar"));
    EXPECT_EQ(Sent<ExternalInterface::GetStarStatus>().size(), 1u);
    EXPECT_EQ(Body(), "none");
    EXPECT_EQ(icon(), "info-circle-fill");

    Deliver(ExternalInterface::StarStatus{51'900, true});
    // 51,900 seconds are 14 hours (50,400) and 25 minutes (1,500).
    EXPECT_EQ(Body(), "You earned today’s star! The next one comes in 14 h 25 min.");
    Wait(0.2);
    CheckedScreenshot("widgets-bonus-tooltip");
    TooltipManager::Instance()->HideToolTip();
    // A status that arrives when no tap is waiting for it must not open a tooltip.
    Deliver(ExternalInterface::StarStatus{60, false});
    EXPECT_EQ(Body(), "none");

    Tap(Named("bar"));
    Step(2);
    EXPECT_TRUE(Body().startsWith("Fill the Play meter"));
    EXPECT_EQ(icon(), "info-circle");
    // The two taps that shared one request are counted separately, and this one makes three. The
    // icon has by now lost its fill, which it still had after the second.
    EXPECT_EQ(DataPersistenceManager::Instance().Profile().NumTimesToolTipNotifTapped, 3);

    // On a mock connection the tooltip opens without asking the engine. Clearing the sent messages
    // first keeps the earlier request out of the check.
    Manager().SetRobotConnectionType(EngineLink::ConnectionType::Mock);
    ClearSent();
    Tap(Named("bar"));
    EXPECT_NE(Body(), "none");
    EXPECT_TRUE(Sent<ExternalInterface::GetStarStatus>().empty());
}

TEST_F(Tooltips, TheHubsOwnWaitForTheTutorialsRewardBox) {
    // With thirteen stages of 1 the same taps on meter and bar neither open a tooltip nor raise
    // the tap count.
    OnboardingProgress::Instance().SetNumOnboardingStages(QList<int>(13, 1));
    ShowBehind(
        "NeedBar { objectName: 'meter' } Item { objectName: 'bar'; y: 300; width: 99; height: 99; BonusBarTip {} }");
    Tap(Named("meter"));
    Tap(Named("bar"));
    Step(2);
    EXPECT_EQ(log.Count("tooltip.show"), 0);
    EXPECT_EQ(DataPersistenceManager::Instance().Profile().NumTimesToolTipNotifTapped, 0);
}

} // namespace
} // namespace Quor::Tumbo::Testing
