/*
 * Finds localized song titles in an authored table that is held as one shared instance for the
 * run. Every lookup works without a table too, and then gives an empty result.
 */
#include "hub/sparks/songs/SongLocMap.h"

#include "engine/localization/Localization.h"
#include "messages/shared/BehaviorEnums.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo {
namespace {

struct Installed {
    std::shared_ptr<const SongLocMap> map;
};

} // namespace

void SongLocMap::SongEntry::Describe(JsonFields& f) {
    f("SongId", SongId);
    f("SongTitleLocKey", SongTitleLocKey);
}

void SongLocMap::Describe(JsonFields& f) {
    f("_SongIcon", _songIcon.name);
    f("_SongEntries", _songEntries);
}

const SongLocMap* SongLocMap::Instance() {
    return Runtime::Service<Installed>().map.get();
}

void SongLocMap::SetInstance(std::shared_ptr<SongLocMap> map) {
    Runtime::Service<Installed>().map = std::move(map);
}

QUrl SongLocMap::SongIcon() {
    const SongLocMap* map = Instance();
    return map ? map->_songIcon.Url() : QUrl();
}

QString SongLocMap::GetTitleForSong(UnlockId id) {
    const SongLocMap* map = Instance();
    if (!map)
        return {};
    // If an id occurs twice, the first entry counts. A missing entry and an entry without a key
    // both end in an empty title.
    const auto entry =
        std::ranges::find(map->_songEntries, id, [](const SongEntry& each) { return each.SongId.Value(); });
    if (entry == map->_songEntries.end() || entry->SongTitleLocKey.isEmpty())
        return {};
    return Localization::Get(entry->SongTitleLocKey);
}

QString SongLocMap::GetTitleForSong(BehaviorID id) {
    // The two enums are matched by the name of the value, not its number, so a behaviour whose
    // name is no UnlockId has no title.
    const std::optional<UnlockId> song = ParseEnum<UnlockId>(EnumName(id));
    return song ? GetTitleForSong(*song) : QString();
}

} // namespace Quor::Tumbo
