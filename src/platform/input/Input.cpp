#include "platform/input/Input.h"

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/PhoneScreen.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

#include <private/qpointingdevice_p.h>

namespace Quor::Tumbo {
namespace {

/// Sees every event of the window before the items do.
class InputFilter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            buttons = static_cast<const QMouseEvent*>(event)->buttons();
            return FilterPress(PositionOf(event));
        case QEvent::TouchBegin:
            return FilterPress(PositionOf(event));
        case QEvent::MouseMove:
        case QEvent::TouchUpdate:
            position = PositionOf(event);
            if (isDown)
                touches.push_back({position, Input::Touch::Phase::Moved});
            return isDown && (_isPressSwallowed || IsLocked());
        case QEvent::MouseButtonRelease:
            buttons = static_cast<const QMouseEvent*>(event)->buttons();
            [[fallthrough]];
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            // The release of a press that got through gets through too, or its item would stay held.
            if (isDown)
                touches.push_back({position, Input::Touch::Phase::Ended});
            wentUp |= std::exchange(isDown, false);
            return std::exchange(_isPressSwallowed, false);
        case QEvent::MouseButtonDblClick:
            return true; // its second press has arrived already, and a finger knows no double click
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

    bool isTouchEnabled = true;
    bool isDown = false;
    bool wentDown = false;
    bool wentUp = false;
    Qt::MouseButtons buttons;
    float scrolled = 0;
    QPointF position;
    std::vector<int> keys;
    std::vector<Input::Touch> touches; ///< in the scene's coordinates

private:
    static QPointF PositionOf(const QEvent* event) {
        const auto& points = static_cast<const QPointerEvent*>(event)->points();
        return points.empty() ? QPointF() : points.front().scenePosition();
    }

    bool FilterPress(QPointF at) {
        position = at;
        isDown = PhoneScreen::Get().Contains(at);
        if (isDown)
            touches.push_back({at, Input::Touch::Phase::Began});
        wentDown |= isDown;
        return _isPressSwallowed = isDown && IsLocked();
    }

    bool FilterWheel(const QWheelEvent& event) {
        if (!PhoneScreen::Get().Contains(event.scenePosition()))
            return false;
        if (IsLocked())
            return true;
        constexpr float kEighthsOfDegreePerNotch = 120;
        scrolled += event.angleDelta().y() / kEighthsOfDegreePerNotch;
        return false;
    }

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

void Input::SetTouchEnabled(bool isEnabled) {
    if (std::exchange(State().isTouchEnabled, isEnabled) && !isEnabled)
        Interrupted();
}

bool Input::IsTouchEnabled() {
    return State().isTouchEnabled;
}

bool Input::PrimaryWentDown() {
    return State().wentDown;
}

bool Input::PrimaryWentUp() {
    return State().wentUp;
}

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

void Input::SendPointer(QEvent::Type type, QPointF canvasPoint, Qt::MouseButton button) {
    const PhoneScreen& screen = PhoneScreen::Get();
    const QPointF point = screen.Canvas()->mapToScene(canvasPoint);
    QMouseEvent event(type, point, point, screen.Window()->mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    event.setTimestamp(quint64(Time::RealTime() * 1000) + 1); // flicks take their speed from it; 0 means none
    QCoreApplication::sendEvent(screen.Window(), &event);
}

void Input::SendWheel(QPointF canvasPoint, float notches) {
    const PhoneScreen& screen = PhoneScreen::Get();
    const QPointF point = screen.Canvas()->mapToScene(canvasPoint);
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

void Input::EndFrame() {
    State().wentDown = State().wentUp = false;
    State().scrolled = 0;
    State().keys.clear();
    State().touches.clear();
}

} // namespace Quor::Tumbo
