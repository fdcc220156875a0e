// The entry points that only the stand-in has.

#include "standin/engine/Engine.h"
#include "standin/engine/host/Host.h"

using namespace Quor::Tumbo::Standin;

void tumbo_control_reset() {
    Host::Reset();
}

// The lambda keeps the raw `context`, so what that points to must outlive its use as the clock. A
// null `read` is never wrapped, because the first reading would call it.
void tumbo_control_set_clock(ClockReading (*read)(void*), void* context) {
    if (read)
        Host::Instance().SetClock([=] { return read(context); });
    else
        Host::Instance().SetClock(nullptr);
}

void tumbo_control_set_quiet(bool quiet) {
    Host::Instance().journal.SetQuiet(quiet);
}

void tumbo_control_read_world(World* world) {
    Guarded(__func__, [&](Host& host) {
        // `*world` is written whole in both cases: without a running engine the caller gets a
        // default `World`, whose `running` is false, and not its own old values.
        const Engine* engine = host.RunningEngine();
        *world = engine ? engine->Describe() : World{};
    });
}

// Visits once, even when the document is empty. The pointer leads into the host's own string, so a
// visitor copies what it wants to keep.
void tumbo_control_read_configuration(void (*visit)(void*, const char*), void* context) {
    visit(context, Host::Instance().configuration.c_str());
}

void tumbo_control_read_locks(void (*visit)(void*, const char*), void* context) {
    Guarded(__func__, [&](Host& host) {
        if (const Engine* engine = host.RunningEngine()) {
            // The list is a temporary that lives as long as the loop, so each pointer is good only
            // during its visit.
            for (const std::string& lock : engine->HeldLocks())
                visit(context, lock.c_str());
        }
    });
}

void tumbo_control_read_idle_animations(void (*visit)(void*, const char*), void* context) {
    Guarded(__func__, [&](Host& host) {
        if (const Engine* engine = host.RunningEngine()) {
            for (const std::string& lock : engine->HeldIdleAnimations())
                visit(context, lock.c_str());
        }
    });
}

// Walks the host's own container, so `visit` must not cause messages to be added or cleared
// meanwhile.
void tumbo_control_read_received(void (*visit)(void*, const char*, const uint8_t*, size_t), void* context) {
    for (const ReceivedMessage& message : Host::Instance().received)
        visit(context, message.name.c_str(), message.bytes.data(), message.bytes.size());
}

void tumbo_control_read_log(void (*visit)(void*, const LogEntryView*), void* context) {
    for (const LogEntry& entry : Host::Instance().journal.Entries()) {
        // `keys[i]` belongs to `values[i]`. Both arrays last for one pass of the loop and point
        // into `entry`, so the visitor has to copy the texts before it returns.
        std::vector<const char*> keys;
        std::vector<const char*> values;
        for (const auto& [key, value] : entry.data) {
            keys.push_back(key.c_str());
            values.push_back(value.c_str());
        }
        const LogEntryView view{entry.level,
                                entry.channel.c_str(),
                                entry.name.c_str(),
                                entry.value.c_str(),
                                keys.data(),
                                values.data(),
                                static_cast<uint32_t>(keys.size())};
        visit(context, &view);
    }
}

void tumbo_control_clear_records() {
    Host::Instance().received.clear();
    Host::Instance().journal.ForgetEntries();
}

void tumbo_control_act(const Deed* deed) {
    Guarded(__func__, [&](Host& host) {
        // Without a running engine the deed is dropped, and the caller is not told.
        if (Engine* engine = host.RunningEngine())
            engine->Handle(*deed);
    });
}

void tumbo_control_inject(const uint8_t* bytes, size_t size) {
    Host::Instance().outbox.Add({bytes, bytes + size});
}

void tumbo_control_inject_viz(const uint8_t* bytes, size_t size) {
    Host::Instance().vizOutbox.Add({bytes, bytes + size});
}

// Mending comes through here too, as a fault whose `times` is 0.
void tumbo_control_set_fault(const char* name, const Fault* fault) {
    Host::Instance().faults.Set(name, *fault);
}
