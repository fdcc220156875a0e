/*
 * Keeps one planned fault per name and hands it out when asked. Set and Load fill the map, Mend
 * lifts an entry by its code, and Strike, which stands behind Swallows, Fails and Failure, uses it
 * up.
 */
#include "standin/engine/host/Faults.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Quor::Tumbo::Standin {

namespace {
constexpr std::uintmax_t kLargestFile = 1024 * 1024;
} // namespace

void Faults::Set(const std::string& name, const Fault& fault) {
    if (fault.times == 0)
        _faults.erase(name);
    else
        _faults[name] = fault;
}

void Faults::Load(const std::filesystem::path& file) {
    // Only a plain file of a sensible size: a pipe would hold the start, a device would never end.
    std::error_code error;
    if (!is_regular_file(file, error) || file_size(file, error) > kLargestFile || error)
        return;
    std::ifstream text(file);
    if (!text)
        return;
    // Malformed JSON throws here, before any fault is set; a value of the wrong type throws in the
    // loop, and the faults set before it stay.
    const auto document = nlohmann::json::parse(text);
    for (const auto& [name, fault] : document.items())
        Set(name, {fault.value("silent", false), fault.value("code", 0), fault.value("times", 1)});
}

void Faults::Mend(const std::string& name, int32_t code) {
    std::erase_if(_faults, [&](const auto& entry) { return entry.first == name && entry.second.code == code; });
}

std::optional<int32_t> Faults::Strike(const std::string& name, bool silent) {
    const auto found = _faults.find(name);
    if (found == _faults.end() || found->second.silent != silent)
        return std::nullopt;
    const int32_t code = found->second.code;
    // A count of 2 strikes twice and is then erased, while a negative one never runs down. The
    // code is copied first because erasing ends the iterator.
    if (found->second.times > 0 && --found->second.times == 0)
        _faults.erase(found);
    return code;
}

} // namespace Quor::Tumbo::Standin
