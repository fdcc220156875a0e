#pragma once

// The types that an asset can be loaded as. Each is a small value that is false or empty when there is no asset:
//
//     Template             .qml             something to instantiate, or a scene
//     TextAsset            .json .txt .srt
//     QUrl                 .svg .png .jpg   a picture, ready for an Image's source
//     Font                 .ttf .otf
//     std::shared_ptr<T>   .json            a configuration asset, read into a JSON record

#include "platform/json/Json.h"
#include "platform/scene/Template.h"

#include <QUrl>

namespace Quor::Tumbo {

struct TextAsset {
    QString name;
    QByteArray bytes;

    QString Text() const { return QString::fromUtf8(bytes); }
    explicit operator bool() const { return !name.isEmpty(); }
};

struct Font {
    QString family;

    explicit operator bool() const { return !family.isEmpty(); }
};

/// `Suffixes()` are the files that can be a T; `Read` makes one from a path in Qt's resources, if it can.
template <class T>
struct AssetType;

template <>
struct AssetType<Template> {
    static QStringList Suffixes() { return {"qml"}; }
    static std::optional<Template> Read(const QString& path);
};

template <>
struct AssetType<TextAsset> {
    static QStringList Suffixes() { return {"json", "txt", "srt"}; }
    static std::optional<TextAsset> Read(const QString& path);
};

template <>
struct AssetType<QUrl> {
    static QStringList Suffixes() { return {"svg", "png", "jpg"}; }
    static std::optional<QUrl> Read(const QString& path);
};

template <>
struct AssetType<Font> {
    static QStringList Suffixes() { return {"ttf", "otf"}; }
    static std::optional<Font> Read(const QString& path);
};

namespace Detail {
void LogCorruptAsset(const QString& path, const JsonError& error);
}

template <class Record>
struct AssetType<std::shared_ptr<Record>> {
    static QStringList Suffixes() { return {"json"}; }

    static std::optional<std::shared_ptr<Record>> Read(const QString& path) {
        try {
            const TextAsset text = AssetType<TextAsset>::Read(path).value_or(TextAsset());
            return FromJsonText<std::shared_ptr<Record>>(text.bytes);
        } catch (const JsonError& error) {
            Detail::LogCorruptAsset(path, error);
            return std::nullopt;
        }
    }
};

} // namespace Quor::Tumbo
