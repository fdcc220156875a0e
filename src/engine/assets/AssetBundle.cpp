#include "engine/assets/AssetBundle.h"

#include "platform/core/Runtime.h"

#include <QDirIterator>
#include <QResource>

namespace Quor::Tumbo {
namespace {

class MappedFiles {
public:
    ~MappedFiles() {
        for (const auto& [file, root] : _roots)
            QResource::unregisterResource(file, root);
    }

    bool Map(const QString& file, const QString& root) {
        if (!_roots.contains(file) && !QResource::registerResource(file, root))
            return false;
        _roots[file] = root;
        return true;
    }

private:
    std::map<QString, QString> _roots;
};

bool HasSuffix(const QString& path, const QStringList& suffixes) {
    return suffixes.contains(path.section('.', -1));
}

} // namespace

std::optional<AssetBundle> AssetBundle::LoadFromFile(const QString& file) {
    const QString root = "/bundles/" + QFileInfo(file).fileName();
    if (!Runtime::Service<MappedFiles>().Map(file, root))
        return std::nullopt;
    return AssetBundle(root);
}

AssetBundle::AssetBundle(QString root) : _root(std::move(root)) {
    for (QDirIterator files(':' + _root, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        _pathsByName.insert(file.completeBaseName(), file.filePath());
    }
}

void AssetBundle::ReleaseAssets() const {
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
