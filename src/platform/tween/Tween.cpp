/*
 * Makes tweens and drives them frame by frame. A Tween is a weak handle: the timetable's lists own
 * the timelines, a sequence shares in owning its steps, and changes through a handle whose
 * timeline is gone do nothing. Numbers, points and colours are wrapped in getters and setters over
 * QVector4D, so one ValueTimeline serves them all. AdvanceAll moves the running timelines on;
 * Pause and Kill only set flags, which it acts on when it tidies the lists.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Coordinates.h"
#include "platform/tween/Timeline.h"

#include <QQuickItem>

#include <algorithm>
#include <utility>

namespace Quor::Tumbo {
namespace {

using Timelines = std::vector<std::shared_ptr<Timeline>>;

/// The frame loop advances the running timelines. Paused ones wait apart, so that the many that screens keep ready to
/// play cost a frame nothing; they go back when played, and those whose target has gone are dropped now and then.
struct Timetable {
    Timelines running;
    Timelines paused;
    int framesSinceSweep = 0;
};

constexpr int kFramesBetweenSweeps = 60;

Timetable& Table() {
    return Runtime::Service<Timetable>();
}

Timelines& Running() {
    return Table().running;
}

/// Back among the running ones, if it waited apart.
void Resume(const Timeline& timeline) {
    Timelines& paused = Table().paused;
    const auto waiting = std::ranges::find_if(paused, [&](const auto& each) { return each.get() == &timeline; });
    // A pause undone before the next AdvanceAll leaves the timeline among the running ones, and a
    // second entry there would advance it twice a frame.
    if (waiting == paused.end())
        return;
    Running().push_back(std::move(*waiting));
    *waiting = std::move(paused.back());
    paused.pop_back();
}

template <class Get, class Set>
Tween OfNumber(const QObject* target, Get get, Set set, float value, float seconds) {
    return Tween::To({target, [=] { return QVector4D(float(get()), 0, 0, 0); }},
                     {target, [=](QVector4D now) { set(now.x()); }}, QVector4D(value, 0, 0, 0), seconds);
}

Tween OfPoint(QQuickItem* item, QPointF (*get)(const QQuickItem*), void (*set)(QQuickItem*, QPointF), QPointF value,
              float seconds) {
    return Tween::To({item, [=] { return QVector4D(get(item)); }},
                     {item, [=](QVector4D now) { set(item, now.toPointF()); }}, QVector4D(value), seconds);
}

QVector4D ToVector(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

QColor ToColor(QVector4D channels) {
    // Curves such as OutBack overshoot, which can push a channel outside 0 to 1.
    const auto channel = [&](int index) { return std::clamp(channels[index], 0.0f, 1.0f); };
    return QColor::fromRgbF(channel(0), channel(1), channel(2), channel(3));
}

} // namespace

// The running list takes ownership at once, so a tween plays even if nobody keeps the handle; its
// first movement comes with the next AdvanceAll.
Tween::Tween(std::shared_ptr<Timeline> timeline) : _timeline(timeline) {
    Running().push_back(std::move(timeline));
}

// Applies the change only if the timeline is alive and of the asked kind, and returns the handle
// either way so that chaining goes on. Append on a value tween, or From on a sequence, changes
// nothing.
template <class Kind, class Change>
Tween Tween::With(Change change) const {
    if (const auto timeline = std::dynamic_pointer_cast<Kind>(_timeline.lock()); timeline && timeline->IsAlive())
        change(*timeline);
    return *this;
}

Tween Tween::Fade(QQuickItem* item, float opacity, float seconds) {
    return Property(item, "opacity", opacity, seconds);
}

Tween Tween::Scale(QQuickItem* item, float scale, float seconds) {
    return Scale(item, QPointF(scale, scale), seconds);
}

Tween Tween::Scale(QQuickItem* item, QPointF scale, float seconds) {
    return OfPoint(item, LocalScale, SetLocalScale, scale, seconds);
}

Tween Tween::Rotate(QQuickItem* item, float degrees, float seconds) {
    const auto get = [=] { return LocalRotation(item); };
    const auto set = [=](float now) { SetLocalRotation(item, now); };
    return OfNumber(item, get, set, degrees, seconds);
}

Tween Tween::LocalMove(QQuickItem* item, QPointF position, float seconds) {
    return OfPoint(item, LocalPosition, SetLocalPosition, position, seconds);
}

Tween Tween::LocalMoveX(QQuickItem* item, float x, float seconds) {
    const auto get = [=] { return LocalPosition(item).x(); };
    // Reads y afresh each time, so a tween of x and one of y can run together on the same item.
    const auto set = [=](float now) { SetLocalPosition(item, {now, LocalPosition(item).y()}); };
    return OfNumber(item, get, set, x, seconds);
}

Tween Tween::LocalMoveY(QQuickItem* item, float y, float seconds) {
    const auto get = [=] { return LocalPosition(item).y(); };
    const auto set = [=](float now) { SetLocalPosition(item, {LocalPosition(item).x(), now}); };
    return OfNumber(item, get, set, y, seconds);
}

Tween Tween::MoveX(QQuickItem* item, float worldX, float seconds) {
    const auto get = [=] { return WorldX(item); };
    const auto set = [=](float now) { SetWorldX(item, now); };
    return OfNumber(item, get, set, worldX, seconds);
}

Tween Tween::AnchoredMove(QQuickItem* item, QPointF position, float seconds) {
    return OfPoint(item, AnchoredPosition, SetAnchoredPosition, position, seconds);
}

Tween Tween::Property(QObject* target, const char* name, float value, float seconds) {
    // The name is copied, because the caller's string may be gone when a later frame calls this.
    const auto get = [target, name = QByteArray(name)] { return target->property(name).toFloat(); };
    const auto set = [target, name = QByteArray(name)](float now) { target->setProperty(name, now); };
    return OfNumber(target, get, set, value, seconds);
}

Tween Tween::Property(QObject* target, const char* name, const QColor& value, float seconds) {
    const auto get = [target, name = QByteArray(name)] { return ToVector(target->property(name).value<QColor>()); };
    const auto set = [target, name = QByteArray(name)](QVector4D now) { target->setProperty(name, ToColor(now)); };
    return To({target, get}, {target, set}, ToVector(value), seconds);
}

Tween Tween::To(Callback<float()> get, Callback<void(float)> set, float value, float seconds) {
    return OfNumber(set.Owner(), get, set, value, seconds);
}

Tween Tween::To(Callback<QVector4D()> get, Callback<void(QVector4D)> set, QVector4D value, float seconds) {
    return Tween(std::make_shared<ValueTimeline>(std::move(get), std::move(set), value, seconds));
}

Tween Tween::Value(float from, float to, float seconds, Callback<void(float)> set) {
    const auto get = [from] { return from; };
    return OfNumber(set.Owner(), get, set, to, seconds);
}

Tween Tween::Sequence(const QObject* owner) {
    return Tween(std::make_shared<SequenceTimeline>(owner));
}

// The sequence now shares ownership of the step, and the next AdvanceAll drops it from the running
// list. A step whose timeline is gone locks to null, which Insert ignores.
Tween Tween::Append(const Tween& step) const {
    return With<SequenceTimeline>([&](auto& sequence) { sequence.Append(step._timeline.lock()); });
}

// Counts from where the last Append or AppendInterval began, before that step's own delay.
Tween Tween::Join(const Tween& step) const {
    return With<SequenceTimeline>([&](auto& sequence) { sequence.Join(step._timeline.lock()); });
}

Tween Tween::Insert(float atSeconds, const Tween& step) const {
    return With<SequenceTimeline>([&](auto& sequence) { sequence.Insert(atSeconds, step._timeline.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With<SequenceTimeline>([&](auto& sequence) { sequence.AppendInterval(seconds); });
}

Tween Tween::PrependInterval(float seconds) const {
    return With<SequenceTimeline>([&](auto& sequence) { sequence.PrependInterval(seconds); });
}

Tween Tween::AppendCallback(Callback<void()> call) const {
    return With<SequenceTimeline>([&](auto& sequence) { sequence.AppendCallback(call); });
}

Tween Tween::InsertCallback(float atSeconds, Callback<void()> call) const {
    return With<SequenceTimeline>([&](auto& sequence) { sequence.InsertCallback(atSeconds, call); });
}

// Plays from the given value to the current one: an item at opacity 1 with a Fade to 0 jumps to 0
// at once, then fades in to 1. The current value is read here, so SetRelative has to come earlier
// to count.
Tween Tween::From() const {
    return With<ValueTimeline>([](auto& value) { value.Reverse(); });
}

Tween Tween::SetRelative() const {
    return With<ValueTimeline>([](auto& value) { value.MakeRelative(); });
}

Tween Tween::SetEase(Ease::Type ease) const {
    return With([&](Timeline& timeline) { timeline.ease = ease; });
}

// A step's delay and loops have to be set before it joins a sequence, since Insert measures its
// length then.
Tween Tween::SetDelay(float seconds) const {
    return With([&](Timeline& timeline) { timeline.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop kind) const {
    return With([&](Timeline& timeline) {
        // Any negative count means no end; 0 becomes 1, as AdvanceTo needs a last loop to stop at.
        timeline.loops = count < 0 ? kForever : std::max(count, 1);
        timeline.loopKind = kind;
    });
}

// With false, the timeline outlives its end and can still be rewound or restarted.
Tween Tween::SetAutoKill(bool killsAtEnd) const {
    return With([&](Timeline& timeline) { timeline.killsAtEnd = killsAtEnd; });
}

Tween Tween::OnStart(Callback<void()> call) const {
    return With([&](Timeline& timeline) { timeline.started = call; });
}

Tween Tween::OnComplete(Callback<void()> call) const {
    return With([&](Timeline& timeline) { timeline.completed = call; });
}

Tween Tween::Play() const {
    return With([](Timeline& timeline) {
        if (std::exchange(timeline.isPaused, false))
            Resume(timeline);
    });
}

// The list entry stays put until AdvanceAll has finished its walk, so a callback can pause any
// tween during a frame.
Tween Tween::Pause() const {
    return With([](Timeline& timeline) { timeline.isPaused = true; });
}

// Pauses first, so that the start state holds until Play; the delay and the start callback then
// come round again.
void Tween::Rewind() const {
    Pause().With([](Timeline& timeline) { timeline.Rewind(); });
}

void Tween::Restart() const {
    Rewind();
    Play();
}

// Jumps to the end, past delay and loops. Skip leaves out a sequence's callback steps, but
// OnComplete still runs, and OnStart too if it had not yet. An endless tween has no end to jump to
// and is left alone.
void Tween::Complete() const {
    With([](Timeline& timeline) {
        if (timeline.loops != kForever)
            timeline.AdvanceTo(timeline.elapsed = timeline.TotalSeconds(), Timeline::Callbacks::Skip);
    });
}

// Leaves the value as last shown and does not call OnComplete.
void Tween::Kill() const {
    With([](Timeline& timeline) { timeline.isKilled = true; });
}

void Tween::KillAll(const QObject* target) {
    for (const Timelines* list : {&Table().running, &Table().paused}) {
        for (const auto& timeline : *list) {
            if (timeline->target == target)
                timeline->isKilled = true;
        }
    }
}

bool Tween::IsActive() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsAlive();
}

bool Tween::IsPlaying() const {
    const auto timeline = _timeline.lock();
    // IsActive is false when the lock gave null, so the pointer is not followed then. A tween
    // waiting out its delay counts as playing.
    return IsActive() && !timeline->isPaused && !timeline->HasEnded();
}

// Delay and all loops together: infinite for an endless tween, 0 once the timeline is gone.
float Tween::Duration() const {
    const auto timeline = _timeline.lock();
    return timeline ? float(timeline->TotalSeconds()) : 0;
}

void Tween::AdvanceAll(float seconds) {
    Timelines& running = Running();
    // Callbacks may create or resume tweens, which appends to this list. The count taken
    // beforehand leaves those for the next frame, and the index and the copied pointer stay valid
    // when the vector grows.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        const auto timeline = running[i];
        if (!timeline->isNested && !timeline->isPaused)
            Guard([&] { timeline->AdvanceTo(timeline->elapsed += seconds, Timeline::Callbacks::Run); });
    }
    Timetable& table = Table();
    // Entries leave only after the walk: nested ones because their sequence advances them, dead
    // ones for good, paused ones to wait in the other list.
    std::erase_if(running, [&](auto& timeline) {
        const bool isOver = timeline->isNested || !timeline->IsAlive();
        const bool waits = !isOver && timeline->isPaused;
        if (waits)
            table.paused.push_back(std::move(timeline));
        return isOver || waits;
    });
    if (++table.framesSinceSweep >= kFramesBetweenSweeps) {
        table.framesSinceSweep = 0;
        std::erase_if(table.paused, [](const auto& timeline) { return !timeline->IsAlive(); });
    }
}

} // namespace Quor::Tumbo
