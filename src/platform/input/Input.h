#pragma once

#include "platform/core/Event.h"

#include <QEvent>
#include <QEventPoint>
#include <QPointF>

#include <span>

#include <vector>

class QWindow;
class QQuickItem;

namespace Quor::Tumbo {

/// The finger (or mouse) and the keys, as a frame sees them, and the switch behind the touch lock.
class Input {
public:
    /// A finger of a touch screen, as `SendTouches` hands it to the window.
    struct Finger {
        int id = 0;
        QPointF position; ///< In the canvas's Qt coordinates.
        QEventPoint::State state = QEventPoint::Pressed;
    };

    /// One finger as a frame saw it. The mouse is the one finger.
    struct Touch {
        enum class Phase { Began, Moved, Stationary, Ended };
        /// In the canvas's Qt coordinates.
        QPointF position;
        Phase phase = Phase::Began;
    };

    /// What the fingers did since the last frame, in their order, locked or not; a finger that stays down and does not
    /// move is there as `Stationary`.
    static std::vector<Touch> Touches();

    /// While it is off no pointer input reaches the phone's screen; tweens and timers go on.
    static void SetTouchEnabled(bool isEnabled);
    static bool IsTouchEnabled();

    /// Whether this finger may press: any while the phone takes more than one finger, or else the first finger that
    /// is down. Without a phone every finger may.
    static bool AcceptsFinger(int fingerId);

    /// Since the last frame, anywhere on the screen, locked or not.
    static bool PrimaryWentDown();
    static bool PrimaryWentUp();
    static bool IsPrimaryDown();
    /// In the canvas's Qt coordinates.
    static QPointF PointerPosition();
    /// In the item's own coordinates, y up about its pivot.
    static QPointF PointerPositionIn(const QQuickItem* item);
    /// The mouse's buttons as they are now; a finger is the left one.
    static bool IsMouseButtonDown(Qt::MouseButton button);
    /// Notches that the wheel turned since the last frame over the phone's screen, positive away from the user.
    static float ScrollDelta();
    /// Since the last frame. Keys typed into a text field do not count.
    static bool KeyWentDown(Qt::Key key);

    /// How far a press may wander, in pixels, before it is a drag.
    static int DragThreshold();
    static void SetDragThreshold(int pixels);

    /// Sends a real mouse press, move or release through the window, at a point in the canvas's Qt coordinates.
    static void SendPointer(QEvent::Type type, QPointF canvasPoint, Qt::MouseButton button = Qt::LeftButton);
    /// Sends what the fingers of a touch screen do at one moment through the system, as a touch screen would; each
    /// finger that is down and not in the list stays where it is.
    static void SendTouches(std::span<const Finger> fingers);
    /// Sends a real turn of the wheel, in notches, at a point in the canvas's Qt coordinates.
    static void SendWheel(QPointF canvasPoint, float notches);

    /// A press in progress can no longer become a click: touch was locked, or the app left the foreground.
    static inline Event<> Interrupted;

    /// For the screen and the frame loop.
    static void Watch(QWindow& window);
    static void EndFrame();
};

} // namespace Quor::Tumbo
