#pragma once

#include "standin/engine/host/Faults.h"
#include "standin/engine/host/Journal.h"
#include "standin/engine/host/Outbox.h"

#include <functional>
#include <memory>

namespace Quor::Tumbo::Standin {

class Engine;

enum QuorResult : int32_t {
    kResultOk = 0,
    kResultFail = 1,
    kResultFailIo = 0x2000000,
    kResultFailParameter = 0x3000000
};

/// Everything behind the entry points: the engine while it runs, and the clock, faults and records that outlast it.
class Host {
public:
    /// The library's one host. C entry points have nowhere else to keep it.
    static Host& Instance();
    static void Reset();

    Host();
    ~Host();

    QuorResult Startup(const std::string& configuration);
    QuorResult Shutdown();
    void Receive(std::span<const uint8_t> bytes);
    size_t Pull(std::span<uint8_t> buffer);
    /// The visualization stream, which the engine fills as the app asks for it.
    size_t PullViz(std::span<uint8_t> buffer);

    /// The engine, brought up to the present; none while it is not started.
    Engine* RunningEngine();
    /// Without a clock, real time.
    void SetClock(std::function<ClockReading()> clock);

    Journal journal;
    Faults faults;
    Outbox outbox;
    Outbox vizOutbox;
    std::deque<ReceivedMessage> received;
    std::string configuration;

private:
    std::function<ClockReading()> _clock;
    double _lastSeconds = 0;
    std::unique_ptr<Engine> _engine;
};

/// Runs the body of an entry point. No exception may cross the C boundary, so one is logged and gives `fallback`.
template <class Body, class... Result>
auto Guarded(const char* entryPoint, Body body, Result... fallback) noexcept -> decltype(body(Host::Instance())) {
    try {
        return body(Host::Instance());
    } catch (const std::exception& error) {
        Host::Instance().journal.Add(LogLevel::Error, std::string("engine.") + entryPoint, error.what());
        return (fallback, ...);
    }
}

} // namespace Quor::Tumbo::Standin
