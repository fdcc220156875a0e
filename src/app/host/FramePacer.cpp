#include "app/host/FramePacer.h"

#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"

#include <QCoreApplication>

namespace Quor::Tumbo {
namespace {

constexpr int kHighestPacedRate = 120;

} // namespace

FramePacer::FramePacer(bool isFixedStep) : _isFixedStep(isFixedStep) {
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &FramePacer::Step);
    _clock.start();
    _timer.start(0);
}

void FramePacer::Step() {
    const auto now = [this] { return double(_clock.nsecsElapsed()) / 1e9; };
    const double start = now();
    FrameLoop::Step(_isFixedStep ? FrameLoop::kFixedStepSeconds : start - _lastStepSeconds);
    _lastStepSeconds = start;

    if (const auto exitCode = FrameLoop::RequestedExitCode()) {
        QCoreApplication::exit(*exitCode);
        return;
    }
    // Timers count whole milliseconds; aiming at an exact schedule keeps the average rate right.
    // A target above what a screen shows (the frame-rate meter asks for 1000) would only keep a core busy.
    const int rate = std::min(Time::TargetFrameRate(), kHighestPacedRate);
    _nextStepSeconds = std::max(_nextStepSeconds + (rate > 0 ? 1.0 / rate : FrameLoop::kFixedStepSeconds), now());
    _timer.start(_isFixedStep ? 0 : std::max(1, qRound((_nextStepSeconds - now()) * 1000)));
}

} // namespace Quor::Tumbo
