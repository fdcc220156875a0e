#pragma once

#include "platform/core/Callback.h"
#include "platform/tween/Ease.h"

#include <QColor>
#include <QPointF>
#include <QVector4D>

class QQuickItem;

namespace Quor::Tumbo {

class Timeline;

/// A change over app time, or a sequence of them. It starts by itself, moves first in the frame loop (never inside the
/// call that builds it), runs on hidden objects too and dies with its target. A `Tween` is a handle: copies refer to
/// the same one, dropping it stops nothing, and an empty or finished one ignores every call.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween() = default;

    /// Each goes from the value that it finds when its turn comes. Positions and angles are those of Coordinates.h.
    static Tween Fade(QQuickItem* item, float opacity, float seconds);
    static Tween Scale(QQuickItem* item, float scale, float seconds);
    static Tween Scale(QQuickItem* item, QPointF scale, float seconds);
    static Tween Rotate(QQuickItem* item, float degrees, float seconds);
    static Tween LocalMove(QQuickItem* item, QPointF position, float seconds);
    static Tween LocalMoveX(QQuickItem* item, float x, float seconds);
    static Tween LocalMoveY(QQuickItem* item, float y, float seconds);
    /// To an x on the canvas, whatever the item's parents.
    static Tween MoveX(QQuickItem* item, float worldX, float seconds);
    static Tween AnchoredMove(QQuickItem* item, QPointF position, float seconds);
    static Tween Property(QObject* target, const char* name, float value, float seconds);
    static Tween Property(QObject* target, const char* name, const QColor& value, float seconds);
    /// Any number, or up to four at once; the target is the setter's owner.
    static Tween To(Callback<float()> get, Callback<void(float)> set, float value, float seconds);
    static Tween To(Callback<QVector4D()> get, Callback<void(QVector4D)> set, QVector4D value, float seconds);
    static Tween Value(float from, float to, float seconds, Callback<void(float)> set);

    /// Even an empty sequence completes. A step whose own target has gone is skipped.
    static Tween Sequence(const QObject* owner);
    Tween Append(const Tween& step) const;
    /// Starts together with the step appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float atSeconds, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween PrependInterval(float seconds) const;
    Tween AppendCallback(Callback<void()> call) const;
    Tween InsertCallback(float atSeconds, Callback<void()> call) const;

    /// Jumps to the given value now, and goes from there back to the present one.
    Tween From() const;
    /// The given value counts from the present one. Call it before `From`.
    Tween SetRelative() const;
    Tween SetEase(Ease::Type ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    /// Off: it stays after its end, to be played again.
    Tween SetAutoKill(bool killsAtEnd) const;
    /// Replaces the callback of its first move, after any delay; a rewound one calls it again.
    Tween OnStart(Callback<void()> call) const;
    /// Replaces the completion callback.
    Tween OnComplete(Callback<void()> call) const;

    Tween Play() const;
    Tween Pause() const;
    /// Back to its start, before the delay, and paused.
    void Rewind() const;
    void Restart() const;
    /// Jumps to its end and calls the completion callback; a sequence's own callbacks are skipped.
    void Complete() const;
    /// Stops it where it is, without the completion callback.
    void Kill() const;
    static void KillAll(const QObject* target);

    /// Neither killed nor finished.
    bool IsActive() const;
    bool IsPlaying() const;
    /// With its delay and its loops.
    float Duration() const;

    /// For the frame loop.
    static void AdvanceAll(float seconds);

private:
    explicit Tween(std::shared_ptr<Timeline> timeline);
    template <class Kind = Timeline, class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> _timeline;
};

} // namespace Quor::Tumbo
