#pragma once

#include "standin/engine/core/Bus.h"

namespace Quor::Tumbo::Standin {

/// What the engine tells the developer tools of itself: lines of its log, how long its ticks take, the link's latency,
/// and a performance recorder that can be started, stopped and dumped.
class Diagnostics {
public:
    explicit Diagnostics(Bus& bus);

    /// A line of the engine's log; `tag` is "Info", "Warn", "Error", "Debug", "Event" or "Global".
    static void Log(Bus& bus, const std::string& tag, const std::string& text);

private:
    void ReportTimings();
    void SendStatus();
    void HandleCommand(const PerfMetricCommand& request);

    Bus& _bus;
    int _ticks = 0;
    bool _isRecording = false;
    int _recordedTicks = 0;
    std::string _status = "Idle";
};

} // namespace Quor::Tumbo::Standin
