/*
 * Sends made-up timings once a second and keeps a simple performance recorder. ReportTimings is
 * the only place where ticks are counted, so a recorded tick is one timer period and not a real
 * engine tick. HandleCommand changes the recorder's state and its status text, and then reports
 * both. The text is stored, so a later status request repeats the outcome of the last command.
 */
#include "standin/engine/link/Diagnostics.h"

#include "messages/commands/DebugConsoleCommands.h"
#include "messages/reports/DebugConsoleReports.h"
#include "messages/reports/DebugReports.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr double kTimingPeriod = 1;

/// A steady engine with a slow tick now and then, so that the warnings have something to show.
float TickTime(int tick, float usual) {
    // With a usual time of 18, tick 7 gives 20 and tick 19 gives 54.
    return tick % 20 == 19 ? usual * 3 : usual + float(tick % 5);
}

Tumbo::LogLevel LevelOf(const std::string& tag) {
    if (tag == "Warn")
        return Tumbo::LogLevel::Warning;
    if (tag == "Error")
        return Tumbo::LogLevel::Error;
    if (tag == "Debug")
        return Tumbo::LogLevel::Debug;
    if (tag == "Event")
        return Tumbo::LogLevel::Event;
    // Any other tag, "Global" among them, is sent as Info; the line itself still shows the tag in
    // brackets.
    return Tumbo::LogLevel::Info;
}

} // namespace

Diagnostics::Diagnostics(Bus& bus) : _bus(bus) {
    bus.Every(kTimingPeriod, [this] { ReportTimings(); });
    bus.OnConnected([this] { Log(_bus, "Info", "Robot connected"); });
    bus.OnDisconnected([this] { Log(_bus, "Warn", "Robot disconnected"); });
    bus.On<PerfMetricGetStatus>([this] { SendStatus(); });
    bus.On(this, &Diagnostics::HandleCommand);
}

void Diagnostics::Log(Bus& bus, const std::string& tag, const std::string& text) {
    bus.Send(DebugAppendConsoleLogLine("[" + tag + "] " + text, LevelOf(tag)));
}

void Diagnostics::ReportTimings() {
    ++_ticks;
    if (_isRecording)
        ++_recordedTicks;
    _bus.Send(DebugPerformanceTick("Engine", TickTime(_ticks, 18)));
    // The offset of 7 keeps the slow ticks apart: the first series peaks at ticks 19 and 39, this
    // one at 12 and 32.
    _bus.Send(DebugPerformanceTick("EngineFreq", TickTime(_ticks + 7, 33)));
    LatencyMessage latency;
    latency.wifiLatency().SetAvgTime_ms(22 + float(_ticks % 4));
    latency.imageLatency().SetAvgTime_ms(41 + float(_ticks % 6));
    _bus.Send(latency);
}

void Diagnostics::SendStatus() {
    _bus.Send(PerfMetricStatus(_isRecording, _status));
}

void Diagnostics::HandleCommand(const PerfMetricCommand& request) {
    switch (request.command()) {
    case PerfMetricCommandType::Reset:
        // Only a reset clears the count. Recording 3 ticks, stopping, and recording 2 more ends
        // with "Stopped after 5 ticks". A reset during a recording does not stop it.
        _recordedTicks = 0;
        _status = _isRecording ? "Recording" : "Idle";
        break;
    case PerfMetricCommandType::Start:
        _isRecording = true;
        _status = "Recording";
        break;
    case PerfMetricCommandType::Stop:
        _isRecording = false;
        _status = "Stopped after " + std::to_string(_recordedTicks) + " ticks";
        break;
    case PerfMetricCommandType::Dump:
    case PerfMetricCommandType::DumpAll:
        Log(_bus, "Event", "Performance: " + std::to_string(_recordedTicks) + " ticks recorded");
        _status = "Dumped " + std::to_string(_recordedTicks) + " ticks";
        break;
    case PerfMetricCommandType::DumpFiles:
        _status = "Wrote perf_metrics.csv";
        break;
    }
    SendStatus();
}

} // namespace Quor::Tumbo::Standin
