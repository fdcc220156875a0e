#pragma once

#include "data/metadata/GameMetadata.h"
#include "messages/shared/UnlockEnums.h"
#include "platform/util/SerializableEnum.h"

#include <memory>
#include <vector>

namespace Quor::Tumbo {

class JsonFields;
enum class BehaviorID : std::uint8_t;

/// The authored titles of the robot's songs, and the picture that every song shares.
class SongLocMap {
public:
    struct SongEntry {
        SerializableEnum<UnlockId> SongId = UnlockId::Invalid;
        QString SongTitleLocKey;

        void Describe(JsonFields& f);
    };

    /// Null until start-up has loaded it.
    static const SongLocMap* Instance();
    static void SetInstance(std::shared_ptr<SongLocMap> map);

    static QUrl SongIcon();
    const std::vector<SongEntry>& SongEntries() const { return _songEntries; }
    /// The localized title; empty for a song that the map lacks.
    static QString GetTitleForSong(UnlockId id);
    /// For a singing behaviour, which shares its name with its song.
    static QString GetTitleForSong(BehaviorID id);

    void Describe(JsonFields& f);

private:
    MetadataPicture _songIcon;
    std::vector<SongEntry> _songEntries;
};

} // namespace Quor::Tumbo
