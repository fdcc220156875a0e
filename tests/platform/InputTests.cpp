/*
 * Feeds simulated touches and keys to a scrolling list and compares the order of pointer events
 * with what a user would cause. The fixture writes each event into one log, and reading the log
 * empties it, so every check covers just the actions since the last one. Later cases cover touch
 * groups, key polling and the canvas size.
 */
#include "platform/input/CanvasGroup.h"
#include "platform/input/Input.h"
#include "platform/input/PointerArea.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Timers.h"
#include "support/platform/PlatformTest.h"

namespace Quor::Tumbo::Testing {
namespace {

class Pointer : public PlatformTest {
protected:
    Pointer() {
        area->PointerDown += Noting("down");
        area->PointerUp += Noting("up");
        area->PointerClick += Noting("click");
    }

    // The callback is tied to the owner object and appends to the log when its event fires.
    Callback<void()> Noting(const QString& what) {
        return {&owner, [this, what] { heard << what; }};
    }
    QString Heard() { return std::exchange(heard, {}).join(' '); }

    // The list is initialised before the area that is looked up in it, so the order of these
    // members matters.
    QQuickItem* list = Open(TemplateFrom(R"(Flickable {
        anchors.fill: parent
        contentHeight: 5000
        Column {
            TextInput { objectName: "field"; width: 600; height: 400 }
            PointerArea { width: 600; height: 400; Rectangle { anchors.fill: parent; color: "red" } }
        }
    })"));
    PointerArea* area = FindInChildren<PointerArea>(list);
    QStringList heard;
};

TEST_F(Pointer, APressAlwaysEndsWithPointerUpButClicksOnlyWhenUndisturbed) {
    Tap(area);
    EXPECT_EQ(Heard(), "down up click");

    Press(CenterOf(area));
    // Turning touch off in mid-press must still deliver the up, or the area would stay pressed. No
    // click may follow, and later input goes unheard.
    Input::SetTouchEnabled(false);
    EXPECT_EQ(Heard(), "down up");
    Release();
    Tap(area);
    Input::SetTouchEnabled(true);
    EXPECT_EQ(Heard(), "");

    Press(CenterOf(area));
    area->setVisible(false);
    EXPECT_EQ(Heard(), "down up");
    Release();
    area->setVisible(true);
    Step();

    // Once the list takes over the drag for scrolling, the area gets its up but no click.
    Drag(CenterOf(area), CenterOf(area) - QPointF(0, 150));
    EXPECT_EQ(Heard(), "down up");
    EXPECT_GT(list->property("contentY").toReal(), 50);
}

TEST_F(Pointer, GroupsLetTouchesFallThroughAndListenersStealNothing) {
    // The group covers everything inside the list, so neither the area nor the scrolling reacts.
    CanvasGroup::Of(list).SetBlocksTouches(false);
    Tap(area);
    Drag(CenterOf(area), CenterOf(area) - QPointF(0, 150));
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(list->property("contentY"), 0);

    CanvasGroup::Of(area).SetIgnoreParentGroups(true);
    PointerArea::ListenOn(area)->PointerDown += Noting("listener");
    Tap(area);
    EXPECT_EQ(Heard(), "listener down up click");
}

TEST_F(Pointer, KeysCountOnlyOutsideTextFields) {
    bool wentDown = false;
    // The timer polls in the frames while the key is typed, and the flag keeps a hit that may last
    // one frame.
    Timers::Every(0, 0, {&owner, [&] { wentDown |= Input::KeyWentDown(Qt::Key_A); }});
    Type("a");
    EXPECT_TRUE(std::exchange(wentDown, false));

    Tap(FindByName("field"));
    Type("ab");
    EXPECT_FALSE(wentDown);
    EXPECT_EQ(FindByName("field")->property("text"), "ab");
}

TEST_F(Pointer, TheCanvasTakesTheScreensShapeAndACaptureLeavesTheSidePanelOut) {
    QQuickItem panel;
    PhoneScreen& screen = PhoneScreen::Get();
    screen.Resize({960, 720});
    screen.SetSidePanel(&panel, 400);
    Step();
    EXPECT_EQ(screen.CanvasSize(), QSizeF(1920, 1440));

    const QImage image = Screenshot("platform-canvas");
    EXPECT_EQ(image.size(), QSize(960, 720));
    // The canvas is twice the window size, so this pixel is canvas point (300, 600), inside the
    // red area that spans 400 to 800 downwards.
    EXPECT_EQ(image.pixelColor(150, 300), QColor("red"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
