/*
 * Turns held arrow keys or the tilt pad into roll and pitch, and those into gravity. The event
 * filter just records which arrows are down; Step(), called from the frame loop, moves the angles.
 * While the pad holds a value it sets them directly, and Step() leaves them alone.
 */
#include "standin/phone/DesktopTilt.h"

#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QtMath>

namespace Quor::Tumbo::Standin {
namespace {

// Stops at the target instead of passing it: from 59 towards 60 with a step of 1.5 gives 60.
float Toward(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

// Opposite keys held together cancel to 0, which Step() treats like no key, so the phone levels.
float Along(bool negative, bool positive) {
    return float(int(positive) - int(negative));
}

} // namespace

DesktopTilt::DesktopTilt() {
    if (qApp)
        qApp->installEventFilter(this);
    FrameLoop::Stepping += {this, [this] { Step(float(Time::UnscaledDelta())); }};
}

QVector3D DesktopTilt::Acceleration() const {
    const auto roll = float(qDegreesToRadians(_degrees.x()));
    const auto pitch = float(qDegreesToRadians(_degrees.y()));
    // The vector has length 1. A roll of 30° with no pitch gives about (0.5, 0, −0.87).
    return {std::sin(roll) * std::cos(pitch), std::sin(pitch), -std::cos(roll) * std::cos(pitch)};
}

void DesktopTilt::SetPadTilt(std::optional<QPointF> share) {
    _pad = share;
    // Letting go keeps the last angles, so that Step() can ease them back from there.
    if (share)
        _degrees = {std::clamp(share->x(), -1.0, 1.0) * kMaxTiltDegrees,
                    std::clamp(share->y(), -1.0, 1.0) * kMaxTiltDegrees};
}

void DesktopTilt::Step(float seconds) {
    if (_pad || seconds <= 0)
        return;
    const float keyStep = kKeyTiltDegreesPerSecond * seconds;
    // The power makes easing independent of the frame rate: two steps of half a second leave 0.141
    // × 0.141, the same 0.02 as one whole second.
    const float leveling = std::pow(kLevelingPerSecond, seconds);
    const auto follow = [&](qreal degrees, float direction) {
        if (direction != 0)
            return qreal(Toward(float(degrees), direction * kMaxTiltDegrees, keyStep));
        // Close to level it is level, or it would creep for ever.
        const qreal eased = degrees * leveling;
        return std::abs(eased) < 0.05 ? 0.0 : eased;
    };
    _degrees = {follow(_degrees.x(), Along(_keys.left, _keys.right)),
                follow(_degrees.y(), Along(_keys.down, _keys.up))};
}

bool DesktopTilt::eventFilter(QObject* watched, QEvent* event) {
    const bool isPress = event->type() == QEvent::KeyPress;
    if (isPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only the window's own event counts, or each key would count once for every item that it passes.
        if (watched->isWindowType() && !key->isAutoRepeat())
            NoteKey(key->key(), isPress);
    }
    // The base class returns false, so the key still reaches the window.
    return QObject::eventFilter(watched, event);
}

bool DesktopTilt::NoteKey(int key, bool isHeld) {
    switch (key) {
    case Qt::Key_Left:
        _keys.left = isHeld;
        return true;
    case Qt::Key_Right:
        _keys.right = isHeld;
        return true;
    case Qt::Key_Up:
        _keys.up = isHeld;
        return true;
    case Qt::Key_Down:
        _keys.down = isHeld;
        return true;
    default:
        return false;
    }
}

} // namespace Quor::Tumbo::Standin
