/*
 * Drives the walkthrough kit's balloons, continue button, arrows and dimmer in a small scene with
 * one card button. The fixture counts taps on the continue button and on the card, and the tests
 * reach the balloon and the arrows through the kit's properties. Shows and hides take time, so the
 * tests wait before they look.
 */
#include "WidgetTest.h"
#include "platform/scene/Coordinates.h"
#include "ui/buttons/TumboButton.h"
#include "ui/walkthrough/OnboardingScriptedStageAsset.h"

namespace Quor::Tumbo::Testing {
namespace {

class Walkthrough : public WidgetTest {
protected:
    void SetUpUi(const QString& locale) override {
        WidgetTest::SetUpUi(locale);
        Show(R"(NightBackdrop {}
            PrimaryButton { objectName: "card"; x: 300; y: 400; width: 420; height: 300; text: "#button.play"
 }
            WalkthroughKit { objectName: "kit" })");
        kit = Named<OnboardingScriptedStageAsset>("kit");
        // "Test" ends up in the continue button's name: Tap finds it as Onboarding.Test.
        kit->Initialize({&owner, [this] { ++continues; }}, "Test");
        Named<TumboButton>("card")->Initialize({&owner, [this] { ++cardTaps; }}, "card", "test");
        log.Clear(); // the card has met its first frame before it could have its handler
        Step();
    }

    OnboardingScriptedStageAsset* kit = nullptr;
    int continues = 0;
    int cardTaps = 0;
};

TEST_F(Walkthrough, ABalloonPointsFromAnAnchorAndItsButtonGoesOn) {
    kit->ShowBalloonAtAnchor(Named("card"), -40, -90, "button.soundsGood").OnComplete({&owner, [this] {
                                                                                           kit->ShowContinueButton();
                                                                                       }});
    Wait(0.6);
    const QQuickItem* balloon = kit->property("onboardingBalloon").value<QQuickItem*>();
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_FLOAT_EQ(float(balloon->scale()), 1);
    // The balloon's own origin is its tip. From the card at (300, 400), the offsets -40 and -90
    // put it at (260, 490) in the kit's coordinates.
    const QPointF tip = kit->mapFromItem(balloon, QPointF());
    EXPECT_NEAR(tip.x(), 300 - 40, 0.5);
    EXPECT_NEAR(tip.y(), 400 + 90, 0.5); // y up: a negative offset is lower
    EXPECT_TRUE(Screen::Shows("#button.soundsGood"));
    CheckedScreenshot("walkthrough-anchored");

    Tap("Onboarding.Test");
    EXPECT_EQ(continues, 1);
    kit->HideAll();
    Wait(0.26);
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_FALSE(Screen::FindButton("Onboarding.Test"));
}

TEST_F(Walkthrough, AShowRightAfterAHideStays) {
    kit->ShowCenteredBalloon("button.soundsGood");
    kit->ShowCenteredContinueButton();
    Wait(0.3);
    kit->HideAll();
    // Shorter than the 0.26 s that the first test gives a hide to finish, so the new show comes
    // close behind it. The 0.5 s after the show outlasts the hide, whose end must not take the new
    // balloon away.
    Wait(0.1);
    kit->ShowBottomBalloonAtAnchor(Named("card"), 0, 0, "button.yes");
    Wait(0.5);
    EXPECT_TRUE(Screen::Shows("#button.yes"));
    EXPECT_FALSE(Screen::FindButton("Onboarding.Test"));
    kit->ShowCenteredContinueButton();
    kit->ShowArrows();
    Wait(0.6);
    const auto* arrows = kit->property("arrowContainer").value<QQuickItem*>();
    EXPECT_TRUE(arrows->isVisible());
    EXPECT_FLOAT_EQ(float(arrows->opacity()), 1);
    CheckedScreenshot("walkthrough-centered");
}

TEST_F(Walkthrough, TheDimmerKeepsTapsAwayWhileItShows) {
    kit->SetDimmerVisibility(true);
    Wait(0.3);
    EXPECT_FALSE(Screen::WhyUntappable("card").isEmpty());
    kit->SetDimmerVisibility(false);
    Wait(0.3);
    Tap("card");
    EXPECT_EQ(cardTaps, 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing
