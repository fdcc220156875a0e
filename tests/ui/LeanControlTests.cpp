// The lean controls of the developer panes' long lists, driven through the wrappers as a pane drives them.

#include "support/ui/UiTest.h"
#include "ui/plain/PlainControls.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;

class LeanControls : public UiTest {};

// Return ends the edit but leaves the field focused, so the 3 typed next is added to the 12, and
// the tap on the button then ends a second edit with 123.
TEST_F(LeanControls, AFieldEndsItsEditOnReturnAndWhenAButtonTakesTheFocus) {
    Show("LeanField { objectName: 'field'; width: 400; placeholderText: 'argument' }"
         "LeanButton { objectName: 'run'; y: 100; width: 300; text: 'Run' }");
    const PlainTextField field(Named("field"));
    const PlainButton button(Named("run"));
    QStringList ended;
    QStringList heard;
    field.OnEndEdit({&owner, [&](const QString& text) { ended << text; }});
    button.OnPress({&owner, [&] { heard << "press"; }});
    button.OnRelease({&owner, [&] { heard << "release"; }});
    button.OnClick({&owner, [&] { heard << "click"; }});
    // The placeholder is the field's last child item; its text is emptied once the field holds
    // something.
    EXPECT_EQ(Named("field")->childItems().back()->property("text"), "argument");

    Tap(Named("field"));
    Type("12");
    PressKey(Qt::Key_Return, "\r");
    EXPECT_EQ(Named("field")->childItems().back()->property("text"), "") << "the placeholder stays over a text";
    Type("3");
    Tap(Named("run"));
    EXPECT_THAT(ended, ElementsAre("12", "123"));
    EXPECT_THAT(heard, ElementsAre("press", "release", "click"));
    PressKey(Qt::Key_Space, " ");
    // The space bar adds a click alone, without press or release, so three entries become four.
    EXPECT_EQ(heard.size(), 4) << "the focused button is clicked by the space bar";
    EXPECT_EQ(field.Text(), "123");
}

TEST_F(LeanControls, ASwitchTogglesByTapAndKeyAndStaysQuietWhenToldTo) {
    Show("LeanSwitch { objectName: 'toggle' }");
    const PlainToggle toggle(Named("toggle"));
    std::vector<bool> heard;
    toggle.OnChanged({&owner, [&](bool isOn) { heard.push_back(isOn); }});
    Tap(Named("toggle"));
    PressKey(Qt::Key_Space, " ");
    // The tap and the key have left the switch off. This turns it on unheard, so that the SetIsOn
    // below is a real change and adds the last false.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetIsOn(false);
    EXPECT_THAT(heard, ElementsAre(true, false, false));
}

TEST_F(LeanControls, ASliderStaysInItsRangeAndTellsOfADragAndOfItsEnd) {
    QQuickItem* item = Show("LeanSlider { x: 100; y: 100; width: 413 }")->childItems().front();
    const PlainSlider slider(item);
    slider.SetValue(3);
    EXPECT_EQ(slider.Value(), 1) << "clamped to the range that it has before it is given one";
    slider.SetRange(0, 10);
    slider.SetValue(12);
    EXPECT_EQ(slider.Value(), 10);
    // Narrowing the range pulls the value of 10 down to the new end.
    slider.SetRange(0, 5);
    EXPECT_EQ(slider.Value(), 5);
    slider.SetRange(-10, 10);
    slider.SetValue(-2.5);

    int moves = 0;
    int ends = 0;
    slider.OnMoved({&owner, [&] { ++moves; }});
    slider.OnPointerUp({&owner, [&] { ++ends; }});
    Press(CenterOf(item));
    EXPECT_EQ(slider.Value(), -2.5) << "a press alone moves nothing";
    // The value follows the pointer's place on the track, not its distance from the press: the
    // middle stands for 0, and 100 of 400 units add 5, whatever the value was before.
    MoveTo(CenterOf(item) + QPointF(100, 0));
    EXPECT_NEAR(slider.Value(), 5, 1e-9); // the handle's centre travels 400 units for a range of 20
    EXPECT_EQ(ends, 0);
    // Far beyond the end of the track, the value stops at 10.
    MoveTo(CenterOf(item) + QPointF(1000, 0));
    Release();
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(ends, 1);

    PressKey(Qt::Key_Left, {});
    EXPECT_NEAR(slider.Value(), 9.9, 1e-9);
    // A step by key counts as a move, just as a drag does.
    EXPECT_EQ(moves, 3);
}

TEST_F(LeanControls, ASliderDraggedSidewaysKeepsThePointerFromTheListAroundIt) {
    Show("Flickable { objectName: 'list'; width: 600; height: 300; contentHeight: 900\n"
         "LeanSlider { objectName: 'slider'; y: 100; width: 413 } }");
    const PlainSlider slider(Named("slider"));
    const QPointF start = CenterOf(Named("slider"));
    Press(start);
    // Goes sideways first, which gives the slider its hold on the pointer. The 200 units downwards
    // that follow would otherwise scroll the list.
    MoveTo(start + QPointF(60, 0));
    MoveTo(start + QPointF(80, 100));
    MoveTo(start + QPointF(100, 200));
    Release();
    EXPECT_EQ(Named("list")->property("contentY").toDouble(), 0);
    // In the default range of 0 to 1 the middle is 0.5, and 100 of 400 units add 0.25.
    EXPECT_NEAR(slider.Value(), 0.75, 1e-9);
}

} // namespace
} // namespace Quor::Tumbo::Testing
