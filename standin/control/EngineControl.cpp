#include "standin/control/EngineControl.h"

#include <dlfcn.h>

/// An entry point of the loaded library, with the type that its declaration gives it.
#define ENTRY(name) reinterpret_cast<decltype(&name)>(Entry(#name))

namespace Quor::Tumbo::Standin {

std::unique_ptr<EngineControl> EngineControl::Load(const std::string& libraryPath) {
    // RTLD_NOW makes unresolved symbols fail here instead of at a first call, and RTLD_LOCAL keeps
    // the library's names out of the lookup for libraries loaded later.
    void* library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    std::unique_ptr<EngineControl> control(new EngineControl(library));
    return dlsym(library, "tumbo_control_reset") ? std::move(control) : nullptr;
}

// Looks a name up once and remembers the answer, including null for a name that the library lacks.
void* EngineControl::Entry(const char* name) const {
    const auto [entry, isNew] = _entries.try_emplace(name, nullptr);
    if (isNew)
        entry->second = dlsym(_library, name);
    return entry->second;
}

std::string EngineControl::BuiltLibraryPath() {
    return TUMBO_STANDIN_ENGINE_PATH;
}

EngineControl::~EngineControl() {
    // The library holds a pointer to this object as the clock's context, so the clock is taken
    // back while both still exist. The handle is closed last, since the entries point into the
    // library.
    if (_clock)
        ENTRY(tumbo_control_set_clock)(nullptr, nullptr);
    dlclose(_library);
}

void EngineControl::Reset() {
    ENTRY(tumbo_control_reset)();
    _clock = nullptr;
}

void EngineControl::SetClock(std::function<ClockReading()> clock) {
    // Stored before it is registered, so that a reading taken at once finds the function in place.
    _clock = std::move(clock);
    // A lambda without captures converts to the plain function pointer that the C interface needs,
    // and the object travels as the context. It must therefore stay at its address while a clock
    // is set.
    const auto read = +[](void* self) { return static_cast<EngineControl*>(self)->_clock(); };
    ENTRY(tumbo_control_set_clock)(_clock ? read : nullptr, this);
}

void EngineControl::SetQuiet(bool quiet) {
    ENTRY(tumbo_control_set_quiet)(quiet);
}

World EngineControl::ReadWorld() const {
    World world;
    // The library writes straight into this struct, so both sides have to be built with the same
    // layout of World.
    ENTRY(tumbo_control_read_world)(&world);
    return world;
}

std::string EngineControl::Configuration() const {
    std::string configuration;
    // Assigns instead of appending: the last text visited stands, and without a visit the result
    // is empty.
    const auto keep = [](void* text, const char* json) { *static_cast<std::string*>(text) = json; };
    ENTRY(tumbo_control_read_configuration)(keep, &configuration);
    return configuration;
}

std::vector<std::string> EngineControl::HeldLocks() const {
    std::vector<std::string> locks;
    const auto add = [](void* list, const char* lock) { static_cast<decltype(locks)*>(list)->emplace_back(lock); };
    ENTRY(tumbo_control_read_locks)(add, &locks);
    return locks;
}

std::vector<std::string> EngineControl::HeldIdleAnimations() const {
    std::vector<std::string> locks;
    const auto add = [](void* list, const char* lock) { static_cast<decltype(locks)*>(list)->emplace_back(lock); };
    ENTRY(tumbo_control_read_idle_animations)(add, &locks);
    return locks;
}

std::vector<ReceivedMessage> EngineControl::Received() const {
    std::vector<ReceivedMessage> messages;
    const auto add = [](void* list, const char* name, const uint8_t* bytes, size_t size) {
        // Copies the name and the bytes, so the result does not depend on the library's buffers
        // after the callback.
        static_cast<decltype(messages)*>(list)->push_back({name, {bytes, bytes + size}});
    };
    ENTRY(tumbo_control_read_received)(add, &messages);
    return messages;
}

std::vector<std::string> EngineControl::ReceivedNames() const {
    std::vector<std::string> names;
    // Received returns fresh copies, so the names can be moved out of them.
    for (ReceivedMessage& message : Received())
        names.push_back(std::move(message.name));
    return names;
}

std::vector<LogEntry> EngineControl::Log() const {
    std::vector<LogEntry> entries;
    const auto add = [](void* list, const LogEntryView* view) {
        LogEntry entry{view->level, view->channel, view->name, view->value};
        // Keys and values are parallel arrays of count elements; they are joined into pairs here.
        for (uint32_t i = 0; i < view->count; ++i)
            entry.data.emplace_back(view->keys[i], view->values[i]);
        static_cast<decltype(entries)*>(list)->push_back(std::move(entry));
    };
    ENTRY(tumbo_control_read_log)(add, &entries);
    return entries;
}

void EngineControl::ClearRecords() {
    ENTRY(tumbo_control_clear_records)();
}

void EngineControl::Inject(std::span<const uint8_t> bytes) {
    ENTRY(tumbo_control_inject)(bytes.data(), bytes.size());
}

void EngineControl::InjectViz(std::span<const uint8_t> bytes) {
    ENTRY(tumbo_control_inject_viz)(bytes.data(), bytes.size());
}

void EngineControl::Act(const Deed& deed) {
    ENTRY(tumbo_control_act)(&deed);
}

void EngineControl::MendAll() {
    // The list is emptied before the loop, so that calls made by Mend cannot change what is being
    // walked. A name that was set twice is mended twice.
    for (const std::string& name : std::exchange(_faultNames, {}))
        Mend(name);
}

void EngineControl::SetFault(const std::string& name, const Fault& fault) {
    // A count of 0 lifts a fault and leaves nothing to mend later; every other count, kAlways (−1)
    // included, is noted for MendAll.
    if (fault.times != 0)
        _faultNames.push_back(name);
    ENTRY(tumbo_control_set_fault)(name.c_str(), &fault);
}

} // namespace Quor::Tumbo::Standin
