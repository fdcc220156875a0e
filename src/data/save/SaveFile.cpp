#include "data/save/SaveFile.h"

#include "data/records/SaveData.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "platform/text/LumUtil.h"

#include <QFile>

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

SaveFile::SaveFile(const QString& folder) : _path(folder + "/SaveData.json"), _backupPath(_path + ".bak") {}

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
    try {
        WriteFileSafely(_path, ToJsonText(data), _isWorthBackingUp ? _backupPath : QString());
        _isWorthBackingUp = true;
    } catch (const std::exception& error) {
        Report("DataPersistenceManager.Save", "Exception backing up save file: ", error);
    }
}

} // namespace Quor::Tumbo
