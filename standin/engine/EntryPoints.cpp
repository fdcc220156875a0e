// The entry points that any engine library has.

#include "messages/shared/Experiments.h"
#include "standin/engine/host/Host.h"

#include <cstring>

using namespace Quor;
using namespace Quor::Tumbo::Standin;

namespace {

using Texts = const char* const*;

// Callers may pass null for a text they do not have. Building a `std::string` from null is
// undefined, so it becomes an empty text here.
std::string Text(const char* text) {
    return text ? text : "";
}

// The texts are copied into the entry, so a caller may free its own on return. `keys` and `values`
// are read only below `count`, which lets them be null when `count` is 0.
void Log(LogLevel level, const char* channel, const char* name, const char* value, Texts keys, Texts values,
         uint32_t count) {
    Guarded("log", [&](Host& host) {
        LogEntry entry{level, Text(channel), Text(name), Text(value)};
        for (uint32_t i = 0; i < count; ++i)
            entry.data.emplace_back(Text(keys[i]), Text(values[i]));
        host.journal.Add(std::move(entry));
    });
}

/// For the services of a real phone and its maker, which the stand-in only notes that it was asked for.
void Note(const char* service, const char* detail = "") {
    // `detail` may be null, since `Log` passes each text through `Text`.
    Log(LogLevel::Info, "", service, detail, nullptr, nullptr, 0);
}

/// Every robot is in the control group of every experiment.
size_t ActivateExperiment(Host& host, std::span<const uint8_t> requestBytes, std::span<uint8_t> response) {
    using namespace Util::QuorLab;
    const auto request = Plix::Unpacked<ActivateExperimentRequest>(requestBytes);
    // Noted before the faults are asked, so a swallowed or failed request is in the log as well.
    host.journal.Add(
        {LogLevel::Info, "", "engine.experiment", request.experiment_key(), {{"user", request.user_id()}}});
    // No bytes are written, and the size of 0 tells the caller so.
    if (host.faults.Swallows("tumbo_activate_experiment"))
        return 0;
    const auto failure = host.faults.Failure("tumbo_activate_experiment", AssignmentStatus::ExperimentNotFound);
    Plix::Writer writer(response);
    // Without a fault the answer is `Assigned` with the variation "control"; with one it is the
    // fault's status and an empty variation.
    ActivateExperimentResponse(failure.value_or(AssignmentStatus::Assigned), failure ? "" : "control").Pack(writer);
    // The writer's position after packing is the length of the answer, which the caller needs to
    // know how much of its buffer counts.
    return writer.Position();
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

int tumbo_startup(const char* configuration) {
    return Guarded(
        __func__, [&](Host& host) { return host.Startup(Text(configuration)); }, kResultFail);
}

int tumbo_shutdown() {
    return Guarded(
        __func__, [](Host& host) { return host.Shutdown(); }, kResultFail);
}

uint32_t tumbo_transmit_engine_to_game(uint8_t* buffer, size_t capacity) {
    return Guarded(
        __func__,
        [&](Host& host) {
            // A null buffer counts as one without room, whatever `capacity` says: null with 4096
            // becomes an empty span, so nothing can be written through the null pointer.
            return host.Pull({buffer, buffer ? capacity : 0});
        },
        0);
}

void tumbo_transmit_game_to_engine(const uint8_t* bytes, size_t size) {
    // As with pulling, null bytes become an empty span whatever `size` claims.
    Guarded(__func__, [&](Host& host) { host.Receive({bytes, bytes ? size : 0}); });
}

uint32_t tumbo_transmit_viz_to_game(uint8_t* buffer, size_t capacity) {
    return Guarded(
        __func__,
        [&](Host& host) {
            return host.PullViz({buffer, buffer ? capacity : 0});
        },
        0);
}

uint32_t tumbo_activate_experiment(const uint8_t* request, size_t size, uint8_t* response, size_t capacity) {
    return Guarded(
        __func__,
        [&](Host& host) {
            return ActivateExperiment(host, {request, size}, {response, capacity});
        },
        0);
}

// The result comes from `strdup`, so the caller owns it and releases it with `free`. "/data" gives
// "/data/standin/state.json"; a null folder gives "/standin/state.json".
char* tumbo_get_device_id_file_path(const char* persistentFolder) {
    return strdup((Text(persistentFolder) + "/standin/state.json").c_str());
}

// Only the network's name goes to the log; the pass key is ignored. The fault is looked up under
// this function's own name, and without one the result is `kResultOk`.
int tumbo_wifi_setup(const char* network, const char* /*passKey*/) {
    Note("engine.wifi_setup", network);
    return Host::Instance().faults.Failure(__func__, kResultFail).value_or(kResultOk);
}

void tumbo_execute_background_transfers() {
    Note("engine.background_transfers");
}

void tumbo_send_to_clipboard(const char* text) {
    Note("engine.clipboard", text);
}

void tumbo_install_google_breakpad(const char* folder) {
    Note("engine.crash_reports.on", folder);
}

void tumbo_uninstall_google_breakpad() {
    Note("engine.crash_reports.off");
}

// This and the log functions below differ only in the level and, for the `Ch` ones, in the
// channel; the others log with an empty channel.
void App_Lum_Event(const char* name, const char* value, Texts keys, Texts values, uint32_t count) {
    Log(LogLevel::Event, "", name, value, keys, values, count);
}

void App_Lum_LogE(const char* name, const char* value, Texts keys, Texts values, uint32_t count) {
    Log(LogLevel::Error, "", name, value, keys, values, count);
}

void App_Lum_LogW(const char* name, const char* value, Texts keys, Texts values, uint32_t count) {
    Log(LogLevel::Warning, "", name, value, keys, values, count);
}

void App_Lum_LogI(const char* name, const char* value, Texts keys, Texts values, uint32_t count) {
    Log(LogLevel::Info, "", name, value, keys, values, count);
}

void App_Lum_LogD(const char* name, const char* value, Texts keys, Texts values, uint32_t count) {
    Log(LogLevel::Debug, "", name, value, keys, values, count);
}

void App_Lum_Ch_LogI(const char* channel, const char* name, const char* value, Texts keys, Texts values,
                     uint32_t count) {
    Log(LogLevel::Info, channel, name, value, keys, values, count);
}

void App_Lum_Ch_LogD(const char* channel, const char* name, const char* value, Texts keys, Texts values,
                     uint32_t count) {
    Log(LogLevel::Debug, channel, name, value, keys, values, count);
}

void App_Lum_SetGlobal(const char* key, const char* value) {
    // A null value is stored as an empty text.
    Guarded(__func__, [&](Host& host) { host.journal.SetGlobal(Text(key), Text(value)); });
}

// Counts bytes without the terminating zero, so a buffer for `App_Lum_GetGlobal` needs one byte
// more than this.
int App_Lum_GetGlobalSize(const char* key) {
    return static_cast<int>(Host::Instance().journal.Global(Text(key)).size());
}

/// `buffer` has room for `size` characters and a terminating zero.
void App_Lum_GetGlobal(const char* key, char* buffer, int size) {
    // `copy` writes at most `size` characters, adds no zero and returns how many it wrote, which
    // is where the zero then goes. With "hello" and a size of 3 the buffer holds "hel" and a zero
    // at index 3. A negative size is turned away because it would become a huge unsigned count.
    if (buffer && size >= 0)
        buffer[Host::Instance().journal.Global(Text(key)).copy(buffer, size)] = '\0';
}
}
#pragma GCC visibility pop
