#pragma once

#include "platform/core/Callback.h"

namespace Quor::Tumbo {

/// Calls made after a delay of app time, never before the next frame. They go on while their owner is hidden and end
/// when it is destroyed.
class Timers {
public:
    static void After(double seconds, Callback<void()> call);
    static void Every(double firstSeconds, double periodSeconds, Callback<void()> call);

    /// Cancels every pending call that equals this one.
    static void Cancel(const Callback<void()>& call);
    static void CancelAll(const QObject* owner);
    static bool IsPending(const Callback<void()>& call);

    /// For the frame loop.
    static void RunDue();
};

} // namespace Quor::Tumbo
