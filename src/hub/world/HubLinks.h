#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace Quor::Tumbo {

/// The screens that the hub screen's three big cards lead to.
enum class HubPage { Games, Tricks, FreePlay };

inline constexpr const char* kBlockyardChallengeId = "BlockyardGame";

/// Where a deep link leads.
struct HubLink {
    /// A page, or the id of a challenge.
    std::variant<HubPage, const char*> target;
    bool startsFreeplay = false;
    /// The page reads more from the link, and clears it.
    bool staysPending = false;

    /// Nothing for a link that the hub does not know.
    static std::optional<HubLink> Parse(const QString& link);
};

} // namespace Quor::Tumbo
