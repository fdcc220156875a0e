/*
 * Drives on-screen buttons with simulated fingers and checks what comes back: clicks, sounds, log
 * entries, colours, label positions and screenshots. Most tests build a scene with the fixture's
 * Make, which initializes the button as "go" and steps the scene, so that Tap("go") can find it.
 * The callback given there counts into a member shared by the whole test. Looks that fade or move
 * are read after a wait.
 */
#include "platform/input/Input.h"
#include "platform/input/PointerArea.h"
#include "platform/scene/Coordinates.h"
#include "support/ui/UiTest.h"
#include "ui/buttons/ButtonPressedDimmer.h"
#include "ui/buttons/TumboHoldButton.h"
#include "ui/buttons/TumboRadioButton.h"
#include "ui/buttons/TumboToggleButton.h"
#include "ui/inputs/ScrollRect.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;

// Googletest builds a new fixture for each test, so the click count starts at 0 there; a test that
// loops over several buttons has to reset it by hand.
class Buttons : public UiTest {
protected:
    /// Shows the items and initializes the first `T` among them as the button "go".
    template <class T = TumboButton>
    T* Make(const QString& qml) {
        // The QML goes inside a full-size Item, so it may hold several siblings, such as a
        // backdrop before the button. It must contain a T, since the result is used unchecked.
        T* button = FindInChildren<T>(Scene::Instantiate(TemplateFrom("Item { anchors.fill: parent\n" + qml + "}")));
        button->Initialize({&owner, [this] { ++clicks; }}, "go", "view");
        Step(2);
        return button;
    }

    int Sounds() { return int(std::ranges::count(SentNames(), "PostAudioEvent")); }

    int clicks = 0;
};

TEST_F(Buttons, EachKindReportsSoundsAndSinks) {
    for (const char* kind : {"PrimaryButton", "LegacyButton"}) {
        SCOPED_TRACE(kind);
        clicks = 0;
        log.Clear();
        ClearSent();
        auto* button = Make<ButtonBase>(QString(kind) + R"( { text: "#button.play"; lumSuffix: "_2" })");
        const TumboImage* plate = button->ButtonGraphics[0]->targetImage;
        const QQuickItem* label = FindInChildren<TextLabel>(button);
        const Color enabled = plate->GetColor();

        Press(CenterOf(button));
        EXPECT_NE(plate->OverrideSprite(), plate->Sprite());
        EXPECT_LT(AnchoredPosition(label).y(), 0);
        MoveTo({1000, 1000});
        Release();
        EXPECT_EQ(AnchoredPosition(label).y(), 0);
        EXPECT_EQ(clicks, 0);

        // The button answers to its name plus lumSuffix, "go" + "_2", while the log entry checked
        // below carries the plain "go".
        Tap("go_2");
        EXPECT_EQ(plate->GetColor(), enabled);
        button->SetInteractable(false);
        EXPECT_NE(plate->GetColor(), enabled);
        // With the button disabled, this tap must add neither click nor sound. The log still holds
        // two entries against one click, so an entry does not depend on a click.
        Tap(button);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(Sounds(), 1);
        ASSERT_EQ(log.Count("ui.button"), 2);
        EXPECT_EQ(log.Named("ui.button")[0].value, "go");
        EXPECT_EQ(log.Named("ui.button")[0].keyValues, LumData({{"$data", "view"}}));

        button->SetInteractable(true);
        button->SetShowDisabledStateWhenInteractable(true);
        Tap("go_2");
        EXPECT_EQ(clicks, 2);
        EXPECT_TRUE(button->LooksDisabled());
        Destroy(button);
    }
}

TEST_F(Buttons, ASecondFingerPressesOnlyWhileThePhoneTakesMoreThanOne) {
    QQuickItem* areas = Scene::Instantiate(TemplateFrom(R"(Item {
        anchors.fill: parent
        PointerArea { objectName: "left"; x: 100; y: 200; width: 400; height: 300 }
        PointerArea { objectName: "right"; x: 800; y: 200; width: 400; height: 300 }
    })"));
    auto* left = qobject_cast<PointerArea*>(FindByName("left", areas));
    auto* right = qobject_cast<PointerArea*>(FindByName("right", areas));
    QStringList clicked;
    for (PointerArea* area : {left, right})
        area->PointerClick += {&owner, [&clicked, area] { clicked << area->objectName(); }};
    Step();
    const auto fingers = [this](std::initializer_list<Input::Finger> touches) {
        Input::SendTouches(touches);
        Step();
    };
    for (const bool takesMore : {true, false}) {
        SCOPED_TRACE(takesMore);
        // The last round leaves this false, and the single finger after the loop is tried in that
        // state.
        phone().Requests().multiTouch = takesMore;
        clicked.clear();
        fingers({{0, CenterOf(left), QEventPoint::Pressed}});
        fingers({{1, CenterOf(right), QEventPoint::Pressed}});
        EXPECT_TRUE(left->IsPointerDown());
        EXPECT_EQ(right->IsPointerDown(), takesMore);
        fingers({{1, CenterOf(right), QEventPoint::Released}});
        fingers({{0, CenterOf(left), QEventPoint::Released}});
        // Clicks come in the order of release: finger 1 lifts first, so "right" precedes "left".
        // With the switch off, finger 1 was not taken and its release clicks nothing.
        EXPECT_EQ(clicked, takesMore ? QStringList({"right", "left"}) : QStringList({"left"}));
        EXPECT_FALSE(left->IsPointerDown() || right->IsPointerDown());
    }
    // The first finger alone is a finger, whatever the switch says.
    fingers({{2, CenterOf(right), QEventPoint::Pressed}});
    fingers({{2, CenterOf(right), QEventPoint::Released}});
    // The list is not cleared after the loop: "left" stems from its last round, and this finger
    // adds "right".
    EXPECT_EQ(clicked, QStringList({"left", "right"}));
}

TEST_F(Buttons, MissingNamesFallBackOnObjectNames) {
    Show(R"(Item { objectName: "a"; Item { objectName: "b"; Item { Item { objectName: "d"
            PrimaryButton { objectName: "it"; lumSuffix: "_2" } } } } })");
    EXPECT_TRUE(log.Mentions("it needs to be initialized."));
    log.ExpectError("it is missing a LumButtonName!");
    log.ExpectError("it is missing a LumViewController!");
    Named<TumboButton>("it")->Initialize(nullptr, "", "");
    Tap("it");
    // The fallback joins the two nearest named ancestors, the outer one first: d is the parent,
    // the unnamed Item is skipped, b follows, and a is not reached.
    EXPECT_EQ(log.Named("ui.button").at(0).keyValues[0].second, "b.d");
    EXPECT_EQ(TumboButton().LumEventViewController(), "(parent is null)");
}

TEST_F(Buttons, BrokenGraphicsAndAMissingLabelAreSkipped) {
    log.ExpectError("Found null graphic in button!");
    log.ExpectError("Found null graphic data in button!");
    auto* button = Make(R"(TumboButton { width: 200; height: 200; Panel { id: plate }
        buttonGraphics: [QuorButtonImage {}, QuorButtonImage { targetImage: plate; pressedColor: "red" }] })");
    // The list is now null, an entry without an image, and the plate's entry, which therefore sits
    // at index 2.
    button->ButtonGraphics.prepend(nullptr);
    button->SetFormattingArgs({1});
    Press(CenterOf(button));
    EXPECT_EQ(button->ButtonGraphics[2]->targetImage->GetColor(), Color::Red());
    EXPECT_EQ(button->Alpha(), -1);
}

// The colour is set while the button is disabled: it must not show then, but has to be kept for
// when the button is enabled.
TEST_F(Buttons, ABoundColourChangesTheEnabledLookOnly) {
    auto* button = Make("PrimaryButton { interactable: false }");
    const TumboImage* plate = button->ButtonGraphics[0]->targetImage;
    const Color disabled = plate->GetColor();
    button->setProperty("color", QColor(Qt::red));
    Step();
    EXPECT_EQ(plate->GetColor(), disabled);
    button->SetInteractable(true);
    EXPECT_EQ(plate->GetColor(), Color::Red());
}

TEST_F(Buttons, AGlintCrossesAnEnabledButtonOnly) {
    auto* button = Make(R"(PrimaryButton { text: "#button.play"; width: 500; alwaysShowGlintWhenEnabled: true })");
    const auto glints = [&](const char* name) {
        // Waits for the last tenth of a second of a four-second cycle, so that the second picture
        // falls early in the next one: at 7.95 the remainder is 3.95, and half a second later, at
        // 8.45, it is 0.45.
        EXPECT_TRUE(WaitUntil([] { return std::fmod(Time::Now(), 4.f) > 3.9f; }));
        const QImage resting = Screenshot(name);
        Wait(0.5);
        return Screenshot(name) != resting;
    };
    EXPECT_TRUE(glints("glint"));
    button->SetInteractable(false);
    EXPECT_FALSE(glints("glint-disabled"));
}

TEST_F(Buttons, TheHarnessRefusesWhatAFingerCouldNotTap) {
    auto* button = Make(R"(PrimaryButton {} PointerArea { objectName: "shield"; anchors.fill: parent })");
    EXPECT_EQ(Screen::WhyUntappable("go"), "the press would go to PointerArea shield");
    Named("shield")->setVisible(false);
    Input::SetTouchEnabled(false);
    EXPECT_EQ(Screen::WhyUntappable("go"), "touch is locked");
    // Touch is unlocked again so that the zero opacity is the one reason left for Tap to throw.
    Input::SetTouchEnabled(true);
    button->setOpacity(0);
    EXPECT_THROW(Tap("go"), std::runtime_error);
}

TEST_F(Buttons, AChosenRadioButtonStaysDownAndComesBackToItsPlace) {
    auto* button = Make<TumboRadioButton>(R"(ChoiceButton { text: "A"; showPressedStateOnRelease: true })");
    button->SetPressedTintColor(Color::Red());
    Tap("go");
    // The finger is already gone here, so the tint and the shifted label checked next belong to
    // the chosen state.
    Wait(0.2);
    EXPECT_EQ(button->ButtonGraphics[0]->targetImage->GetColor(), Color::Red());
    EXPECT_EQ(AnchoredPosition(button->Label()), QPointF(0, -10));
    button->SetShowPressedStateOnRelease(false);
    EXPECT_EQ(AnchoredPosition(button->Label()), QPointF());
}

TEST_F(Buttons, AHoldButtonConfirmsOnceAndOnlyWhenHeldToTheEnd) {
    auto* hold = Make<TumboHoldButton>(R"(NightBackdrop {} HoldButton { anchors.centerIn: parent; text: "Erase" })");
    const std::function<void(bool)> interruptions[] = {
        [](bool is) { Input::SetTouchEnabled(!is); },
        [=](bool is) { hold->setVisible(!is); },
        [=](bool is) { hold->SetInteractable(!is); },
    };
    for (const auto& interrupt : interruptions) {
        Press(CenterOf(hold));
        Wait(0.6);
        interrupt(true);
        // The finger lifts while the interruption still lasts, so ending it finds no press to
        // resume. The two seconds afterwards exceed the 1.1 that confirm a hold, so a countdown
        // still running would show as a click.
        Release();
        interrupt(false);
        Wait(2);
    }
    Press(CenterOf(hold));
    Wait(0.6);
    CheckedScreenshot("hold-button");
    Release();
    EXPECT_EQ(clicks, 0);

    const auto holdDown = [&] {
        Press(CenterOf(hold));
        Wait(1.1);
        Release();
    };
    holdDown();
    // A second full hold must not confirm again; that takes ResetButton() first, after which
    // clicks goes from 1 to 2.
    holdDown();
    EXPECT_EQ(clicks, 1);
    hold->ResetButton();
    holdDown();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, AToggleButtonTellsItsFirstStateAndEachChange) {
    std::vector<bool> states;
    // Built without Make, which would step the scene before the listener below is attached; the
    // initial false has to reach it too.
    auto* toggle = Scene::Instantiate<TumboToggleButton>(TemplateFrom("SwitchButton { startOn: false }"));
    toggle->Initialize(nullptr, "go", "view");
    toggle->OnValueChanged += {&owner, [&](bool isOn) { states.push_back(isOn); }};
    Step();
    Tap("go");
    Tap("go");
    EXPECT_THAT(states, ElementsAre(false, true, false));
}

TEST_F(Buttons, ALegacyTintKeepsTheAlphaOfAllButTheDisabledLook) {
    auto* button = Make<TumboButtonLegacy>("LegacyButton { Surface.dark: false }");
    // The plate equals plain red, so the tint's alpha of 0.5 is not taken over there, while
    // disabledColor does take it.
    button->SetButtonTint({1, 0, 0, 0.5f});
    EXPECT_EQ(button->ButtonGraphics[0]->targetImage->GetColor(), Color::Red());
    EXPECT_EQ(button->ButtonGraphics[0]->disabledColor.a, 0.5f);
}

TEST_F(Buttons, ADragOnACardScrollsAndNeverClicks) {
    auto* tile = Make("ScrollArea { anchors.fill: parent; horizontal: true; Repeater { model: 8; Tile {} } }");
    const QPointF start = CenterOf(tile);
    Drag(start, start + QPointF(0, 100));
    Drag(start, start - QPointF(150, 0));
    Wait(1);
    EXPECT_GT(FindInChildren<ButtonPressedDimmer>(tile)->GetScrollRect()->HorizontalNormalizedPosition(), 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(tile->Interactable());

    // Back at the start, the first tile lies where `start` was measured, both for the tap and for
    // the last drag.
    FindInParents<ScrollRect>(tile)->SetHorizontalNormalizedPosition(0);
    Tap("go");
    EXPECT_EQ(clicks, 1);
    tile->SetInteractable(false);
    Drag(start, start + QPointF(0, 100));
    Step(2);
    EXPECT_FALSE(tile->Interactable());
}

TEST_F(Buttons, ACardShowsItsShadeVeilAndPadlockOnlyInTheirStates) {
    auto* card = Make("Tile {}");
    const auto shownImages = [&] {
        // isVisible() is also false when a parent is hidden, so this counts what is effectively
        // shown. Comparing with the resting count keeps the checks independent of how many images
        // a card is made of.
        return std::ranges::count_if(FindAllInChildren<TumboImage>(card), &QQuickItem::isVisible);
    };
    const auto resting = shownImages();
    Press(CenterOf(card));
    EXPECT_EQ(shownImages(), resting + 1);
    Release();
    EXPECT_EQ(shownImages(), resting);

    card->SetInteractable(false);
    Wait(0.5);
    EXPECT_EQ(shownImages(), resting + 1);
    card->SetInteractable(true);
    Wait(0.5);
    EXPECT_EQ(shownImages(), resting);

    card->setProperty("locked", true);
    Wait(0.5);
    EXPECT_EQ(shownImages(), resting + 3); // the veil, and the padlock on its disc
}

TEST_F(Buttons, TheTutorialsVeilFinishesOneFadeBeforeItTakesAnother) {
    auto* dimmer = FindInChildren<ButtonPressedDimmer>(Make("Tile {}"));
    const auto* veil = dimmer->property("onboardingDimmer").value<TumboImage*>();
    dimmer->TweenDimmerOnboardingState(true);
    // Asked for while the first fade still runs, so it is dropped and the veil stays visible. The
    // same request is obeyed further down, once nothing is fading.
    dimmer->TweenDimmerOnboardingState(false);
    Wait(0.3);
    EXPECT_TRUE(veil->isVisible());
    dimmer->TweenDimmerOnboardingState(false);
    Wait(0.3);
    EXPECT_FALSE(veil->isVisible());
    dimmer->SetOnboardingDimmerState(true);
    EXPECT_EQ(veil->GetColor().a, ButtonPressedDimmer::kMaxDimmerAlphaFloat);
}

} // namespace
} // namespace Quor::Tumbo::Testing
