#include "data/save/SaveFile.h"

#include "data/records/SaveData.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "platform/scene/FrameLoop.h"
#include "platform/text/LumUtil.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThreadPool>

#include <mutex>

namespace Quor::Tumbo {

namespace {

/// Enough to hold the save and the backup through a write that was cut short, and the one before.
constexpr qsizetype kDigestsKept = 4;

QByteArray Digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

/// What a version of the save gave: its records, and the values in it that could not be read and kept their defaults.
struct ReadRecords {
    std::unique_ptr<SaveData> data;
    QStringList passed;
};

/// No records for a file that holds none. Throws when it cannot be read, holds no profile where one is needed, or
/// would be too large to be written again: every change of the run would then be lost.
ReadRecords Read(const QString& path, bool isProfileNeeded) {
    const JsonValue json = JsonValue::Parse(ReadDataFile(path));
    if (json.IsNull())
        return {};
    RefuseTwinMembers(json);
    // Every save that the app writes holds the player's profile: a file without one beside a backup would start the
    // player afresh and then take the backup's place.
    if (isProfileNeeded && json.IsObject() && !json.Find(u"DefaultProfile"))
        throw JsonError("It holds no profile");
    ReadRecords read{std::make_unique<SaveData>(), {}};
    {
        const JsonLeniency leniency;
        ReadJson(json, *read.data);
        read.passed = leniency.Passed();
    }
    if (const qsizetype size = ToJsonText(*read.data).size(); size > kLargestDataFile)
        throw JsonError(QString("Written again, it would take %1 MiB, more than a save may").arg(size / (1024 * 1024)));
    return read;
}

void Report(const QString& source, const QString& text, const std::exception& error) {
    Lum::Error(source, text + error.what());
    Lum::Debug(source + ".StackTrace", LumUtil::FormatStackTrace(StackTrace()));
}

/// No records for a file that is missing. One that is there but holds no record, or cannot be read, is reported and
/// moved aside, so that the next save cannot take the only copy of what it held.
ReadRecords ReadOrKeepAside(const QString& path, const QString& source, const QString& text, bool isProfileNeeded) {
    if (!QFile::exists(path))
        return {};
    try {
        if (ReadRecords read = Read(path, isProfileNeeded); read.data)
            return read;
        qCritical("DataPersistenceManager.Constructor.SaveDataNull");
        KeepAside(path, "it holds no record");
    } catch (const std::exception& error) {
        Report(source, text, error);
        KeepAside(path, QString::fromUtf8(error.what()));
    }
    return {};
}

void TellPassed(const QString& source, const QStringList& passed) {
    for (const QString& value : passed)
        Lum::Error(source, "A value could not be read and takes its default: " + value);
}

} // namespace

void SaveHold::Open() {
    const std::scoped_lock lock(_mutex);
    _isOpen = true;
    _opened.notify_all();
}

void SaveHold::Pass() {
    std::unique_lock lock(_mutex);
    _opened.wait(lock, [this] { return _isOpen; });
}

/// The records of a save as they stood when it was taken, for the writer's thread. The lists that grow with what the
/// child plays and makes, the day sessions with their games and the block projects, are copied as they are; the rest,
/// which stays small, is in JSON already. So taking it costs the main thread little however much has been saved.
struct SaveFile::Snapshot {
    JsonValue rest;
    std::vector<TimelineEntryData> sessions;
    std::vector<BlockyardProject> projects;
    std::optional<WriteFault> fault;
    std::shared_ptr<SaveHold> hold;

    static Snapshot Take(SaveData& data) {
        PlayerProfile& profile = data.DefaultProfile;
        Snapshot snapshot{.sessions = profile.Sessions, .projects = profile.BlockyardProjects};
        // Converting only reads, and nothing else runs before the two lists are back in their places.
        std::vector<TimelineEntryData> sessions = std::exchange(profile.Sessions, {});
        std::vector<BlockyardProject> projects = std::exchange(profile.BlockyardProjects, {});
        const auto putBack = qScopeGuard([&] {
            profile.Sessions = std::move(sessions);
            profile.BlockyardProjects = std::move(projects);
        });
        snapshot.rest = ToJson(data);
        if (SaveHold* hold = Runtime::Find<SaveHold>())
            snapshot.hold = hold->shared_from_this();
        return snapshot;
    }

    /// The same text as the records would have given, in the same order: each list takes its empty one's place.
    QByteArray ToText() && {
        JsonValue profile = rest["DefaultProfile"];
        profile.Set("Sessions", ToJson(sessions));
        profile.Set("BlockyardProjects", ToJson(projects));
        rest.Set("DefaultProfile", std::move(profile));
        return rest.ToText();
    }
};

struct SaveFile::Writer {
    Writer() {
        pool.setMaxThreadCount(1);
        pool.setExpiryTimeout(-1);
    }

    QThreadPool pool;
    std::mutex mutex;
    /// The save handed to the writer, until it takes it up.
    std::optional<Snapshot> pending;
    bool isWriting = false; ///< From the hand-over to the end of the write.
    QStringList failures;
    /// What the writer moved out of the way of its files, for the main thread's log.
    QStringList asides;
    std::optional<bool> hasLastFailed; ///< Of the last save written since the last flush.
    /// For the frames in which the save asked for waits on the writer.
    QObject frames;
};

SaveFile::SaveFile(const QString& folder)
    : _path(folder + "/SaveData.json"), _backupPath(_path + ".bak"), _digestPath(_path + ".sha256"),
      _writer(std::make_unique<Writer>()) {
    FrameLoop::Stepping += {&_writer->frames, [this] { TakeAskedSave(); }};
}

SaveFile::~SaveFile() {
    Flush();
}

std::unique_ptr<SaveData> SaveFile::Load() {
    if (!QFile::exists(_path) && !QFile::exists(_backupPath)) {
        Lum::Info("DataPersistenceManager.Constructor", "Creating New Save Data");
        return std::make_unique<SaveData>();
    }
    ReadDigests();
    struct Version {
        QString path, source, text;
    };
    const Version versions[] = {
        {_path, "DataPersistenceManager.Load", "Error Loading Saved Data: "},
        {_backupPath, "DataPersistenceManager.LoadBackup", "Error Loading Backup Saved Data: "}};
    // A version that reads whole comes first; one that has values that cannot be read is taken only when none does.
    std::vector<std::pair<const Version*, ReadRecords>> partial;
    const auto readWhole = [&](const Version& version) {
        ReadRecords read = ReadOrKeepAside(version.path, version.source, version.text, IsProfileNeeded(version.path));
        if (!read.data || read.passed.isEmpty())
            return std::move(read.data);
        partial.emplace_back(&version, std::move(read));
        return std::unique_ptr<SaveData>();
    };
    const auto keepPartialAside = [&] {
        for (const auto& [version, read] : partial) {
            TellPassed(version->source, read.passed);
            KeepAside(version->path, "some of its values could not be read");
        }
    };
    // A file that is gone or was moved aside leaves the backup as the newest whole version.
    std::vector<const Version*> changed;
    for (const Version& version : versions) {
        if (!QFile::exists(version.path))
            continue;
        // One that cannot be read at all is told as such below.
        if (const auto bytes = TryReadDataFile(version.path); bytes && !IsWritten(*bytes)) {
            changed.push_back(&version);
            continue;
        }
        if (auto data = readWhole(version)) {
            for (const Version* other : changed) {
                Lum::Error(other->source, other->text + "it is not what the app saved");
                KeepAside(other->path, "it is not what the app saved");
            }
            keepPartialAside();
            _isWorthBackingUp = version.path == _path;
            return data;
        }
    }
    for (const Version* version : changed) {
        if (auto data = readWhole(*version)) {
            KeepCopyAside(version->path, "it is not what the app saved");
            keepPartialAside();
            return data;
        }
    }
    // The newest that reads at all then gives all that it can, and stays as it is beside it. It takes the backup's
    // place no more than a file that cannot be read does.
    if (!partial.empty()) {
        auto& [version, read] = partial.front();
        TellPassed(version->source, read.passed);
        KeepCopyAside(version->path, "some of its values could not be read");
        return std::move(read.data);
    }
    return std::make_unique<SaveData>();
}

bool SaveFile::IsProfileNeeded(const QString& path) const {
    return path == _path && QFile::exists(_backupPath);
}

void SaveFile::ReadDigests() {
    _digests.clear();
    if (!QFileInfo::exists(_digestPath) && !QFileInfo(_digestPath).isSymLink())
        return;
    const std::optional<QByteArray> text = TryReadDataFile(_digestPath);
    static const QRegularExpression kDigest("^[0-9a-f]{64}$");
    const QList<QByteArray> lines = text && text->size() <= 4096 ? text->trimmed().split('\n') : QList<QByteArray>();
    if (lines.isEmpty() ||
        !std::ranges::all_of(lines, [](const QByteArray& line) { return kDigest.match(line).hasMatch(); })) {
        KeepAside(_digestPath, "it is no list of digests");
        return;
    }
    _digests = lines;
}

bool SaveFile::IsWritten(const QByteArray& bytes) const {
    return _digests.isEmpty() || _digests.contains(Digest(bytes));
}

void SaveFile::ClearTheWay() const {
    for (const QString& path : {_digestPath, _backupPath, _path})
        ClearWayToWrite(path);
}

QStringList SaveFile::ClearTheWayUnlogged() const {
    QStringList lines;
    for (const QString& path : {_digestPath, _backupPath, _path})
        lines << ClearWayToWriteUnlogged(path);
    return lines;
}

void SaveFile::Save(const SaveData& data) {
    _asked.reset(); // this save overtakes it
    Flush();        // or an older save could come after this one
    ClearTheWay();
    try {
        const WriteFault* fault = Runtime::Find<WriteFault>();
        Write(ToJsonText(data), fault ? std::optional(*fault) : std::nullopt);
        _isFailing = false;
    } catch (const std::exception& error) {
        Report("DataPersistenceManager.Save", "Exception backing up save file: ", error);
        _isFailing = true;
    }
}

void SaveFile::SaveInBackground(std::shared_ptr<SaveData> data) {
    TellAsides();
    const WriteFault* fault = Runtime::Find<WriteFault>();
    _askedFault = fault ? std::optional(*fault) : std::nullopt;
    _asked = std::move(data);
    TakeAskedSave();
}

bool SaveFile::TakeAskedSave() {
    if (!_asked)
        return false;
    {
        // Only this thread sets it, so it stays so until the save is handed over.
        const std::scoped_lock lock(_writer->mutex);
        if (_writer->isWriting)
            return false;
    }
    Snapshot snapshot = Snapshot::Take(*std::exchange(_asked, nullptr));
    snapshot.fault = std::exchange(_askedFault, std::nullopt);
    const std::scoped_lock lock(_writer->mutex);
    _writer->pending.emplace(std::move(snapshot));
    _writer->isWriting = true;
    _writer->pool.start([this] { WriteInBackground(); });
    return true;
}

void SaveFile::WriteInBackground() {
    std::unique_lock lock(_writer->mutex);
    Snapshot snapshot = *std::exchange(_writer->pending, std::nullopt);
    lock.unlock();
    if (snapshot.hold)
        snapshot.hold->Pass();
    // Looking for what stands in the way takes calls to the system that a slider's step has no time for.
    const QStringList asides = ClearTheWayUnlogged();
    lock.lock();
    _writer->asides << asides;
    lock.unlock();
    std::optional<QString> failure;
    try {
        const std::optional<WriteFault> fault = snapshot.fault;
        Write(std::move(snapshot).ToText(), fault);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    lock.lock();
    if (failure)
        _writer->failures << *failure;
    _writer->hasLastFailed = failure.has_value();
    _writer->isWriting = false;
}

void SaveFile::Flush() {
    _writer->pool.waitForDone();
    if (TakeAskedSave())
        _writer->pool.waitForDone();
    TellAsides();
    if (const std::optional<bool> hasFailed = std::exchange(_writer->hasLastFailed, std::nullopt))
        _isFailing = *hasFailed;
    for (const QString& failure : std::exchange(_writer->failures, {}))
        Lum::Error("DataPersistenceManager.Save", "Exception backing up save file: " + failure);
}

void SaveFile::TellAsides() {
    QStringList lines;
    {
        const std::scoped_lock lock(_writer->mutex);
        lines = std::exchange(_writer->asides, {});
    }
    for (const QString& line : lines)
        Lum::Error("Files.KeepAside", line);
}

void SaveFile::Write(const QByteArray& bytes, const std::optional<WriteFault>& fault) {
    // Such a file would not load again, and its backup, the older version, would be lost with it at the next save.
    if (bytes.size() > kLargestDataFile)
        throw FileError(_path, QString("The save of %1 MiB would be larger than a file that the app reads")
                                   .arg(bytes.size() / (1024 * 1024)));
    // Only a version that the app wrote, or loaded, takes the backup's place.
    const std::optional<QByteArray> current = _isWorthBackingUp ? TryReadDataFile(_path) : std::nullopt;
    const bool isBackedUp = current && IsWritten(*current);

    QList<QByteArray> digests{Digest(bytes)};
    if (isBackedUp)
        digests << Digest(*current);
    for (const QByteArray& digest : _digests) {
        if (!digests.contains(digest) && digests.size() < kDigestsKept)
            digests << digest;
    }
    WriteFileSafely(_digestPath, digests.join('\n') + '\n', {}, fault);
    _digests = digests;
    if (isBackedUp)
        WriteFileSafely(_backupPath, *current, {}, fault);
    WriteFileSafely(_path, bytes, {}, fault);
    _isWorthBackingUp = true;
}

} // namespace Quor::Tumbo
