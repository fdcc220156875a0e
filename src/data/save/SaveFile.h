#pragma once

#include "platform/files/Files.h"

#include <QString>

#include <atomic>
#include <memory>
#include <optional>

namespace Quor::Tumbo {

struct SaveData;

/// The save file and its backup. Whatever interrupts a save, one of the two stays readable, and a file that failed to
/// load never takes the backup's place: it is moved aside, whole. Failures are logged, not thrown.
class SaveFile {
public:
    explicit SaveFile(const QString& folder);
    ~SaveFile();

    /// From the file, else from the backup, else fresh.
    std::unique_ptr<SaveData> Load();
    void Save(const SaveData& data);
    /// For saves that come one after another, as a slider's do: the disk is waited for on a thread of its own, and a
    /// save that a later one overtakes before its turn is not written at all. A failure is logged by the next save or
    /// flush.
    void SaveInBackground(const SaveData& data);
    /// Waits until what is saved in the background is written.
    void Flush();

private:
    struct Writer;

    /// On either thread; throws.
    void Write(const QByteArray& bytes, const std::optional<WriteFault>& fault);
    void WriteInBackground();

    QString _path;
    QString _backupPath;
    std::atomic<bool> _isWorthBackingUp = false;
    std::unique_ptr<Writer> _writer;
};

} // namespace Quor::Tumbo
