/*
 * Turns a point in time into a shown state. AdvanceTo takes off the delay, finds the loop and the
 * time within it, and passes that to Show, which sets an eased value or advances a sequence's
 * steps through their own AdvanceTo. Callbacks may kill, rewind or extend a timeline while it is
 * being shown, so state is stored before such calls and checked again after them.
 */
#include "platform/tween/Timeline.h"

#include <cmath>
#include <limits>

namespace Quor::Tumbo {
namespace {
// Sums of frame times and of single-precision durations miss an exact end by a little.
constexpr double kRoundingSeconds = 1e-5;
} // namespace

double Timeline::TotalSeconds() const {
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + LoopSeconds() * loops;
}

void Timeline::AdvanceTo(double time, Callbacks callbacks) {
    if (!IsAlive() || time + kRoundingSeconds < delay)
        return;
    // The start callback may kill it, or build what it is about to move.
    if (!std::exchange(_hasStarted, true)) {
        started();
        if (!IsAlive())
            return;
    }
    const bool isAtEnd = time + kRoundingSeconds >= TotalSeconds();
    if (isAtEnd && _hasEnded)
        return;

    const double length = LoopSeconds();
    const double running = std::max(0.0, time - delay);
    // With a length of 2, five loops and no delay, time 5 is loop 2 with 1 second within. At the
    // end it is the last loop in full, not the start of one more.
    const int loop = isAtEnd ? loops - 1 : length > 0 ? int(running / length) : 0;
    // A frame can step over the end of a loop, so that end is shown first; this also lets a
    // sequence reach its last steps and callbacks.
    if (loop > _loop) {
        Show(IsBackwards(_loop) ? 0 : length, callbacks);
        if (loopKind == Tween::Loop::Restart)
            ShowStart();
    }
    _loop = loop;
    const double within = isAtEnd ? length : running - loop * length;
    // Stored before Show, so that a rewind in a callback clears it and completion is not reported.
    _hasEnded = isAtEnd;
    Show(IsBackwards(loop) ? length - within : within, callbacks);

    // A step's callback may have killed or rewound it.
    if (_hasEnded && IsAlive()) {
        // A nested step stays alive, as its sequence may loop or rewind and play it again.
        isKilled = killsAtEnd && !isNested;
        completed();
    }
}

void Timeline::Rewind() {
    elapsed = 0;
    _loop = 0;
    _hasStarted = false;
    _hasEnded = false;
    if (IsAlive())
        ShowStart();
}

ValueTimeline::ValueTimeline(Callback<QVector4D()> get, Callback<void(QVector4D)> set, QVector4D end, double seconds)
    : Timeline(set.Owner()), _get(std::move(get)), _set(std::move(set)), _end(end), _seconds(std::max(0.0, seconds)) {}

void ValueTimeline::Reverse() {
    FixEnds();
    std::swap(*_start, _end);
    ShowStart();
}

void ValueTimeline::Show(double time, Callbacks) {
    FixEnds();
    // At or past the end nothing is divided, so a duration of 0 shows the end at once.
    _set(time >= _seconds ? _end : *_start + (_end - *_start) * Ease::Evaluate(ease, float(time / _seconds)));
}

void ValueTimeline::ShowStart() {
    if (_start)
        _set(*_start);
}

// Reads the start once, when first needed, so a step in a sequence begins where earlier ones left
// the value, and later loops reuse it. A relative end is an offset until then: a start of 10 and
// an end of 5 give 15.
void ValueTimeline::FixEnds() {
    if (_start)
        return;
    _start = _get();
    if (_isRelative)
        _end += *_start;
}

void SequenceTimeline::Insert(double time, std::shared_ptr<Timeline> step) {
    if (!step)
        return;
    step->isNested = true;
    // The step's delay only moves it, so that steps begin in the order in which they act.
    time += std::exchange(step->delay, 0);
    // Measured after the delay has moved into the time, or it would count twice: inserted at 1
    // with a delay of 0.5, a step of 2 seconds runs from 1.5 to 3.5.
    const double seconds = step->TotalSeconds();
    Add({time, std::move(step), {}}, seconds);
}

void SequenceTimeline::InsertCallback(double time, Callback<void()> call) {
    Add({time, nullptr, std::move(call)}, 0);
}

void SequenceTimeline::AppendInterval(double seconds) {
    _lastAppendedAt = _seconds;
    _seconds += seconds;
}

void SequenceTimeline::PrependInterval(double seconds) {
    for (Step& step : _steps)
        step.time += seconds;
    _lastAppendedAt += seconds;
    _seconds += seconds;
}

void SequenceTimeline::Add(Step step, double seconds) {
    _seconds = std::max(_seconds, step.time + seconds);
    // Steps of equal time keep the order in which they were added.
    const auto place = std::ranges::upper_bound(_steps, step.time, {}, &Step::time);
    _steps.insert(place, std::move(step));
}

void SequenceTimeline::Show(double time, Callbacks callbacks) {
    if (time < _shownTime)
        UndoStepsAfter(time);
    _shownTime = time;

    // A callback may kill the sequence, rewind it or add to it.
    for (std::size_t i = 0; i < _steps.size() && IsAlive() && _shownTime == time; ++i) {
        if (_steps[i].time > time + kRoundingSeconds)
            break;
        // A copy, because a callback may add a step and move the vector's storage. It also
        // remembers whether the step had begun before this pass.
        const Step step = _steps[i];
        _steps[i].hasBegun = true;
        if (step.timeline)
            step.timeline->AdvanceTo(time - step.time, callbacks);
        else if (!step.hasBegun && callbacks == Callbacks::Run)
            step.call();
    }
}

void SequenceTimeline::UndoStepsAfter(double time) {
    // If a callback led here, the changed time also stops the Show loop that is still running.
    _shownTime = time;
    // Latest first, so that when several steps drive one value, the earliest restores it last.
    for (Step& step : _steps | std::views::reverse) {
        if (step.time > time && std::exchange(step.hasBegun, false) && step.timeline)
            step.timeline->Rewind();
    }
}

} // namespace Quor::Tumbo
