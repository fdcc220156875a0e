/*
 * Drives the engine for the C entry points. Startup builds it from a JSON configuration, Receive
 * feeds it packed messages, and Pull and PullViz drain the outboxes. Those three first go through
 * RunningEngine, which moves the engine's time forward, so that time passes in jumps between calls
 * and not in the background.
 */
#include "standin/engine/host/Host.h"

#include "standin/engine/Engine.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace Quor::Tumbo::Standin {
namespace {

// The steady clock measures elapsed time and does not jump when the system time is set; the system
// clock gives the date.
ClockReading RealTime() {
    using Seconds = std::chrono::duration<double>;
    return {Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(),
            Seconds(std::chrono::system_clock::now().time_since_epoch()).count()};
}

std::optional<Host>& Storage() {
    static std::optional<Host> host(std::in_place);
    return host;
}

std::string TextOf(const nlohmann::json& document, const char* key) {
    return document.contains(key) && document[key].is_string() ? document[key].get<std::string>() : "";
}

} // namespace

Host& Host::Instance() {
    return *Storage();
}

void Host::Reset() {
    Storage().emplace();
}

Host::Host() : _clock(RealTime) {}

// Defined here because the header only declares Engine, and unique_ptr needs the whole type to
// delete it.
Host::~Host() = default;

QuorResult Host::Startup(const std::string& text) {
    _engine.reset();
    configuration = text;
    // With exceptions off, bad JSON gives a discarded value in which no key is found, so it ends
    // as kResultFailParameter below.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    const std::filesystem::path files = TextOf(document, "DataPlatformFilesPath");
    if (files.empty())
        return kResultFailParameter;

    const std::filesystem::path folder = files / "standin";
    if (std::error_code error; create_directories(folder, error), error)
        return kResultFailIo;
    journal.Open(folder / "engine.log");
    // Loaded before the startup fault is looked up, so the file itself can make startup fail. A
    // file that cannot be understood is logged, and startup goes on.
    Guarded("faults.json", [&](Host&) { faults.Load(folder / "faults.json"); });
    if (const auto failure = faults.Failure("tumbo_startup", kResultFail))
        return *failure;

    const ClockReading now = _clock();
    _lastSeconds = now.seconds;
    _engine = std::make_unique<Engine>(Surroundings{outbox, vizOutbox, faults, journal}, folder,
                                       TextOf(document, "appRunId"), now.unixSeconds);
    return kResultOk;
}

QuorResult Host::Shutdown() {
    _engine.reset();
    outbox = {};
    vizOutbox = {};
    return faults.Failure("tumbo_shutdown", kResultFail).value_or(kResultOk);
}

void Host::Receive(std::span<const uint8_t> bytes) {
    Engine* engine = RunningEngine();
    if (!engine)
        return;
    for (Plix::Reader reader(bytes); !reader.AtEnd();) {
        const auto start = bytes.begin() + reader.Position();
        const MessageGameToEngine message(reader);
        const std::string name = Plix::EnumName(message.GetTag());
        if (!message.HasMember())
            throw std::runtime_error("no message has the tag " + name);
        // Recorded before the fault check, so swallowed messages are in the record too.
        KeepLatest(received, {name, {start, bytes.begin() + reader.Position()}});
        if (!faults.Swallows(name))
            engine->Handle(message);
    }
    engine->Save();
}

size_t Host::Pull(std::span<uint8_t> buffer) {
    Engine* engine = RunningEngine();
    if (!engine)
        return 0;
    engine->Report();
    engine->Save();
    return outbox.Drain(buffer);
}

size_t Host::PullViz(std::span<uint8_t> buffer) {
    if (Engine* engine = RunningEngine())
        engine->DescribeViz();
    return vizOutbox.Drain(buffer);
}

Engine* Host::RunningEngine() {
    if (_engine) {
        const ClockReading now = _clock();
        // If the last call was at 10 s and it is now 12.5 s, the engine advances by 2.5 s. A clock
        // that went back counts as no time.
        _engine->Advance(std::max(0.0, now.seconds - std::exchange(_lastSeconds, now.seconds)), now.unixSeconds);
    }
    return _engine.get();
}

void Host::SetClock(std::function<ClockReading()> clock) {
    _clock = clock ? std::move(clock) : RealTime;
    // Starts counting from the new clock, or the gap between the two clocks would pass as elapsed
    // time.
    _lastSeconds = _clock().seconds;
}

} // namespace Quor::Tumbo::Standin
