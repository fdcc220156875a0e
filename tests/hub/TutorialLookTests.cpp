/*
 * Plays the tutorial through the hub against a simulated robot and cube, and checks how it looks
 * on phones of several shapes and in several languages. The first fixture walks the whole tutorial
 * in one long test, where each step leaves the app in the state that the next one needs. The
 * second fixture derives from it, opens the hub at a chosen phase and measures balloons against
 * the things that they point at. In both, the screen size and the player's finished phases are set
 * before the hub loads, and the phase under test runs after that. Pictures are taken once movement
 * has had time to end.
 */
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "hub/care/NeedsMetersWidget.h"
#include "hub/onboarding/OnboardingManager.h"
#include "hub/rewards/StarBar.h"
#include "hub/sparks/tricks/TricksView.h"
#include "messages/shared/ObjectEnums.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/PhoneScreen.h"
#include "standin/engine/robot/Geometry.h"
#include "support/hub/HubTest.h"
#include "support/ui/Looks.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/buttons/TumboButton.h"
#include "ui/meters/NeedsMeter.h"
#include "ui/text/TextLabel.h"
#include "ui/walkthrough/OnboardingBalloon.h"

namespace Quor::Tumbo::Testing {
namespace {

using enum OnboardingPhases;

/// Every stage and balloon of the tutorial in every language, at both ends of the shapes that a phone has.
class TutorialLook : public HubTest, public ::testing::WithParamInterface<Look> {
protected:
    // GoogleTest builds the fixture before it calls SetUp, so this value is already in place when
    // any set-up code reads it.
    TutorialLook() { hasDoneTutorial = false; }
    QString Locale() const override { return GetParam().locale; }

    static bool IsRequired(OnboardingPhases phase) {
        return OnboardingProgress::Instance().IsOnboardingRequired(phase);
    }
    static PlayerProfile& Profile() { return DataPersistenceManager::Instance().Profile(); }

    // The pause comes before the picture so that a screen that has just appeared is not caught
    // halfway in. Language and shape are part of the name, so that the looks do not share one
    // picture.
    void Picture(const QString& name) {
        Wait(0.6);
        CheckedScreenshot("tutorial-" + name + '-' + Locale() + '-' + GetParam().shape);
    }
    /// Waits for a balloon's continue button, shows it, taps it, and waits until it has gone.
    void Read(const QString& button, const QString& name) {
        // A failed ASSERT leaves this helper alone: the test that called it goes on with its next
        // step, so later failures may only follow from the first one. The name in the message
        // tells which balloon was awaited, since several share one button name.
        ASSERT_TRUE(WaitUntil([&] { return Screen::WhyUntappable(button).isEmpty(); }, 10)) << name.toStdString();
        Picture(name);
        Tap(button);
        Wait(0.5);
    }
    void WaitForText(const QString& text) {
        ASSERT_TRUE(WaitUntil([&] { return Screen::Shows(text); }, 20));
    }
    // The place is worked out from the robot's pose at the moment of the call, so call this once
    // the robot stands where it is to look from. A later move of the robot does not take the cube
    // along.
    void PutCubeAhead() {
        const Standin::TablePose ahead = Standin::Ahead(engine.ReadWorld().pose, 140);
        engine.MoveCube(1, ahead.x, ahead.y);
    }
};

TEST_P(TutorialLook, EveryStageAndBalloonFits) {
    // The size comes before the hub is loaded, so that its screens are laid out for this shape
    // from the start.
    PhoneScreen::Get().Resize(GetParam().size);
    Profile().OnboardingStages[MeetTumbo] = 99; // the face's own screens are pictured with its activity
    Connect();
    OnboardingManager::Instance()->FirstTime = true;
    LoadHub();
    WaitForHubScreen();

    WaitForText("#onboarding.TumboNeedsCharge.title");
    Picture("charge");
    engine.PutOnTable(0, 0);
    WaitForText("#onboarding.TumboNeedsCharge.PutBackOnCharger");
    Picture("charge-off");
    engine.PutOnCharger();
    // The countdown starts at 180 and stands still while the robot is off its charger. The robot
    // is back on it before this wait, so 181 seconds outlast what is left, however long the
    // pictures above took.
    Wait(181);
    Read("Onboarding.ChargeTumboStage(Clone)", "charged");
    Read("Onboarding.SkipOrContinueStage(Clone)", "hello");
    // Two pages in a row use the same button name. Read's pause after the tap keeps the second
    // call from finding the first page's button still there.
    Read("Onboarding.OnboardingInstructionsView(Clone)", "play-space");
    Read("Onboarding.OnboardingInstructionsView(Clone)", "edges");
    WaitForText("#onboarding.WakeUp.title");
    Picture("wake-up");

    WaitForText("#onboarding.Phase3.Header1");
    Picture("show-cube");
    engine.LiftRobot();
    WaitForText("#onboarding.Phase3.ErrorTumbo");
    Picture("show-cube-lifted");
    engine.PutRobotDown();
    Tap("Onboarding.ShowCubeStage(Clone)");
    // The cube is turned over before it is put in front of the robot. The other way round, the
    // stage could find it upright first and never show this mistake.
    engine.TurnCube(1, UpAxis::ZNegative);
    PutCubeAhead();
    WaitForText("#onboarding.Phase3.ErrorCubeRightSideUp");
    Picture("show-cube-upside-down");
    engine.TurnCube(1, UpAxis::ZPositive);
    WaitForText("#onboarding.Phase3.Body2");
    Picture("show-cube-found");
    engine.MoveCube(1, 200, 200);
    WaitForText("#onboarding.Phase3.ErrorCube");
    Picture("show-cube-moved");
    engine.LiftRobot(); // the fourth mistake
    // The first lift brought ErrorTumbo, but this one follows a lift, an upside-down cube and a
    // moved cube, and so brings the final message. Adding or removing a mistake above changes
    // which text is due here.
    WaitForText("#onboarding.Phase3.ErrorFinal");
    engine.PutRobotDown();
    Picture("show-cube-given-up");
    Tap("Onboarding.ShowCubeStage(Clone)");
    ASSERT_TRUE(WaitUntil([] { return !IsRequired(InitialSetup); }, 10));

    OnboardingManager::Instance()->StartPhase(PlayMeter_2018);
    Read("Onboarding.PlayMeter_2018", "play-meter");
    Read("Onboarding.PlayMeter_2018", "games-and-tricks");
    // This step goes on by a tap on the hub's own button and not on a continue button, so there is
    // nothing for Read to wait for: a fixed pause and a picture take its place.
    Wait(1);
    Picture("ask-for-a-trick");
    Tap("open_tricks_button");
    Read("Onboarding.Trick_2018", "trick");
    Wait(1);
    Picture("tap-the-trick");
    Tap("spark_cell_onboarding");
    Wait(1);
    Picture("doing-the-trick");
    // The robot has to perform the trick before the phase counts as done, hence the longer limit
    // than for the other phases.
    ASSERT_TRUE(WaitUntil([] { return !IsRequired(Trick_2018); }, 60));

    Read("Onboarding.RewardBox_2018", "reward-box");
    for (int tap = 0; tap < 4; ++tap)
        Tap("rewards_continue_button", 20);
    Profile().OSNotificationsPermissionsPromptShown = false; // as a player who was asked before would
    Read("Onboarding.FeedRepair_2018", "feed-repair");
    Read("Onboarding.FeedRepair_2018", "ready");
    WaitForText("#onboarding.notificationpreprompt.body");
    Picture("notifications");
    Tap("no_notifications_button");
    // No phase may be left to do before the last picture, or it would show a hub that the tutorial
    // still holds.
    ASSERT_TRUE(WaitUntil([] { return !OnboardingProgress::Instance().IsAnyOnboardingRequired(); }, 10));
    Picture("free-hub");
}

INSTANTIATE_TEST_SUITE_P(Locales, TutorialLook, EveryLook(), LookName);

/// The balloons over the hub, which the stages place by what they point at, at every shape of phone.
class TutorialBalloons : public TutorialLook {
protected:
    // Items under different parents have their own coordinates. Every rectangle is brought into
    // the canvas's, so that they can be compared with each other.
    static QRectF InCanvas(const QQuickItem* item) { return item->mapRectToItem(Canvas(), item->boundingRect()); }
    static QQuickItem* Canvas() { return PhoneScreen::Get().Canvas(); }
    /// Whether the round arrow reaches into the rectangle.
    static bool Overlaps(const QQuickItem* arrow, const QRectF& rect) {
        // The point of the rectangle nearest to the centre decides. With a centre at (100, 50), an
        // arrow 40 wide and a rectangle from (110, 0) to (200, 40), that point is (110, 40), about
        // 14.1 away and within the radius of 20, so they overlap. A centre inside the rectangle
        // gives a distance of 0, and an arrow that just touches the edge does not count.
        const QPointF center = CenterOf(arrow);
        const QPointF nearest(std::clamp(center.x(), rect.left(), rect.right()),
                              std::clamp(center.y(), rect.top(), rect.bottom()));
        return QLineF(center, nearest).length() < arrow->width() / 2;
    }
    static const QQuickItem* Meter(NeedId need) { return HubScreen()->MetersWidget()->Meter(need); }

    static const QQuickItem* Bar() { return FindInChildren<StarBar>(Canvas()); }

    /// The hub of a child who has met the robot, at this test's shape, as the tutorial's phase begins.
    void StartOnTheHub(OnboardingPhases phase) {
        PhoneScreen::Get().Resize(GetParam().size);
        // Both phases are marked before the hub loads, so that it does not open into them.
        // StartPhase comes last, because it needs the hub's onboarding manager.
        Profile().OnboardingStages[InitialSetup] = 99;
        Profile().OnboardingStages[MeetTumbo] = 99;
        Connect();
        LoadHub();
        WaitForHubScreen();
        OnboardingManager::Instance()->StartPhase(phase);
    }

    /// Once the balloon's continue button has come: the caret touches the target, which the balloon leaves in sight
    /// together with what else it speaks of, neither the balloon nor its button covers an arrow that shows, and the
    /// button lies on the balloon alone.
    void ReadPointingAt(const QString& button, const QString& name, const QQuickItem* target,
                        std::initializer_list<const QQuickItem*> spokenOf = {}) {
        // Searches afresh at each call, because the balloon in sight may change between the waits.
        // It gives null while none is visible, so callers check it before they use it.
        const auto shown = []() -> OnboardingBalloon* {
            for (OnboardingBalloon* balloon : FindAllInChildren<OnboardingBalloon>(Canvas()))
                if (balloon->isVisible())
                    return balloon;
            return nullptr;
        };
        // As soon as it has popped up, before its button has come.
        ASSERT_TRUE(WaitUntil([&] { return shown() && LocalScale(shown()) == QPointF(1, 1); }, 10))
            << name.toStdString();
        // Measured at full scale and before the button comes, for comparison with the same bubble
        // afterwards. Measured during the pop-up, it would differ in any case.
        const QRectF bubbleBeforeButton = InCanvas(FindByName("balloon_bubble", shown()));
        ASSERT_TRUE(WaitUntil([&] { return Screen::WhyUntappable(button).isEmpty(); }, 10)) << name.toStdString();
        Wait(0.6);
        ASSERT_TRUE(shown()) << name.toStdString();
        const QRectF bubble = InCanvas(FindByName("balloon_bubble", shown()));
        EXPECT_EQ(bubble, bubbleBeforeButton) << name.toStdString() << " grows when its button comes";
        // Without a hub screen, or without a logo on it, this is null and the check below passes.
        const auto* logo = HubScreen() ? HubScreen()->property("titleLogoImage").value<QQuickItem*>() : nullptr;
        EXPECT_FALSE(logo && bubble.intersects(InCanvas(logo))) << name.toStdString() << " covers the logo";
        const QRectF continueButton = InCanvas(Screen::FindButton(button));
        const QRectF caret = InCanvas(FindByName("balloon_caret", shown()));
        // The target is widened by 16 on each side, which lets the caret stop a little short of
        // it. A target from x = 100 to 200 counts as 84 to 216: a caret that begins at 210 passes,
        // one that begins at 220 fails.
        EXPECT_TRUE(InCanvas(target).adjusted(-16, -16, 16, 16).intersects(caret))
            << name.toStdString() << ": the caret is not at " << qPrintable(target->objectName());
        // The caret's border may touch it.
        EXPECT_FALSE(bubble.intersects(InCanvas(target).adjusted(4, 4, -4, -4)))
            << name.toStdString() << " covers what it points at";
        // The same inset of 4 as for the target: an item from x = 100 to 200 counts as 104 to 196,
        // so a bubble that ends at 103 passes and one that ends at 110 fails.
        for (const QQuickItem* item : spokenOf)
            EXPECT_FALSE(bubble.intersects(InCanvas(item).adjusted(4, 4, -4, -4)))
                << name.toStdString() << " covers what it speaks of: " << item->metaObject()->className();
        EXPECT_TRUE(bubble.contains(continueButton))
            << name.toStdString() << "'s button lies outside the balloon, over what is beneath";
        // Arrows are known by their object name, and one under a hidden parent is passed over. The
        // name is compared first, so the parent is looked at for arrows alone and an item without
        // a parent does no harm.
        for (const QQuickItem* item : FindAllInChildren<QQuickItem>(Canvas())) {
            const bool isShownArrow = item->objectName() == "walkthrough_arrow" && item->parentItem()->isVisible();
            EXPECT_FALSE(isShownArrow && Overlaps(item, bubble)) << name.toStdString() << " covers an arrow";
            EXPECT_FALSE(isShownArrow && Overlaps(item, continueButton))
                << name.toStdString() << "'s button covers an arrow";
        }
        CheckedScreenshot("tutorial-balloon-" + name + '-' + GetParam().shape);
        Tap(button);
        // Gives the balloon time to go, so that the next call does not measure the one just read.
        Wait(0.5);
    }
};

TEST_P(TutorialBalloons, EachPointsAtWhatItNamesAndCoversNoArrow) {
    StartOnTheHub(PlayMeter_2018);
    ReadPointingAt("Onboarding.PlayMeter_2018", "play-meter", Meter(NeedId::Play));
    ReadPointingAt("Onboarding.PlayMeter_2018", "games-and-tricks", Meter(NeedId::Play));
    SetNeed(NeedId::Play, 1); // as the tutorial's trick leaves it, and its balloon waits for that
    OnboardingManager::Instance()->StartPhase(RewardBox_2018);
    ReadPointingAt("Onboarding.RewardBox_2018", "reward-box", Meter(NeedId::Play), {Bar()});
    OnboardingManager::Instance()->StartPhase(FeedRepair_2018);
    ReadPointingAt("Onboarding.FeedRepair_2018", "feed-repair", Meter(NeedId::Energy));
}

TEST_P(TutorialBalloons, TheTricksPagesPointsAtTheTrickAndLeavesItsNameAndPriceInSight) {
    // StartOnTheHub does not fit here: it waits for the hub screen and starts a phase by hand,
    // while with these three phases done the tutorial goes on to the tricks page by itself.
    PhoneScreen::Get().Resize(GetParam().size);
    for (const OnboardingPhases done : {InitialSetup, MeetTumbo, PlayMeter_2018})
        Profile().OnboardingStages[done] = 99;
    Connect();
    LoadHub(); // which the tutorial leaves for its tricks page
    // The cast gives null for any other view, so this wait also makes sure that the view used
    // below is a tricks page.
    ASSERT_TRUE(WaitUntil([] { return qobject_cast<TricksView*>(Ui().CurrentView()); }, 10));
    const auto* view = qobject_cast<TricksView*>(Ui().CurrentView());
    ReadPointingAt("Onboarding.Trick_2018", "trick", view->OnboardingTrickCardTransform());
}

TEST_P(TutorialBalloons, TheBalloonThatAsksForATrickLeavesTheTricksCardsNameAndPictureInSight) {
    StartOnTheHub(PlayMeter_2018);
    // The first two balloons are tapped away unmeasured, as another test measures them. The third,
    // which asks for a trick, is the one wanted here.
    for (int balloon = 0; balloon < 2; ++balloon) {
        ASSERT_TRUE(WaitUntil([] { return Screen::WhyUntappable("Onboarding.PlayMeter_2018").isEmpty(); }, 10));
        Tap("Onboarding.PlayMeter_2018");
        Wait(0.5);
    }
    // The list is taken once, and the iterators that the lambda returns belong to it, so they can
    // be compared with its end. Visibility is still read anew at each call.
    const std::vector<OnboardingBalloon*> balloons = FindAllInChildren<OnboardingBalloon>(Canvas());
    const auto shown = [&] {
        return std::ranges::find_if(balloons, [](const auto* balloon) { return balloon->isVisible(); });
    };
    ASSERT_TRUE(WaitUntil([&] { return shown() != balloons.end(); }, 5));
    Wait(1); // the card has grown to its size in the middle
    const QRectF bubble = InCanvas(FindByName("balloon_bubble", *shown()));
    const QQuickItem* tricks = HubScreen()->TricksButton();
    const auto* title = qobject_cast<const TextLabel*>(tricks->property("titleLabel").value<QQuickItem*>());
    const auto* picture = tricks->property("pictureImage").value<QQuickItem*>();
    ASSERT_TRUE(title && picture);
    EXPECT_TRUE(InCanvas(tricks).adjusted(-16, -16, 16, 16).intersects(InCanvas(FindByName("balloon_caret", *shown()))))
        << "the caret is at the card";
    // The name is measured by the text as drawn and not by the label's whole box, which may be
    // larger, so InCanvas does not serve here.
    EXPECT_FALSE(bubble.intersects(title->mapRectToItem(Canvas(), title->DrawnRect()))) << "it covers the card's name";
    const QRectF drawing = InCanvas(picture);
    // A quarter of the width is cut from each side: of a picture from x = 400 to 600, the part
    // from 450 to 550 must stay clear, and the balloon may lie over the rest.
    EXPECT_FALSE(bubble.intersects(drawing.adjusted(drawing.width() / 4, 0, -drawing.width() / 4, 0)))
        << "it covers the middle of the card's picture";
    CheckedScreenshot(QString("tutorial-balloon-ask-for-a-trick-") + GetParam().shape);
}

// While the tour of the play meter waits for its own step, a tap on a dimmed meter's button opens nothing. The tour
// begins as the hub screen opens, before its meters are made.
TEST_P(TutorialBalloons, TheDimmedCareButtonsDoNothingDuringThePlayMetersTour) {
    PhoneScreen::Get().Resize(GetParam().size);
    for (const OnboardingPhases done : {InitialSetup, MeetTumbo})
        Profile().OnboardingStages[done] = 99;
    Connect();
    // Polled until it holds. The manager may not exist yet, so that is asked first.
    const auto preloaded = [] {
        return OnboardingManager::Instance() && OnboardingManager::Instance()->PreloadOnboarding();
    };
    ASSERT_TRUE(WaitUntil(preloaded)); // as a child who comes from the first launch has them
    LoadHub();
    // The balloon's button shows that the tour is under way and waiting. Taps made earlier would
    // not test the dimmed state.
    ASSERT_TRUE(WaitUntil([] { return Screen::WhyUntappable("Onboarding.PlayMeter_2018").isEmpty(); }, 10));
    for (const char* button : {"energy_need_meter_button", "repair_need_meter_button"}) {
        const QQuickItem* care = Screen::FindButton(button);
        ASSERT_TRUE(care) << button;
        Tap(care);
        // A modal needs time to open. Without this the check could pass before one had appeared.
        Settle();
        EXPECT_EQ(TopModalName(), "") << button;
    }
}

// Thirteen looks, each run through the four tests of this fixture, make 52 runs. The long walk
// through the tutorial is not among them, since a parameterized test belongs to the suite that it
// was declared with.
INSTANTIATE_TEST_SUITE_P(Shapes, TutorialBalloons,
                         ::testing::Values(Look{"en-US", "4x3", {1024, 768}}, Look{"en-US", "16x9", {1280, 720}},
                                           Look{"en-US", "iPhoneX", {1624, 750}}, Look{"en-US", "20x9", {1600, 720}},
                                           Look{"de-DE", "4x3", {1024, 768}}, Look{"de-DE", "16x9", {1280, 720}},
                                           Look{"de-DE", "20x9", {1600, 720}}, Look{"fr-FR", "4x3", {1024, 768}},
                                           Look{"fr-FR", "16x9", {1280, 720}}, Look{"fr-FR", "20x9", {1600, 720}},
                                           Look{"ja-JP", "4x3", {1024, 768}}, Look{"ja-JP", "16x9", {1280, 720}},
                                           Look{"ja-JP", "20x9", {1600, 720}}),
                         LookName);

} // namespace
} // namespace Quor::Tumbo::Testing
