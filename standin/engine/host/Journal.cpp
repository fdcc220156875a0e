/*
 * Turns each log entry into one line of text and sends it to the file, to standard error if it is
 * serious, and to the entries in memory. Until Open has given it a file, lines collect in
 * _unwritten, and Open writes them out first. Globals are kept in a map, and each change is logged
 * as well.
 */
#include "standin/engine/host/Journal.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Quor::Tumbo::Standin {
namespace {

constexpr uintmax_t kLargestFile = 8 << 20;

std::string ToLine(const LogEntry& entry) {
    // Indexed by the level's number, so the order must follow LogLevel.
    constexpr std::array kLevels{"[Event] ", "[Error] ", "[Warn] ", "[Info] ", "[Debug] ", "[Global] "};
    std::string line = kLevels[static_cast<size_t>(entry.level)];
    if (!entry.channel.empty())
        line += "[" + entry.channel + "] ";
    line += entry.name + ": " + entry.value;
    for (const auto& [key, value] : entry.data)
        line += " {" + key + "=" + value + "}";
    // Keeps an entry on one line, whatever its value holds. Channel A, name n, value v and data
    // k=1 give "[A] n: v {k=1}" after the level.
    std::ranges::replace(line, '\n', ' ');
    return line;
}

} // namespace

std::filesystem::path PlaceAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file.string() + ".damaged";
    for (int number = 2; exists(aside); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    return aside;
}

void Journal::Open(const std::filesystem::path& file) {
    std::error_code error;
    const auto kind = status(file, error).type();
    // A pipe would hold the start until somebody read it, and a folder or a device would take no log.
    std::string aside;
    if (!error && kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular) {
        const std::filesystem::path place = PlaceAside(file);
        rename(file, place, error);
        aside = file.filename().string() + " is no plain file; " +
                (error ? "it cannot be moved aside: " + error.message() : "it is kept as " + place.filename().string());
    }
    std::error_code missing;
    // A failed file_size returns the largest possible number, so without the second test a missing
    // file would count as too large. The size is checked only here, not while the log grows.
    const bool tooLarge = file_size(file, missing) > kLargestFile && !missing;
    if (aside.empty() || !error)
        _file = std::ofstream(file, tooLarge ? std::ios::trunc : std::ios::app);
    for (const std::string& line : std::exchange(_unwritten, {}))
        _file << line << '\n';
    _file.flush();
    if (!aside.empty())
        Add(LogLevel::Warning, "engine.log", aside);
}

void Journal::Add(LogEntry entry) {
    std::string line = ToLine(entry);
    if (!_quiet && (entry.level == LogLevel::Error || entry.level == LogLevel::Warning))
        std::fprintf(stderr, "%s\n", line.c_str());
    // std::endl flushes each line, so the log is up to date even if the process dies right after.
    if (_file.is_open())
        _file << line << std::endl;
    else
        KeepLatest(_unwritten, std::move(line));
    // Moves the entry away, so this has to come last.
    KeepLatest(_entries, std::move(entry));
}

void Journal::SetGlobal(const std::string& key, const std::string& value) {
    _globals[key] = value;
    Add(LogLevel::Global, key, value);
}

std::string Journal::Global(const std::string& key) const {
    const auto found = _globals.find(key);
    return found == _globals.end() ? "" : found->second;
}

} // namespace Quor::Tumbo::Standin
