#include "app/host/DataFolders.h"

#include "app/host/Options.h"
#include "platform/files/Files.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace Quor::Tumbo {
namespace {

/// The folder in the persistent folder that one copy of the app at a time may use.
constexpr QLatin1StringView kLockName{"tumbo.lock"};

/// The places below the persistent and the cache folder that the app or the robot's stand-in writes into, or
/// removes, by following a link in their way. The others, such as the save, are replaced whole, link and all.
struct WrittenPlace {
    const char* path;
    bool isEveryEntry = false; ///< Its entries too, which are named from what they hold.
};
constexpr WrittenPlace kPersistentPlaces[] = {
    {"tumbo"}, {"tumbo.new"}, {"tumbo.old"}, {"BlockyardUserProjects"}, {"standin"}, {"standin/engine.log"},
};
constexpr WrittenPlace kCachePlaces[] = {
    {"pictures", true},
    {"pictures/facts", true},
    {"Temp"},
    {"Temp/ISkinnableMeta"},
};

QString XdgFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location) + "/tumbo";
}

void RefuseLinkOut(const QFileInfo& place, const QString& root) {
    if (place.isSymLink() && !LiesInFolder(place.absoluteFilePath(), root)) {
        throw StartError(QString("%1 is a link that leads out of the data folder, and the app writes nothing "
                                 "through it. Remove the link, or choose another --data-dir.")
                             .arg(place.absoluteFilePath()));
    }
}

/// The root itself may be a link: the user chose it.
template <std::size_t Count>
void RefuseLinksOut(const QString& root, const WrittenPlace (&places)[Count]) {
    for (const WrittenPlace& place : places) {
        const QFileInfo info(root + '/' + place.path);
        if (*place.path)
            RefuseLinkOut(info, root);
        if (place.isEveryEntry && info.isDir() && !info.isSymLink()) {
            for (const QFileInfo& entry :
                 QDir(info.filePath())
                     .entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
                RefuseLinkOut(entry, root);
        }
    }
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

/// None when another copy holds it. A lock whose process has died is taken over.
std::shared_ptr<QLockFile> Lock(const QString& folder) {
    if (!QDir().mkpath(folder))
        throw StartError(QString("Cannot write to the folder %1.").arg(folder));
    auto lock = std::make_shared<QLockFile>(folder + '/' + kLockName);
    lock->setStaleLockTime(0); // only a dead holder makes it stale, however long a run lasts
    if (lock->tryLock(0))
        return lock;
    // What tells no holder, such as a file cut short or a link in its place, would keep every copy out for good.
    // Qt removes it only while no live holder has it locked.
    qint64 holder = 0;
    QString host;
    QString name;
    if (lock->error() == QLockFile::LockFailedError && !lock->getLockInfo(&holder, &host, &name) &&
        lock->removeStaleLockFile() && lock->tryLock(0))
        return lock;
    if (lock->error() == QLockFile::LockFailedError)
        return nullptr;
    throw StartError(QString("Cannot write to the folder %1.").arg(folder));
}

} // namespace

DataFolders DataFolders::Prepare(const QString& chosenFolder) {
    DataFolders folders{XdgFolder(QStandardPaths::GenericDataLocation),
                        XdgFolder(QStandardPaths::GenericCacheLocation)};
    if (!chosenFolder.isEmpty()) {
        folders.persistent = QDir(chosenFolder).absolutePath();
        folders.cache = folders.persistent + "/cache";
        RefuseLinkOut(QFileInfo(folders.cache), folders.persistent);
    }
    RefuseLinksOut(folders.persistent, kPersistentPlaces);
    RefuseLinksOut(folders.cache, kCachePlaces);
    folders.lock = Lock(folders.persistent);
    if (folders.IsOpenElsewhere())
        return folders;
    RequireOwnResources(folders.persistent + "/tumbo");
    MakeWritable(folders.persistent);
    MakeWritable(folders.cache);
    return folders;
}

} // namespace Quor::Tumbo
