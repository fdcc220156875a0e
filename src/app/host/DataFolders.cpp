#include "app/host/DataFolders.h"

#include "app/host/Options.h"
#include "app/startup/BootLog.h"
#include "platform/core/Lum.h"
#include "platform/files/Files.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <sys/stat.h>

namespace Quor::Tumbo {
namespace {

/// The folder in the persistent folder that one copy of the app at a time may use.
constexpr QLatin1StringView kLockName{"tumbo.lock"};

/// The places below the persistent and the cache folder that the app or the robot's stand-in writes into, or
/// removes, by following a link in their way. The others, such as the save, are replaced whole, link and all.
struct WrittenPlace {
    const char* path;
    bool isFolder = true;
    bool isEveryEntry = false; ///< Its entries too, which are named from what they hold.
};
constexpr WrittenPlace kPersistentPlaces[] = {
    {"tumbo"}, {"tumbo.new"}, {"tumbo.old"}, {"BlockyardUserProjects"}, {"standin"}, {"standin/engine.log", false},
};
constexpr WrittenPlace kCachePlaces[] = {
    {"pictures", true, true},
    {"pictures/facts", true, true},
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

/// Anything but a folder where the app keeps one, such as a plain file, would stop every start: it is moved aside. A
/// link is the user's, and is followed.
/// Before the app's log has anyone to tell, the system's log tells it too.
void KeepAsideAtStart(const QString& path, const QString& reason) {
    const QString line = KeepAsideUnlogged(path, reason);
    Lum::Error("Files.KeepAside", line);
    BootWarning(line);
}

void ClearFolderPlace(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path), &status) == 0 && !S_ISDIR(status.st_mode) && !S_ISLNK(status.st_mode))
        KeepAsideAtStart(path, "it is no folder");
}

template <std::size_t Count>
void ClearFolderPlaces(const QString& root, const WrittenPlace (&places)[Count]) {
    for (const WrittenPlace& place : places) {
        if (place.isFolder)
            ClearFolderPlace(root + '/' + place.path);
    }
}

/// A lock that is no plain file, such as a folder, a pipe or a link, is none that a live copy holds: the app's lock is
/// a plain file that it made itself. Left there, it would keep every copy out, or hold the start on opening it.
void ClearLockPlace(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path), &status) == 0 && !S_ISREG(status.st_mode))
        KeepAsideAtStart(path, "it is no lock that a running copy of the app holds");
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
    ClearLockPlace(folder + '/' + kLockName);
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
    ClearFolderPlaces(folders.persistent, kPersistentPlaces);
    ClearFolderPlace(folders.cache);
    ClearFolderPlaces(folders.cache, kCachePlaces);
    RequireOwnResources(folders.persistent + "/tumbo");
    MakeWritable(folders.persistent);
    MakeWritable(folders.cache);
    return folders;
}

} // namespace Quor::Tumbo
