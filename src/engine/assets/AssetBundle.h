#pragma once

#include "engine/assets/Assets.h"

#include <QMultiMap>

namespace Quor::Tumbo {

/// The assets of one bundle file, found by base name and type.
///
/// The file stays mapped into Qt's resources until the run ends, so whatever was made from it can still fetch its
/// pictures and templates after the bundle has been unloaded. Pages that nobody reads cost no memory.
class AssetBundle {
public:
    /// None when the file is missing or no bundle.
    static std::optional<AssetBundle> LoadFromFile(const QString& file);

    /// None when there is no such asset, or when the name fits more than one.
    template <class T>
    std::optional<T> LoadAsset(const QString& name) const {
        const QStringList paths = Find(name, AssetType<T>::Suffixes());
        return paths.size() == 1 ? AssetType<T>::Read(paths.front()) : std::nullopt;
    }

    /// In order, with a name once for each asset that bears it.
    template <class T>
    QStringList AssetNames() const {
        return NamesWith(AssetType<T>::Suffixes());
    }

    /// Lets go of the templates that were compiled from it. Copies made from them live on.
    void ReleaseAssets() const;

private:
    AssetBundle(QString root, QMultiMap<QString, QString> pathsByName);

    QStringList Find(const QString& name, const QStringList& suffixes) const;
    QStringList NamesWith(const QStringList& suffixes) const;

    QString _root;
    QMultiMap<QString, QString> _pathsByName;
};

} // namespace Quor::Tumbo
