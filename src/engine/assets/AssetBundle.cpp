/*
 * Maps a bundle file into Qt's resources under a root made from its file name, and lists its files
 * by base name the first time. LoadFromFile copies that list into the bundle it returns, and Find
 * and NamesWith filter the copy by suffix.
 */
#include "engine/assets/AssetBundle.h"

#include "platform/core/Runtime.h"

#include <QDirIterator>
#include <QResource>

namespace Quor::Tumbo {
namespace {

using PathsByName = QMultiMap<QString, QString>;

PathsByName ListAssets(const QString& root) {
    PathsByName paths;
    // The leading ':' makes Qt search its resources instead of the disk.
    for (QDirIterator files(':' + root, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        // "hub.qml" and "hub.png" both go under "hub"; the suffix tells them apart later.
        paths.insert(file.completeBaseName(), file.filePath());
    }
    return paths;
}

/// A mapped file stays as it was until the run ends, so its assets are listed once, when it is first mapped.
class MappedFiles {
public:
    ~MappedFiles() {
        // Qt unregisters a file only with the root that it was registered with, hence
        // Mapped::root.
        for (const auto& [file, mapped] : _files)
            QResource::unregisterResource(file, mapped.root);
    }

    // The pointer stays valid while further files are mapped, as a std::map never moves its
    // entries.
    const PathsByName* Map(const QString& file, const QString& root) {
        if (const auto mapped = _files.find(file); mapped != _files.end())
            return &mapped->second.pathsByName;
        if (!QResource::registerResource(file, root))
            return nullptr;
        return &_files.emplace(file, Mapped{root, ListAssets(root)}).first->second.pathsByName;
    }

private:
    struct Mapped {
        QString root;
        PathsByName pathsByName;
    };
    std::map<QString, Mapped> _files;
};

bool HasSuffix(const QString& path, const QStringList& suffixes) {
    // Only what follows the last dot counts, and case matters: "PNG" does not match "png".
    return suffixes.contains(path.section('.', -1));
}

} // namespace

std::optional<AssetBundle> AssetBundle::LoadFromFile(const QString& file) {
    const QString root = "/bundles/" + QFileInfo(file).fileName();
    const PathsByName* paths = Runtime::Service<MappedFiles>().Map(file, root);
    if (!paths)
        return std::nullopt;
    return AssetBundle(root, *paths);
}

AssetBundle::AssetBundle(QString root, QMultiMap<QString, QString> pathsByName)
    : _root(std::move(root)), _pathsByName(std::move(pathsByName)) {}

void AssetBundle::ReleaseAssets() const {
    // Has the form that UrlOf gives to templates, such as "qrc:/bundles/needs_hub_view".
    Template::ForgetCompiled(QUrl("qrc:" + _root));
}

QStringList AssetBundle::Find(const QString& name, const QStringList& suffixes) const {
    QStringList paths = _pathsByName.values(name);
    paths.removeIf([&](const QString& path) { return !HasSuffix(path, suffixes); });
    return paths;
}

QStringList AssetBundle::NamesWith(const QStringList& suffixes) const {
    QStringList names;
    for (const auto& [name, path] : _pathsByName.asKeyValueRange()) {
        if (HasSuffix(path, suffixes))
            names << name;
    }
    return names;
}

} // namespace Quor::Tumbo
