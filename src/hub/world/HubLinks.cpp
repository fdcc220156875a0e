/*
 * Turns the text of a deep link into a page or challenge by looking it up in a fixed table.
 */
#include "hub/world/HubLinks.h"

#include "data/links/PendingLinks.h"

namespace Quor::Tumbo {
namespace {

constexpr std::pair<const char*, HubLink> kLinks[] = {
    {PendingLinks::kGamesModalKey, {.target = HubPage::Games, .staysPending = true}},
    {PendingLinks::kTricksModalKey, {.target = HubPage::Tricks, .staysPending = true}},
    {"TricksScreen", {.target = HubPage::Tricks, .startsFreeplay = true}},
    {"Blockyard", {.target = kBlockyardChallengeId}},
    {"GamesScreen", {.target = HubPage::Games, .startsFreeplay = true}},
    {"Explore", {.target = "DroneModeGame"}},
    {"MeetTumbo", {.target = "FaceEnrollmentTest"}},
    {"FreeTimeScreen", {.target = HubPage::FreePlay, .startsFreeplay = true}},
    {"TumboPerforms", {.target = "TumboPerforms"}},
};

} // namespace

std::optional<HubLink> HubLink::Parse(const QString& link) {
    // The first matching row wins. Rows that stay pending match anywhere in the text, as more may
    // follow the key; the others need equality, so "Explore" matches its row and "Explore/1" does
    // not.
    for (const auto& [name, known] : kLinks) {
        if (known.staysPending ? link.contains(name) : link == name)
            return known;
    }
    return std::nullopt;
}

} // namespace Quor::Tumbo
