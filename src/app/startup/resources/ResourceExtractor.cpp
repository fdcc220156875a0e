/*
 * Copies the resources shipped with the app into a folder of the phone, unless the copy there has
 * the same hash. Extract builds the new copy in a staging folder beside the target and swaps it in
 * by renaming at the end, so a copy that breaks off leaves the old one as it was. The steps report
 * trouble by throwing an ExtractionFailure, which ExtractResourceFiles turns into the player's
 * message and a log entry. Waiting for reads is done frame by frame, so the app keeps running.
 */
#include "app/startup/resources/ResourceExtractor.h"

#include "app/startup/BootLog.h"
#include "app/startup/StartupManager.h"
#include "engine/assets/PlatformUtil.h"
#include "platform/files/FileRead.h"
#include "platform/files/Files.h"
#include "platform/phone/Phone.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

#include <list>

namespace Quor::Tumbo {
namespace {

constexpr QLatin1StringView kResourceList{"resources.txt"};
constexpr QLatin1StringView kHashFile{"tumbo_resources/allAssetHash.txt"};
constexpr std::size_t kMostRequestsInFlight = 8;

struct ExtractionFailure {
    QString message; ///< For the player.
    QString logText;
};

/// The numbers that the player can quote to support.
enum class ReadError { Hash = 0, TargetFolder = 2, ResourceList = 3 };

// The code's number fills the placeholder in the player's text, so changing a ReadError value
// changes what the player quotes.
ExtractionFailure ReadFailure(ReadError code, const QString& logText) {
    return {StartupManager::GetBootString("boot.errorReadingFiles", {int(code)}), logText};
}

ExtractionFailure DiskFullFailure(const QString& logText) {
    return {StartupManager::GetBootString("boot.errorDiskFull"), logText};
}

struct LoadWrapper {
    LoadWrapper(const QString& root, const QString& filename) : request(root + filename), filename(filename) {}

    FileRead request;
    QString filename;
};

// Takes a pointer, so the read must live until this ends. The callers keep it as a local variable
// and await this at once.
Routine Completion(const FileRead* request) {
    while (!request->IsDone())
        co_await NextFrame();
}

ExtractionFailure CannotReplace(const QString& target) {
    return ReadFailure(ReadError::TargetFolder,
                       "there was an exception extracting the resource files: cannot replace " + target);
}

/// A link in the folder's place goes itself: what it leads to is not the app's.
bool RemoveOwnFolder(const QString& path) {
    // Cleaning drops the slash at the end; with it, the path would mean the folder behind a link
    // and not the link. A link that leads nowhere doesn't "exist" but is still removed, and a
    // missing folder counts as success.
    const QFileInfo folder(QDir::cleanPath(path));
    if (folder.isSymLink() || (folder.exists() && !folder.isDir()))
        return QFile::remove(folder.filePath());
    return !folder.exists() || QDir(folder.filePath()).removeRecursively();
}

bool Rename(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0;
}

} // namespace

ResourceExtractor::ResourceExtractor(Callback<void(float)> progressUpdater)
    : _progressUpdater(std::move(progressUpdater)), _sourceRoot(Phone::Instance().Device().shippedFolder + '/'),
      _targetRoot(PlatformUtil::GetResourcesBaseFolder() + '/'),
      _stagingRoot(PlatformUtil::GetResourcesBaseFolder() + ".new/") {}

Routine ResourceExtractor::ExtractResourceFiles() {
    BootTrace("about to extract resource files. fromPath = " + _sourceRoot + ". toPath = " + _targetRoot);
    try {
        co_await Extract();
    } catch (const ExtractionFailure& failure) {
        _errorMessage = failure.message;
        BootError(failure.logText);
    }
}

Routine ResourceExtractor::Extract() {
    bool doHashesMatch = false;
    co_await CompareHashes(&doHashesMatch);
    if (doHashesMatch) {
        BootTrace("skipping extraction, existing hash matches");
        _progressUpdater(1);
        co_return;
    }

    // Emptied before each extraction, so that files left by an interrupted run don't end up in the
    // new copy.
    ResetStagingFolder();
    QString resourceList;
    co_await LoadResourceFileContents(&resourceList);
    QStringList files = CreateFolders(resourceList.split('\n'));
    // The hash is taken out of the list and copied after all other files, since its presence is
    // what lets a later run skip the extraction.
    const bool isHashListed = files.removeAll(kHashFile) > 0;

    BootTrace("starting resource extraction");
    co_await CopyFiles(files, _progressUpdater);
    if (isHashListed)
        co_await CopyFiles(QStringList(kHashFile), nullptr);
    MoveIntoPlace();
    BootTrace("done with resource extraction");
    _progressUpdater(1);
    co_await NextFrame();
}

// Leaves `doMatch` untouched when there is no stored hash, so the caller has to set it to false
// first. A hash that can't be read throws instead of counting as a difference.
Routine ResourceExtractor::CompareHashes(bool* doMatch) const {
    const QString storedPath = _targetRoot + kHashFile;
    if (!QFile::exists(storedPath)) {
        BootTrace("file not found: " + storedPath);
        co_return;
    }
    QByteArray stored;
    try {
        stored = ReadDataFile(storedPath);
    } catch (const FileError& error) {
        throw ReadFailure(ReadError::Hash, QString("exception checking asset hash: ") + error.what());
    }

    const FileRead shipped(_sourceRoot + kHashFile);
    co_await Completion(&shipped);
    if (!shipped.Error().isEmpty())
        throw ReadFailure(ReadError::Hash, "error fetching asset hash: " + shipped.Error());
    *doMatch = shipped.Bytes() == stored;
}

void ResourceExtractor::ResetStagingFolder() const {
    // Something other than a folder in the copy's place is no copy of ours, and is left alone.
    const QFileInfo target(QDir::cleanPath(_targetRoot));
    // The target is tested first, so nothing has been deleted when it turns out not to be a
    // folder.
    if ((target.exists() && !target.isDir()) || !RemoveOwnFolder(_stagingRoot) || !QDir().mkpath(_stagingRoot))
        throw CannotReplace(_targetRoot);
}

void ResourceExtractor::MoveIntoPlace() const {
    const QString target = QDir::cleanPath(_targetRoot);
    const QString old = target + ".old";
    // The old copy steps aside before the new one takes its name. If the app ends between the two
    // renames, there is no target and no stored hash, so the next run extracts again.
    if (!RemoveOwnFolder(old) || (QFileInfo::exists(target) && !Rename(target, old)) ||
        !Rename(QDir::cleanPath(_stagingRoot), target))
        throw CannotReplace(_targetRoot);
    // The new copy is already in place, so a failure here is ignored; the next swap begins by
    // removing what is left.
    RemoveOwnFolder(old);
}

Routine ResourceExtractor::LoadResourceFileContents(QString* contents) {
    const FileRead request(_sourceRoot + kResourceList);
    co_await Completion(&request);
    // Set before the throw below, so it holds for a failed read too. A list that was read but is
    // blank also throws, with this false.
    _isResourceListMissing = !request.Error().isEmpty();
    *contents = QString::fromUtf8(request.Bytes());
    if (contents->trimmed().isEmpty())
        throw ReadFailure(ReadError::ResourceList, "error loading resources.txt: " + request.Error());
}

QStringList ResourceExtractor::CreateFolders(const QStringList& lines) const {
    QStringList files;
    for (const QString& line : lines) {
        // A dot marks a file: "a/b.png" is returned for copying, "a/b" is made as a folder. The
        // empty line after a last line break only names the staging folder, which exists already.
        if (line.contains('.'))
            files << line;
        else if (!QDir().mkpath(_stagingRoot + line))
            throw DiskFullFailure("error creating directory - " + line);
    }
    return files;
}

Routine ResourceExtractor::CopyFiles(QStringList files, Callback<void(float)> progressUpdater) const {
    const auto total = float(files.size());
    // A list builds each wrapper in place and never moves it when others are removed.
    std::list<LoadWrapper> inFlight;
    while (!files.isEmpty() || !inFlight.empty()) {
        for (const LoadWrapper& load : inFlight) {
            if (load.request.IsDone())
                ExtractOneFile(load.request, _stagingRoot + load.filename);
        }
        inFlight.remove_if([](const LoadWrapper& load) { return load.request.IsDone(); });
        while (inFlight.size() < kMostRequestsInFlight && !files.isEmpty())
            inFlight.emplace_back(_sourceRoot, files.takeLast());
        // Counts files requested, not written: of 20 files, 8 are started in the first round,
        // which gives 1 - 12 / 20 = 0.4. An empty list never gets here, so `total` isn't zero.
        progressUpdater(1 - float(files.size()) / total);
        co_await NextFrame();
    }
}

// A failed read is thrown at once, but a failed write gets a second try with the same bytes. Only
// when that fails too is the player told that the disk is full.
void ResourceExtractor::ExtractOneFile(const FileRead& request, const QString& toPath) {
    if (!request.Error().isEmpty()) {
        throw ExtractionFailure{StartupManager::GetBootString("boot.errorExtractingFilePathNotFound"),
                                "error extracting file - streaming asset error: " + request.Error() +
                                    " path: " + toPath};
    }
    try {
        WriteFileSafely(toPath, request.Bytes());
        return;
    } catch (const FileError& error) {
        BootTrace(QString("first attempt to extract file failed\n ") + error.what());
    }
    BootTrace("retrying file extract " + toPath);
    try {
        WriteFileSafely(toPath, request.Bytes());
    } catch (const FileError& error) {
        throw DiskFullFailure(QString("file extract retry failed!\n") + error.what());
    }
}

} // namespace Quor::Tumbo
