#include "data/save/SaveFile.h"

#include "data/records/SaveData.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "platform/text/LumUtil.h"

#include <QFile>
#include <QThreadPool>

#include <mutex>

namespace Quor::Tumbo {

namespace {

/// Null for a file that holds no record. Throws when it cannot be read.
std::unique_ptr<SaveData> Read(const QString& path) {
    const JsonValue json = JsonValue::Parse(ReadFile(path));
    if (json.IsNull())
        return nullptr;
    auto data = std::make_unique<SaveData>();
    ReadJson(json, *data);
    return data;
}

void Report(const QString& source, const QString& text, const std::exception& error) {
    Lum::Error(source, text + error.what());
    Lum::Debug(source + ".StackTrace", LumUtil::FormatStackTrace(StackTrace()));
}

} // namespace

struct SaveFile::Writer {
    Writer() {
        pool.setMaxThreadCount(1);
        pool.setExpiryTimeout(-1);
    }

    QThreadPool pool;
    std::mutex mutex;
    /// The newest save that has not been taken up yet, with the fault that was installed when it was asked for.
    std::optional<std::pair<QByteArray, std::optional<WriteFault>>> pending;
    bool isWriting = false;
    QStringList failures;
};

SaveFile::SaveFile(const QString& folder)
    : _path(folder + "/SaveData.json"), _backupPath(_path + ".bak"), _writer(std::make_unique<Writer>()) {}

SaveFile::~SaveFile() {
    Flush();
}

std::unique_ptr<SaveData> SaveFile::Load() {
    if (!QFile::exists(_path)) {
        Lum::Info("DataPersistenceManager.Constructor", "Creating New Save Data");
        return std::make_unique<SaveData>();
    }
    try {
        if (auto data = Read(_path)) {
            _isWorthBackingUp = true;
            return data;
        }
        qCritical("DataPersistenceManager.Constructor.SaveDataNull");
    } catch (const std::exception& error) {
        Report("DataPersistenceManager.Load", "Error Loading Saved Data: ", error);
    }
    auto backup = LoadBackup();
    return backup ? std::move(backup) : std::make_unique<SaveData>();
}

std::unique_ptr<SaveData> SaveFile::LoadBackup() const {
    try {
        return Read(_backupPath);
    } catch (const std::exception& error) {
        Report("DataPersistenceManager.LoadBackup", "Error Loading Backup Saved Data: ", error);
        return nullptr;
    }
}

void SaveFile::Save(const SaveData& data) {
    Flush(); // or an older save could come after this one
    try {
        const WriteFault* fault = Runtime::Find<WriteFault>();
        Write(ToJsonText(data), fault ? std::optional(*fault) : std::nullopt);
    } catch (const std::exception& error) {
        Report("DataPersistenceManager.Save", "Exception backing up save file: ", error);
    }
}

void SaveFile::SaveInBackground(const SaveData& data) {
    const WriteFault* fault = Runtime::Find<WriteFault>();
    const std::scoped_lock lock(_writer->mutex);
    _writer->pending.emplace(ToJsonText(data), fault ? std::optional(*fault) : std::nullopt);
    if (!std::exchange(_writer->isWriting, true))
        _writer->pool.start([this] { WriteInBackground(); });
}

void SaveFile::WriteInBackground() {
    for (;;) {
        std::unique_lock lock(_writer->mutex);
        if (!_writer->pending) {
            _writer->isWriting = false;
            return;
        }
        const auto [bytes, fault] = *std::exchange(_writer->pending, std::nullopt);
        lock.unlock();
        try {
            Write(bytes, fault);
        } catch (const std::exception& error) {
            lock.lock();
            _writer->failures << QString::fromUtf8(error.what());
        }
    }
}

void SaveFile::Flush() {
    _writer->pool.waitForDone();
    for (const QString& failure : std::exchange(_writer->failures, {}))
        Lum::Error("DataPersistenceManager.Save", "Exception backing up save file: " + failure);
}

void SaveFile::Write(const QByteArray& bytes, const std::optional<WriteFault>& fault) {
    WriteFileSafely(_path, bytes, _isWorthBackingUp ? _backupPath : QString(), fault);
    _isWorthBackingUp = true;
}

} // namespace Quor::Tumbo
