#pragma once

#include "standin/control/EngineControl.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

namespace Quor::Tumbo::Standin {

/// The engine's analytics and log: the latest entries in memory, all of them in a file, the serious ones on standard
/// error. It also keeps the analytics globals.
class Journal {
public:
    /// Starts writing to `file`, beginning with the entries that came before there was one.
    void Open(const std::filesystem::path& file);
    void SetQuiet(bool quiet) { _quiet = quiet; }

    void Add(LogEntry entry);
    void Add(LogLevel level, std::string name, std::string value) {
        Add({level, "", std::move(name), std::move(value)});
    }
    const std::deque<LogEntry>& Entries() const { return _entries; }
    void ForgetEntries() { _entries.clear(); }

    void SetGlobal(const std::string& key, const std::string& value);
    /// Empty for an unknown key.
    std::string Global(const std::string& key) const;

private:
    std::deque<LogEntry> _entries;
    std::deque<std::string> _unwritten;
    std::map<std::string, std::string> _globals;
    std::ofstream _file;
    bool _quiet = false;
};

/// Where a file that cannot be used is kept aside: "state.json.damaged", or "-2" and so on after it when that is taken.
std::filesystem::path PlaceAside(const std::filesystem::path& file);

/// Appends to a record that would otherwise grow for as long as the app runs.
template <class T>
void KeepLatest(std::deque<T>& record, T item) {
    constexpr size_t kLimit = 20'000;
    if (record.size() == kLimit)
        record.pop_front();
    record.push_back(std::move(item));
}

} // namespace Quor::Tumbo::Standin
