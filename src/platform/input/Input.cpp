/*
 * Gathers the window's pointer, wheel and key events into state that a frame can ask about, and
 * holds back those that the touch lock forbids. Watch puts the filter on the window, where it
 * records each event before the items see it and decides whether they get it. The query functions
 * read that record, and EndFrame clears the part that belongs to one frame, so it has to run after
 * the frame's readers. The Send functions work the other way: they build events for the window,
 * which pass the same filter as real ones.
 */
#include "platform/input/Input.h"

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/phone/Phone.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/PhoneScreen.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <qpa/qwindowsysteminterface.h>

#include <private/qpointingdevice_p.h>

#include <map>

namespace Quor::Tumbo {
namespace {

/// The fingers that are down on the touch screen, which the system hears again with each change. A run's fingers
/// go with the run.
struct HeldFingers {
    std::map<int, QWindowSystemInterface::TouchPoint> down;
};

/// Sees every event of the window before the items do.
class InputFilter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            buttons = static_cast<const QMouseEvent*>(event)->buttons();
            return FilterPress(PositionOf(event));
        case QEvent::TouchBegin:
            // Set before the position is read, because PositionOf looks for the point with this
            // id.
            firstFinger = static_cast<const QTouchEvent*>(event)->points().front().id();
            return FilterPress(PositionOf(event));
        case QEvent::TouchUpdate:
            // With the first finger at rest and a second one moving, the event holds one
            // Stationary point and one with another id, so it is swallowed and the recorded
            // position stays with the first finger.
            if (IsOnlyOtherFingers(*static_cast<const QTouchEvent*>(event)))
                return true; // the phone takes one finger now, and these are others
            [[fallthrough]];
        case QEvent::MouseMove:
            // Also followed while nothing is pressed, so the pointer's position is right when a
            // mouse merely hovers.
            position = PositionOf(event);
            if (isDown)
                touches.push_back({position, Input::Touch::Phase::Moved});
            // A move is held back when its press was, even if the lock has been lifted since, and
            // also when the lock came in the middle of a press.
            return isDown && (_isPressSwallowed || IsLocked());
        case QEvent::MouseButtonRelease:
            buttons = static_cast<const QMouseEvent*>(event)->buttons();
            [[fallthrough]];
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            // The release's own point is not read: the Ended touch carries the position of the
            // last press or move.
            firstFinger.reset();
            // The release of a press that got through gets through too, or its item would stay held.
            if (isDown)
                touches.push_back({position, Input::Touch::Phase::Ended});
            // Counts only if the press began on the phone's screen. A release elsewhere finds
            // isDown false and leaves wentUp as it was.
            wentUp |= std::exchange(isDown, false);
            return std::exchange(_isPressSwallowed, false);
        case QEvent::MouseButtonDblClick:
            // On the phone its second press has arrived already, and a finger knows no double click; the panel
            // beside the phone is the desktop's, where a double click opens things.
            return PhoneScreen::Get().Contains(PositionOf(event));
        case QEvent::Wheel:
            return FilterWheel(*static_cast<const QWheelEvent*>(event));
        case QEvent::KeyPress:
            NoteKey(*static_cast<QKeyEvent*>(event));
            return false;
        default:
            return false;
        }
    }

    bool IsLocked() const { return !isTouchEnabled || FrameLoop::IsPaused(); }

    // Static because AcceptsFinger asks it as well. Without a phone nothing limits the fingers.
    static bool TakesManyFingers() {
        Phone* phone = Runtime::Find<Phone>();
        return !phone || phone->Requests().multiTouch;
    }
    // A first finger that moves or lifts is not Stationary, so an event that contains it gets
    // through whatever the others do.
    bool IsOnlyOtherFingers(const QTouchEvent& event) const {
        return !TakesManyFingers() && std::ranges::all_of(event.points(), [this](const QEventPoint& point) {
            return point.id() != firstFinger || point.state() == QEventPoint::Stationary;
        });
    }

    bool isTouchEnabled = true;
    std::optional<int> firstFinger; ///< of the touch screen, while it is down
    // Set by a press on the phone's screen and kept until the release, even if the pointer leaves
    // the screen meanwhile.
    bool isDown = false;
    // Both flags can be set in one frame, when a quick tap begins and ends between two frames.
    bool wentDown = false;
    bool wentUp = false;
    Qt::MouseButtons buttons;
    float scrolled = 0;
    QPointF position;
    std::vector<int> keys;
    std::vector<Input::Touch> touches; ///< in the scene's coordinates

private:
    // Prefers the first finger's point, then the event's first point, and keeps the last known
    // position if the event has no points. The event must be a pointer event, since the cast is
    // unchecked.
    QPointF PositionOf(const QEvent* event) const {
        const auto& points = static_cast<const QPointerEvent*>(event)->points();
        const auto first = std::ranges::find(points, firstFinger.value_or(-1), &QEventPoint::id);
        return first != points.end() ? first->scenePosition()
               : points.empty()      ? position
                                     : points.front().scenePosition();
    }

    // Records the press even when it is locked, and returns whether to swallow it. A press outside
    // the phone's screen is neither recorded as a touch nor swallowed, so the desktop around it
    // keeps working.
    bool FilterPress(QPointF at) {
        position = at;
        isDown = PhoneScreen::Get().Contains(at);
        if (isDown)
            touches.push_back({at, Input::Touch::Phase::Began});
        wentDown |= isDown;
        return _isPressSwallowed = isDown && IsLocked();
    }

    // A turn outside the phone passes uncounted; one over a locked phone is swallowed uncounted.
    bool FilterWheel(const QWheelEvent& event) {
        if (!PhoneScreen::Get().Contains(event.scenePosition()))
            return false;
        if (IsLocked())
            return true;
        // A usual notch is 15 degrees, which Qt reports as 120. A finer wheel that reports 30 adds
        // a quarter of a notch.
        constexpr float kEighthsOfDegreePerNotch = 120;
        scrolled += event.angleDelta().y() / kEighthsOfDegreePerNotch;
        return false;
    }

    // Leaves out repeats of a held key, and keys pressed while an item that takes text input has
    // the focus.
    void NoteKey(const QKeyEvent& event) {
        const QQuickItem* focus = PhoneScreen::Get().Window()->activeFocusItem();
        if (!event.isAutoRepeat() && !(focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod)))
            keys.push_back(event.key());
    }

    bool _isPressSwallowed = false;
};

InputFilter& State() {
    return Runtime::Service<InputFilter>();
}

} // namespace

// Interrupted is raised only on the change from on to off, and after the flag is stored, so a
// listener that asks IsTouchEnabled already sees it off.
void Input::SetTouchEnabled(bool isEnabled) {
    if (std::exchange(State().isTouchEnabled, isEnabled) && !isEnabled)
        Interrupted();
}

bool Input::IsTouchEnabled() {
    return State().isTouchEnabled;
}

// Works during touch delivery because the filter has noted the first finger before an item is
// asked. With no finger down the empty optional equals no id.
bool Input::AcceptsFinger(int fingerId) {
    return InputFilter::TakesManyFingers() || State().firstFinger == fingerId;
}

bool Input::PrimaryWentDown() {
    return State().wentDown;
}

bool Input::PrimaryWentUp() {
    return State().wentUp;
}

// Maps a copy, so the record stays in scene coordinates and a second call in the same frame gives
// the same answer. Stationary is added only when nothing was recorded: a tap within one frame
// gives Began, Ended.
std::vector<Input::Touch> Input::Touches() {
    std::vector<Touch> touches = State().touches;
    if (touches.empty() && State().isDown)
        touches.push_back({State().position, Touch::Phase::Stationary});
    const QQuickItem* canvas = PhoneScreen::Get().Canvas();
    for (Touch& touch : touches)
        touch.position = canvas->mapFromScene(touch.position);
    return touches;
}

bool Input::IsPrimaryDown() {
    return State().isDown;
}

QPointF Input::PointerPosition() {
    return PhoneScreen::Get().Canvas()->mapFromScene(State().position);
}

QPointF Input::PointerPositionIn(const QQuickItem* item) {
    return ToLocalPoint(item, item->mapFromScene(State().position));
}

// The lock hides the buttons without forgetting them, so one still held reads as down again once
// the lock is lifted.
bool Input::IsMouseButtonDown(Qt::MouseButton button) {
    return State().buttons.testFlag(button) && !State().IsLocked();
}

float Input::ScrollDelta() {
    return State().scrolled;
}

bool Input::KeyWentDown(Qt::Key key) {
    return std::ranges::count(State().keys, key) > 0;
}

int Input::DragThreshold() {
    return QGuiApplication::styleHints()->startDragDistance();
}

void Input::SetDragThreshold(int pixels) {
    QGuiApplication::styleHints()->setStartDragDistance(pixels);
}

// A move is caused by no button but has `button` held, which makes it a drag; a release is caused
// by `button` and leaves none held. The event is delivered before the call returns.
void Input::SendPointer(QEvent::Type type, QPointF canvasPoint, Qt::MouseButton button) {
    const PhoneScreen& screen = PhoneScreen::Get();
    const QPointF point = screen.Canvas()->mapToScene(canvasPoint);
    QMouseEvent event(type, point, point, screen.Window()->mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    event.setTimestamp(quint64(Time::RealTime() * 1000) + 1); // flicks take their speed from it; 0 means none
    QCoreApplication::sendEvent(screen.Window(), &event);
}

void Input::SendTouches(std::span<const Finger> fingers) {
    static QPointingDevice* const screen = [] {
        auto* device =
            new QPointingDevice("Tumbo touch screen", 1, QInputDevice::DeviceType::TouchScreen,
                                QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0);
        QWindowSystemInterface::registerInputDevice(device);
        return device;
    }();
    // The system hears every finger that is down each time, as a touch screen reports them.
    std::map<int, QWindowSystemInterface::TouchPoint>& down = Runtime::Service<HeldFingers>().down;
    const PhoneScreen& phone = PhoneScreen::Get();
    // Every known finger is set to rest first, then those in the list are overwritten. If finger 1
    // is down and the list presses finger 2, the window hears 1 Stationary and 2 Pressed.
    for (auto& [id, point] : down)
        point.state = QEventPoint::Stationary;
    for (const Finger& finger : fingers) {
        QWindowSystemInterface::TouchPoint& point = down[finger.id];
        point.id = finger.id;
        point.state = finger.state;
        point.pressure = finger.state == QEventPoint::Released ? 0 : 1;
        const QPointF at = phone.Window()->mapToGlobal(phone.Canvas()->mapToScene(finger.position));
        // A 4 by 4 contact centred on the finger: a point at (10, 20) covers (8, 18) to (12, 22).
        point.area = QRectF(at - QPointF(2, 2), QSizeF(4, 4));
    }
    QList<QWindowSystemInterface::TouchPoint> points;
    for (const auto& [id, point] : down)
        points << point;
    QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(phone.Window(), screen,
                                                                                          points);
    // A lifted finger has to be sent once as Released and then dropped, or the next call would
    // report it as resting on the screen. Synchronous delivery means that the window has heard of
    // it by now.
    std::erase_if(down, [](const auto& entry) { return entry.second.state == QEventPoint::Released; });
}

void Input::SendWheel(QPointF canvasPoint, float notches) {
    const PhoneScreen& screen = PhoneScreen::Get();
    const QPointF point = screen.Canvas()->mapToScene(canvasPoint);
    // Half a notch becomes 60. Turns smaller than 1/240 of a notch round to 0.
    const QPoint angle(0, int(std::lround(notches * 120)));
    QWheelEvent event(point, screen.Window()->mapToGlobal(point), {}, angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(screen.Window(), &event);
}

void Input::Watch(QWindow& window) {
    // Qt remembers the pointer's last timestamp, and gives no speed to events of a new run that seem older.
    QPointingDevicePrivate::get(const_cast<QPointingDevice*>(QPointingDevice::primaryPointingDevice()))
        ->activePoints.clear();
    window.installEventFilter(&State());
}

// What is held outlives the frame: isDown, position, buttons and firstFinger stay, so a resting
// finger shows up as Stationary in the next one.
void Input::EndFrame() {
    State().wentDown = State().wentUp = false;
    State().scrolled = 0;
    State().keys.clear();
    State().touches.clear();
}

} // namespace Quor::Tumbo
