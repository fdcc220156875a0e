#include "app/host/DataFolders.h"

#include "app/host/Options.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace Quor::Tumbo {
namespace {

QString XdgFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location) + "/tumbo";
}

void MakeWritable(const QString& folder) {
    if (!QDir().mkpath(folder) || !QTemporaryFile(folder + "/probe").open())
        throw StartError(QString("Cannot write to the folder %1.").arg(folder));
}

/// Extraction deletes this folder, so it must not be something else of that name, such as a copy of the sources.
void RequireOwnResources(const QDir& resources) {
    if (resources.exists() && !resources.isEmpty() && !resources.exists("tumbo_resources") &&
        !resources.exists("LocalizedStrings")) {
        throw StartError(QString("%1 holds other files, which the app would replace. Choose another --data-dir.")
                             .arg(resources.path()));
    }
}

} // namespace

DataFolders DataFolders::Prepare(const QString& chosenFolder) {
    DataFolders folders{XdgFolder(QStandardPaths::GenericDataLocation),
                        XdgFolder(QStandardPaths::GenericCacheLocation)};
    if (!chosenFolder.isEmpty()) {
        folders.persistent = QDir(chosenFolder).absolutePath();
        folders.cache = folders.persistent + "/cache";
    }
    RequireOwnResources(folders.persistent + "/tumbo");
    MakeWritable(folders.persistent);
    MakeWritable(folders.cache);
    return folders;
}

} // namespace Quor::Tumbo
