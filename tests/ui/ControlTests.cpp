// Inputs, the layout helpers and the consent panel. Images with their effects have files of their own.

#include "ui/ControlsTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;

// One list gathers both controls, a bool arriving as 1 or 0. The tap gives 1, SetIsOn(true)
// changes nothing and stays silent, and SetIsOn(false) gives 0. The drag takes the slider from 3
// through 2 and 1 to 0, one report per whole number.
TEST_F(Controls, AToggleAndASliderReportRealChangesByFingerOrCode) {
    std::vector<float> heard;
    auto* toggle = Make<Toggle>("ToggleSwitch { y: 500 }");
    toggle->onValueChanged += {&owner, [&](bool isOn) { heard.push_back(isOn); }};
    Tap(toggle);
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);

    auto* slider = Make<Slider>("ValueSlider { value: 3; maxValue: 4; wholeNumbers: true }");
    slider->onValueChanged += {&owner, [&](float value) { heard.push_back(value); }};
    Drag(CenterOf(slider), {0, 60});
    // 9 lies beyond maxValue, so the value heard is the clamped 4. The tap after
    // SetInteractable(false) must add nothing to the list.
    slider->SetValue(9);
    slider->SetInteractable(false);
    Tap(slider);
    EXPECT_THAT(heard, ElementsAre(1, 0, 2, 1, 0, 4));
}

// An item that sets a cursor, as Qt's mouse area does of its own, would make the window look for the cursor's item
// through the scene at every move of a drag.
TEST_F(Controls, ATapAreaTakesTapsAndSetsNoCursor) {
    Show(R"(TapArea { objectName: "area"; width: 200; height: 200; property int taps: 0; onClicked: ++taps })");
    QQuickItem* area = Named("area");
    Tap(area);
    EXPECT_EQ(area->property("taps").toInt(), 1);
    EXPECT_FALSE(QQuickItemPrivate::get(area)->hasCursor);
}

// Held near its top the slider stays at 1. The release alone already takes 0.05 off, and the rest
// of the way to 0.5 is spread over later frames because snapBackInstantly is false.
TEST_F(Controls, AStickySliderReturnsOnceItIsLetGo) {
    auto* slider =
        Make<TumboStickySlider>("StickySlider { vertical: true; restingSliderValue: 0.5; snapBackInstantly: false }");
    Press({60, 10});
    Step(5);
    EXPECT_EQ(slider->Value(), 1);
    Release();
    EXPECT_FLOAT_EQ(slider->Value(), 0.95f);
    EXPECT_TRUE(WaitUntil([&] { return slider->IsNearRestingState(); }, 5));

    slider->setProperty("snapBackInstantly", true);
    Tap(QPointF(60, 10));
    EXPECT_EQ(slider->Value(), 0.5f);
    // A decay rate of 0 switches the return off altogether and outranks snapBackInstantly, which
    // is still true here, so the value stays where the tap put it.
    slider->setProperty("sliderValueDecayRate", 0);
    Tap(QPointF(60, 10));
    EXPECT_EQ(slider->Value(), 1);
}

// The snippet leaves snapBackInstantly at its default, so two frames are enough to go from 1 back
// to 0.5. Switching the slider on again does not revive the old touch: it takes a release and a
// new press to move it.
TEST_F(Controls, AStickySliderSwitchedOffMidDragCountsAsLetGoUntilTheNextPress) {
    auto* slider = Make<TumboStickySlider>("StickySlider { vertical: true; restingSliderValue: 0.5 }");
    Press({60, 10});
    Step(2);
    ASSERT_EQ(slider->Value(), 1);
    slider->SetInteractable(false);
    Step(2);
    EXPECT_EQ(slider->Value(), 0.5f) << "it returns although the finger is still down";
    slider->SetInteractable(true);
    MoveTo({60, 20});
    Step(2);
    EXPECT_EQ(slider->Value(), 0.5f) << "the old finger no longer moves it";
    Release();
    Press({60, 10});
    Step(2);
    EXPECT_EQ(slider->Value(), 1);
    Release();
}

TEST_F(Controls, TheDesktopHandTipsThePhoneWhileAnArrowIsHeldAndLevelsOutAfter) {
    // A lambda, since the reading changes with time and has to be fetched anew for each check.
    const auto roll = [] { return Phone::Instance().Motion().acceleration.x(); };
    EXPECT_FALSE(Phone::Instance().Motion().hasAccelerometer) << "untouched, it reports nothing";
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(PhoneScreen::Get().Window(), &press);
    Wait(0.3);
    const float held = roll();
    EXPECT_GT(held, 0.3f) << "the right side goes down";
    Wait(1);
    // The acceleration is in units of gravity, with (0, 0, -1) as level, so a phone tipped by an
    // angle shows the sine of that angle on x.
    EXPECT_NEAR(roll(), std::sin(qDegreesToRadians(Standin::DesktopTilt::kMaxTiltDegrees)), 1e-3)
        << "as far as it goes";
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(PhoneScreen::Get().Window(), &release);
    Wait(0.3);
    EXPECT_LT(roll(), held);
    EXPECT_GT(roll(), 0) << "it eases back";
    // Exactly 0 is expected, not just something near it: the easing has to arrive and stop.
    Wait(3);
    EXPECT_EQ(roll(), 0);
    EXPECT_EQ(Phone::Instance().Motion().acceleration, QVector3D(0, 0, -1)) << "level";

    // The pad's x becomes the acceleration's x directly, so -0.5 reads as -0.5. Passing nullopt
    // lets go of the pad, and the phone levels out as it does after a key.
    phone().Tilt().SetPadTilt(QPointF(-0.5, 0));
    Wait(1);
    EXPECT_NEAR(roll(), -0.5f, 1e-3) << "the pad holds it where it is dragged";
    phone().Tilt().SetPadTilt(std::nullopt);
    Wait(4);
    EXPECT_EQ(roll(), 0);
}

TEST_F(Controls, ATextFieldAsksItsHookAboutEachTypedCharacter) {
    auto* field = Make<InputField>("TextBox { characterLimit: 5 }");
    QStringList heard;
    // A null QChar refuses the typed character, and any other result is inserted in its place.
    // Here digits are dropped and letters become capitals.
    field->onValidateInput = {&owner, [](const QString&, int, QChar c) { return c.isDigit() ? QChar() : c.toUpper(); }};
    field->onValueChanged += {&owner, [&](const QString& text) { heard << text; }};
    field->onSubmit += {&owner, [&](const QString& text) { heard << text + '!'; }};
    // Text set by code does not pass through the hook, so the digit and the small letter both
    // stay, yet the change is reported.
    field->SetText("a1");
    Tap(field);
    ASSERT_TRUE(field->IsFocused());
    Type("b2");
    PressKey(Qt::Key_Home);
    Type("3cde");
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Return);
    EXPECT_THAT(heard, ElementsAre("a1", "a1B", "Ca1B", "CDa1B", "Ca1B", "Ca1B!"));
    EXPECT_TRUE(field->HasCharacter(u'é') && field->HasCharacter(u'あ'));
    EXPECT_FALSE(field->HasCharacter(u'ب'));
}

// Qt's own limit would cut a paste before the hook has dropped anything, so refused characters took room.
TEST_F(Controls, ATextFieldsLimitCountsOnlyWhatItKeeps) {
    using namespace Qt::StringLiterals;
    // Each letter takes ten UTF-16 units here. A cut to 40 units before the hook ran would leave
    // four letters, whereas filtering first leaves 40.
    QString marked; // 300 letters with nine combining marks each, which a name cannot have
    for (int i = 0; i < 300; ++i)
        marked += u"Z\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u030A\u030B"_s;
    // In the first row the hook drops six digits and the limit then cuts abcdef to five. In the
    // third, two places are free beyond "ab" plus one more, so c, d and e go in ahead of it. In
    // the last, d fills the fourth place and the emoji, which needs two units, is left out whole.
    const struct {
        bool hasHook;
        int limit;
        QString before;
        bool atStart;
        QString pasted, after;
        // The hint belongs to characters the hook refuses. Text that is merely too long, as in the
        // fourth row, does not bring it up.
        bool isHintShown;
    } cases[] = {
        {true, 5, "", false, "1a2b3c4d5e6f", "abcde", true},
        {true, 40, "", false, marked, QString(40, u'Z'), true},
        {true, 5, "ab", true, "12cdefg", "cdeab", true},
        {true, 5, "abcde", false, "f", "abcde", false},
        {true, 5, "ab", false, "cd", "abcd", false},
        {false, 5, "", false, "abcdefgh", "abcde", false},
        {false, 5, "abc", false, u"d\U0001F600"_s, "abcd", false}, // never half of a pair
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted.left(20).toStdString());
        auto* field = Make<InputField>(u"TextBox { characterLimit: %1; refusalHint: \"no\" }"_s.arg(c.limit));
        if (c.hasHook)
            field->onValidateInput = {&owner, [](const QString&, int, QChar typed) {
                                          return TumboInputFilter::IsValidInput(typed, false, false) ? typed : QChar();
                                      }};
        field->SetText(c.before);
        // The field needs the keyboard focus before the keys below can move its caret and insert
        // text.
        field->ActivateInputField();
        PressKey(c.atStart ? Qt::Key_Home : Qt::Key_End);
        PressKey(Qt::Key_unknown, c.pasted); // one insertion of it all, as a paste is
        EXPECT_EQ(field->Text(), c.after);
        EXPECT_EQ(field->IsRefusalShown(), c.isHintShown);
        // With a limit of 40 all eight letters stay, and with 5 the text becomes "abcde".
        field->SetText("abcdefgh");
        EXPECT_EQ(field->Text(), u"abcdefgh"_s.left(c.limit)) << "set by code, it is cut too";
        field->setVisible(false);
    }
}

TEST_F(Controls, AHandlerMayRewriteATextFieldsText) {
    auto* field = Make<InputField>("TextBox {}");
    // SetText reports its change, so the handler is entered again from within itself. The chain
    // ends because the second call sets the text to what it already is. The letters also come out
    // in order only if the caret stays at the end after each rewrite.
    field->onValueChanged += {&owner, [&](const QString& text) { field->SetText(text.toUpper()); }};
    field->ActivateInputField();
    Type("abc");
    EXPECT_EQ(field->Text(), "ABC");
}

TEST_F(Controls, AScrollViewReportsItsDragsAndTheirSpeed) {
    auto* view =
        Make<TumboScrollRect>("ScrollArea { anchors.fill: parent; horizontal: true; Item { implicitWidth: 20000 } }");
    int begun = 0;
    std::vector<qreal> speeds;
    view->OnBeginDragEvent += {&owner, [&] { ++begun; }};
    // The speed is read inside the handler, so it has to be that of the finger at the moment the
    // drag ends.
    view->OnEndDragEvent += {&owner, [&] { speeds.push_back(view->Velocity().x()); }};
    Drag({1500, 500}, {500, 500}, 0.25);
    ASSERT_EQ(speeds.size(), 1u);
    // 1000 units to the left in 0.25 seconds make -4000 units a second. The tolerance is wide
    // because the speed is measured from frames.
    EXPECT_NEAR(speeds[0], -4000, 1000);
    view->StopMovement();

    Press({1500, 500});
    for (const qreal x : {1400, 1300, 1200})
        MoveTo({x, 500});
    // Switching touch off ends the drag though the finger was not lifted, so the begin and end
    // events stay paired at two each.
    Input::SetTouchEnabled(false);
    EXPECT_EQ(begun, 2);
    EXPECT_EQ(speeds.size(), 2u);
}

TEST_F(Controls, LeavingAScrollViewEndsItsDragOnlyWhileAModalIsOpen) {
    for (const bool hasModal : {false, true}) {
        if (hasModal) {
            UIManager::OpenAlert({.LumEventAlertName = "notice"});
            Wait(1);
        }
        auto* view = Make<TumboScrollRect>("ScrollArea { width: 500; height: 500; Item { implicitHeight: 5000 } }");
        Press({100, 450});
        for (const qreal y : {400, 350, 300})
            MoveTo({100, y});
        // Without this check the modal's round could pass simply because no drag had begun.
        ASSERT_TRUE(view->IsDragging());
        // x = 900 is outside the view, which is 500 wide. Without a modal the drag goes on out
        // there, and with one it ends.
        MoveTo({900, 250});
        EXPECT_EQ(view->IsDragging(), !hasModal);
        Release();
    }
}

TEST_F(Controls, ALayoutGroupFitsAndCentresItsVisibleElements) {
    Show(R"(TumboHorizontalLayoutGroup { objectName: "row"; spacing: 10
        leftPadding: 5; rightPadding: 5; topPadding: 2; bottomPadding: 3
        Item { width: 100; height: 40; TumboLayoutElement {} }
        Item { width: 70; height: 70; visible: false; TumboLayoutElement {} }
        Item { width: 70; height: 70 }
        Item { objectName: "small"; width: 50; height: 20; TumboLayoutElement {} } })");
    // Only visible items that carry a TumboLayoutElement count, so both 70-wide items are left
    // out. The width is 5 + 100 + 10 + 50 + 5 = 170 and the height 2 + 40 + 3 = 45. The small item
    // starts at 5 + 100 + 10 = 115 and is centred at 2 + (40 - 20) / 2 = 12.
    EXPECT_EQ(Named("row")->size(), QSizeF(170, 45));
    EXPECT_EQ(Named("small")->position(), QPointF(115, 12));
}

TEST_F(Controls, ACanvasScalerKeepsTheHeightOnlyOnWideScreens) {
    auto* scaler = Make<AdaptiveCanvasScaler>(R"(AdaptiveCanvasScaler { referenceResolution: "960x540" })");
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0);
    // This screen is wider in shape than 960x540. The height of 540 is kept, which makes two
    // pixels a unit, and the width grows to 2340 / 2 = 1170.
    PhoneScreen::Get().Resize({2340, 1080});
    EXPECT_EQ(scaler->size(), QSizeF(1170, 540));
}

TEST_F(Controls, ItemsFollowTheAppsModes) {
    Show(
        R"(Item { objectName: "edu"; ActivateWithEduMode {} } Item { objectName: "debug"; ActivateWithDebugMode {} })");
    EXPECT_FALSE(Named("edu")->isVisible() || Named("debug")->isVisible());
    // The item is already on the canvas, so it has to react to the change itself and not only read
    // the mode when it is created.
    DeviceProfile::OnEduModeActivatedChanged(true);
    EXPECT_TRUE(Named("edu")->isVisible());
}

TEST_F(Controls, ConsentIsAskedByRegionAndOneTapIsOneChange) {
    using namespace ExternalInterface;
    // A reference into the stored profile, so the checks below see what the panel writes. It is
    // set to false first to show that opening the panel turns it on.
    bool& isCollecting = DataPersistenceManager::Instance().Profile().DataCollectionEnabled;
    isCollecting = false;
    Show("ConsentPanel {}");
    EXPECT_TRUE(isCollecting) << "a first-time user starts with it on";
    EXPECT_EQ(Sent<RequestLocale>().size(), 1u);

    // A bare language such as "de" names no region and is not asked. Both "-" and "_" are accepted
    // before the region. The list ends on a locale that is asked, so the consent is on screen for
    // the tap.
    for (const auto& [locale, isAsked] : {std::pair{"en-US", false}, {"de", false}, {"en_GB", true}, {"de-DE", true}}) {
        Deliver(ResponseLocale(locale));
        EXPECT_EQ(Screen::Shows("#dataCollection.consent"), isAsked) << locale;
    }
    // Clears what opening the panel sent, so the count below belongs to the tap alone.
    ClearSent();
    Tap("data_collection_toggle");
    EXPECT_FALSE(isCollecting);
    ASSERT_EQ(Sent<RequestDataCollectionOption>().size(), 1u);
    EXPECT_FALSE(LastSent<RequestDataCollectionOption>().CollectionEnabled());
}

} // namespace
} // namespace Quor::Tumbo::Testing
