#pragma once

#include "platform/core/Event.h"

#include <QEvent>
#include <QPointF>

class QWindow;

namespace Quor::Tumbo {

/// The finger (or mouse) and the keys, as a frame sees them, and the switch behind the touch lock.
class Input {
public:
    /// While it is off no pointer input reaches the phone's screen; tweens and timers go on.
    static void SetTouchEnabled(bool isEnabled);
    static bool IsTouchEnabled();

    /// Since the last frame, anywhere on the screen, locked or not.
    static bool PrimaryWentDown();
    static bool PrimaryWentUp();
    static bool IsPrimaryDown();
    /// In the canvas's Qt coordinates.
    static QPointF PointerPosition();
    /// Since the last frame. Keys typed into a text field do not count.
    static bool KeyWentDown(Qt::Key key);

    /// How far a press may wander, in pixels, before it is a drag.
    static int DragThreshold();
    static void SetDragThreshold(int pixels);

    /// Sends a real mouse press, move or release through the window, at a point in the canvas's Qt coordinates.
    static void SendPointer(QEvent::Type type, QPointF canvasPoint);

    /// A press in progress can no longer become a click: touch was locked, or the app left the foreground.
    static inline Event<> Interrupted;

    /// For the screen and the frame loop.
    static void Watch(QWindow& window);
    static void EndFrame();
};

} // namespace Quor::Tumbo
