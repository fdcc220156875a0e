/*
 * Keeps the app's clocks in one service of the run. `BeginFrame` moves app time and real time,
 * `PassInBackground` real time alone, and in between both stand still. A `Deadline` stores an end
 * time and a frame number and compares them with these clocks when asked.
 */
#include "platform/core/Time.h"

#include "platform/core/Runtime.h"

#include <optional>

namespace Quor::Tumbo {
namespace {

// After a stall the app goes on from where it was instead of leaping ahead.
constexpr double kLongestFrameSeconds = 1.0 / 3;
// Sixty frames of 1/60 s make a second, whichever way their sum was rounded.
constexpr double kRoundingSeconds = 1e-6;

struct Clocks {
    double now = 0;
    double delta = 0;
    double unscaledDelta = 0;
    double realTime = 0;
    std::int64_t frameCount = 0;
    float scale = 1;
    int targetFrameRate = 60;
    std::optional<QDateTime> wallClockAtStart;
    QTimeZone zone;
};

Clocks& State() {
    return Runtime::Service<Clocks>();
}

qint64 RealMilliseconds() {
    return qRound64(State().realTime * 1000);
}

} // namespace

double Time::PreciseNow() {
    return State().now;
}

float Time::Delta() {
    return float(State().delta);
}

float Time::UnscaledDelta() {
    return float(State().unscaledDelta);
}

double Time::RealTime() {
    return State().realTime;
}

std::int64_t Time::FrameCount() {
    return State().frameCount;
}

float Time::Scale() {
    return State().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, which stops app time instead of turning it back.
    State().scale = std::max(0.0f, scale);
}

int Time::TargetFrameRate() {
    return State().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

QDateTime Time::UtcNow() {
    const auto& start = State().wallClockAtStart;
    return start ? start->addMSecs(RealMilliseconds()) : QDateTime::currentDateTimeUtc();
}

QDateTime Time::LocalNow() {
    return UtcNow().toTimeZone(Zone());
}

QTimeZone Time::Zone() {
    // An unset zone is looked up once and kept for the run; setting an invalid one brings the
    // lookup back.
    QTimeZone& zone = State().zone;
    if (!zone.isValid())
        zone = QTimeZone::systemTimeZone();
    return zone.isValid() ? zone : QTimeZone::utc();
}

void Time::SetWallClock(const QDateTime& now) {
    // Stored as the reading at real time 0: with 90 s gone, setting 12:00:00 stores 11:58:30, and
    // `UtcNow` adds the 90 s again.
    State().wallClockAtStart = now.toUTC().addMSecs(-RealMilliseconds());
}

void Time::SetZone(const QTimeZone& zone) {
    State().zone = zone;
}

void Time::BeginFrame(double realSeconds) {
    Clocks& clocks = State();
    clocks.realTime += realSeconds;
    // Only app time is capped. A frame of 2 s at scale 0.5 moves `now` by 1/6 s but `realTime` by
    // 2 s.
    clocks.unscaledDelta = std::min(realSeconds, kLongestFrameSeconds);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.now += clocks.delta;
    ++clocks.frameCount;
}

void Time::PassInBackground(double realSeconds) {
    // No frame is counted, so no deadline passes before the next `BeginFrame`.
    State().realTime += realSeconds;
}

// `Now()` reads `_clock`, so `_clock` must stay declared before `_time`.
Deadline::Deadline(double seconds, Clock clock) : _clock(clock), _time(Now() + seconds), _frame(Time::FrameCount()) {}

bool Deadline::HasPassed() const {
    return Time::FrameCount() > _frame && Now() + kRoundingSeconds >= _time;
}

void Deadline::Extend(double seconds) {
    _time += seconds;
    // Even if the new end is already past, the wait lasts until another frame.
    _frame = Time::FrameCount();
}

double Deadline::Now() const {
    return _clock == Clock::App ? Time::PreciseNow() : Time::RealTime();
}

} // namespace Quor::Tumbo
