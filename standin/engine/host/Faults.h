#pragma once

#include "standin/control/ControlApi.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Quor::Tumbo::Standin {

/// The requests, actions and entry points that have been told to go wrong, by name.
class Faults {
public:
    void Set(const std::string& name, const Fault& fault);
    /// Adds the faults of a JSON file, if there is one. Throws when it cannot be understood.
    void Load(const std::filesystem::path& file);
    /// Lifts the fault of that name if it reports `code`.
    void Mend(const std::string& name, int32_t code);

    // Each of these uses up one strike of the fault that it finds.

    bool Swallows(const std::string& name) { return Strike(name, true).has_value(); }
    bool Fails(const std::string& name) { return Strike(name, false).has_value(); }
    /// The result to report in place of success, if any.
    template <class Result>
    std::optional<Result> Failure(const std::string& name, Result usual) {
        const std::optional<int32_t> code = Strike(name, false);
        return code ? std::optional(*code ? static_cast<Result>(*code) : usual) : std::nullopt;
    }

private:
    std::optional<int32_t> Strike(const std::string& name, bool silent);

    std::map<std::string, Fault> _faults;
};

} // namespace Quor::Tumbo::Standin
