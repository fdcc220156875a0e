#pragma once

#include "engine/assets/Assets.h"

#include <vector>

namespace Quor::Tumbo {

/// The assets that are compiled into the program, and so are there before any bundle or extracted file.
/// Assets.h lists their types. A template reaches them under "qrc:/builtin/".
class BuiltInResources {
public:
    /// By its path without the suffix: "ThemeSystem/ui_themes". Empty when there is none.
    template <class T = TextAsset>
    static T Load(const QString& path) {
        const QString file = FindFile(path, AssetType<T>::Suffixes());
        return file.isEmpty() ? T() : AssetType<T>::Read(file).value_or(T());
    }

    /// Those directly in a folder, in the order of their names.
    template <class T = TextAsset>
    static std::vector<T> LoadAll(const QString& folder) {
        std::vector<T> assets;
        for (const QString& file : ListFiles(folder, AssetType<T>::Suffixes())) {
            if (auto asset = AssetType<T>::Read(file))
                assets.push_back(std::move(*asset));
        }
        return assets;
    }

private:
    static QString FindFile(const QString& path, const QStringList& suffixes);
    static QStringList ListFiles(const QString& folder, const QStringList& suffixes);
};

/// Pictures among the built-in resources.
struct SpriteCache {
    static QUrl LoadSprite(const QString& path) { return BuiltInResources::Load<QUrl>(path); }
    /// Frees the decoded pictures that nothing shows.
    static void RemoveUnusedSprites();
};

/// Where among the built-in resources a template of some name lies.
struct ObjectTemplateCache {
    std::optional<QString> TryGetPath(const QString& name) const;

    std::map<QString, QString> paths;
};

} // namespace Quor::Tumbo
