/*
 * Finds files compiled into the program below ":/builtin" and returns their paths to the header's
 * Load and LoadAll templates, which read them by asset type.
 */
#include "engine/assets/BuiltInResources.h"

#include "platform/scene/Scene.h"

#include <QDir>
#include <QQuickWindow>

// Naming the resources makes the linker keep them. Qt's macro only works outside of namespaces.
static QDir BuiltInRoot() {
    Q_INIT_RESOURCE(tumbo_builtin);
    return {":/builtin"};
}

namespace Quor::Tumbo {

QString BuiltInResources::FindFile(const QString& path, const QStringList& suffixes) {
    // The order of the suffixes decides which file wins when several share a path: "a/b" with
    // "png" first tries ":/builtin/a/b.png".
    for (const QString& suffix : suffixes) {
        if (const QString file = BuiltInRoot().filePath(path + '.' + suffix); QFile::exists(file))
            return file;
    }
    return {};
}

QStringList BuiltInResources::ListFiles(const QString& folder, const QStringList& suffixes) {
    QStringList files;
    for (const QFileInfo& file : QDir(BuiltInRoot().filePath(folder)).entryInfoList(QDir::Files, QDir::Name)) {
        // The match is case-sensitive and takes only what follows the last dot, so "x.tar.gz"
        // counts as "gz".
        if (suffixes.contains(file.suffix()))
            files << file.filePath();
    }
    return files;
}

void SpriteCache::RemoveUnusedSprites() {
    Scene::Root()->window()->releaseResources();
}

std::optional<QString> ObjectTemplateCache::TryGetPath(const QString& name) const {
    const auto found = paths.find(name);
    return found == paths.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Quor::Tumbo
