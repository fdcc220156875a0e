#pragma once

#include <QString>

#include <memory>

namespace Quor::Tumbo {

struct SaveData;

/// The save file and its backup. Whatever interrupts a save, one of the two stays readable, and a file that failed to
/// load never takes the backup's place. Failures are logged, not thrown.
class SaveFile {
public:
    explicit SaveFile(const QString& folder);

    /// From the file, else from the backup, else fresh.
    std::unique_ptr<SaveData> Load();
    void Save(const SaveData& data);

private:
    std::unique_ptr<SaveData> LoadBackup() const;

    QString _path;
    QString _backupPath;
    bool _isWorthBackingUp = false;
};

} // namespace Quor::Tumbo
