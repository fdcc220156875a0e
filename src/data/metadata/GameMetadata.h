#pragma once

#include <QString>
#include <QUrl>

namespace Quor::Tumbo {

/// The bundle with the configuration assets and their pictures. Start-up loads it and it stays loaded.
inline constexpr const char* kGameMetadataBundle = "minigame_metadata";

/// A picture that a configuration asset names by its file's base name.
struct MetadataPicture {
    QString name;

    /// For an Image's source; empty when there is no such picture.
    QUrl Url() const;
};

} // namespace Quor::Tumbo
