#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <cstdint>

namespace Quor::Tumbo {

/// Every clock of the app. The host hands time in, frame by frame, so a test decides how fast it passes.
class Time {
public:
    /// App time in seconds, fixed at the frame's start. It is scaled, and stands still in the background.
    static float Now() { return float(PreciseNow()); }
    static double PreciseNow();
    /// How much app time this frame covers.
    static float Delta();
    static float UnscaledDelta();
    /// Real seconds since the start, which run on in the background.
    static double RealTime();
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static QDateTime UtcNow();
    /// The wall clock in `Zone()`.
    static QDateTime LocalNow();
    static QTimeZone Zone();
    /// From now on the wall clock reads `now` plus the real time handed in, and no longer follows the system's.
    static void SetWallClock(const QDateTime& now);
    static void SetZone(const QTimeZone& zone);

    /// For the frame loop.
    static void BeginFrame(double realSeconds);
    static void PassInBackground(double realSeconds);
};

/// A moment of app time or real time that something waits for. Even a wait of no time lasts until the next frame.
class Deadline {
public:
    enum class Clock { App, Real };

    explicit Deadline(double seconds = 0, Clock clock = Clock::App);
    bool HasPassed() const;
    /// Moves it on from where it was, so that a repeating wait does not drift.
    void Extend(double seconds);

private:
    double Now() const;

    Clock _clock;
    double _time;
    std::int64_t _frame;
};

} // namespace Quor::Tumbo
