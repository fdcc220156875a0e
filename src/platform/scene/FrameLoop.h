#pragma once

#include "platform/core/Event.h"

#include <optional>

namespace Quor::Tumbo {

/// Runs the app one frame at a time. The host calls it from a timer, a test in a loop.
class FrameLoop {
public:
    static constexpr double kFixedStepSeconds = 1.0 / 60;

    /// One frame: starts, updates, timed calls, routines, tweens and QML animations, late updates, end-of-frame
    /// routines, destruction. In the background only real time passes.
    static void Step(double realSeconds = kFixedStepSeconds);

    /// Sends the app to the background or brings it back. Losing the window's focus is not a pause.
    static void SetPaused(bool isPaused);
    static bool IsPaused();
    static void NotifyFocus(bool hasFocus);

    /// Asks the host to end the run after this frame.
    static void RequestQuit(int exitCode = 0);
    static std::optional<int> RequestedExitCode();

    /// Raised at the start of every step, also in the background: for what stands outside the app.
    static inline Event<> Stepping;
    /// Raised when a signal from outside ends the app, just before it asks to quit: what it cuts short may ask for
    /// another exit code first.
    static inline Event<> Interrupted;
};

} // namespace Quor::Tumbo
