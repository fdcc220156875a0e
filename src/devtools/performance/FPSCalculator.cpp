/*
 * Counts the frames of each second in `Update` and, once a second is full, stores the count and
 * pushes the rates to whichever displays exist. The pane makes itself known through a static
 * event, and its own events then tell when it closes or when the overlay is wanted. Both displays
 * are held by QPointer, since either can be destroyed from elsewhere.
 */
#include "devtools/performance/FPSCalculator.h"

#include "platform/core/Time.h"
#include "platform/scene/Scene.h"

#include <numeric>

namespace Quor::Tumbo {
namespace {

float MeanOfLast(const std::deque<int>& samples, std::size_t count) {
    // Clamping keeps the start iterator inside the deque: with samples 60, 58 and 62 and a count
    // of 5, the three are averaged to 60.
    count = std::min(count, samples.size());
    if (count == 0)
        return 0; // before the first whole second there is nothing to average
    return float(std::accumulate(samples.end() - std::ptrdiff_t(count), samples.end(), 0)) / float(count);
}

} // namespace

void FPSCalculator::Start() {
    Time::SetTargetFrameRate(kTargetFrameRate);
    _fpsSamples.clear();
    PerformancePane::OnPerformancePaneOpened() += {this, &FPSCalculator::HandlePerformancePaneOpened};
}

void FPSCalculator::OnDestroy() {
    // The event outlives this object, so the handler must be taken off here or it would be called
    // on a destroyed meter.
    PerformancePane::OnPerformancePaneOpened() -= {this, &FPSCalculator::HandlePerformancePaneOpened};
    if (_performancePaneInstance) {
        _performancePaneInstance->OnPerformancePaneClosed -= {this, &FPSCalculator::HandlePerformancePaneClosed};
        _performancePaneInstance->OnPerformanceCounterButtonClicked -=
            {this, &FPSCalculator::HandlePerformanceCounterButtonClicked};
    }
}

float FPSCalculator::CalculateAvgFPS() const {
    return MeanOfLast(_fpsSamples, kAveFPSSampleSize);
}

float FPSCalculator::CalculateAvgFramesPerMinute() const {
    return MeanOfLast(_fpsSamples, _fpsSamples.size());
}

void FPSCalculator::Update() {
    // Unscaled time keeps the count in real seconds when the game's time is slowed or stopped.
    _secondTimeTracker += Time::UnscaledDelta();
    ++_numFramesInSecond;
    if (_secondTimeTracker < 1)
        return;
    _currentFPS = _numFramesInSecond;
    _fpsSamples.push_back(_currentFPS);
    // Each sample stands for about one second, so 60 of them are the last minute; the oldest go
    // first.
    while (_fpsSamples.size() > kSecondsPerMinute)
        _fpsSamples.pop_front();

    // The mean is worked out only when a display will show it.
    const float average = _performancePaneInstance || _fpsCounterInstance ? CalculateAvgFPS() : 0;
    if (_performancePaneInstance) {
        _performancePaneInstance->SetFPS(float(_currentFPS));
        _performancePaneInstance->SetAvgFPS(average);
        _performancePaneInstance->SetFPSPerMinute(CalculateAvgFramesPerMinute());
    }
    if (_fpsCounterInstance) {
        _fpsCounterInstance->SetFPS(float(_currentFPS));
        _fpsCounterInstance->SetAvgFPS(average);
    }
    _numFramesInSecond = 0;
    // The rest is carried over rather than dropped: a frame that takes the tracker from 0.98 to
    // 1.03 leaves 0.03 for the next second.
    _secondTimeTracker -= 1;
}

void FPSCalculator::HandlePerformancePaneOpened(PerformancePane* performancePane) {
    _performancePaneInstance = performancePane;
    performancePane->OnPerformancePaneClosed += {this, &FPSCalculator::HandlePerformancePaneClosed};
    performancePane->OnPerformanceCounterButtonClicked += {this, &FPSCalculator::HandlePerformanceCounterButtonClicked};
    // Filled at once, since `Update` would leave the labels without rates until the next second is
    // full.
    performancePane->SetFPS(float(_currentFPS));
    performancePane->SetAvgFPS(CalculateAvgFPS());
    performancePane->SetFPSPerMinute(CalculateAvgFramesPerMinute());
}

void FPSCalculator::HandlePerformancePaneClosed() {
    if (_performancePaneInstance)
        _performancePaneInstance->OnPerformancePaneClosed -= {this, &FPSCalculator::HandlePerformancePaneClosed};
    _performancePaneInstance = nullptr;
}

void FPSCalculator::HandlePerformanceCounterButtonClicked() {
    // One overlay at a time. The QPointer turns null when the overlay is destroyed, and the button
    // can then make another.
    if (_fpsCounterInstance)
        return;
    QQuickItem* canvas = DebugPane::DebugOverlayCanvas();
    _fpsCounterInstance = Scene::Instantiate<SimpleFPSCounterLabel>(_fpsCounterTemplate, canvas);
    if (_fpsCounterInstance)
        _fpsCounterInstance->SetFPS(CalculateAvgFPS());
}

} // namespace Quor::Tumbo
