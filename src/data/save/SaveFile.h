#pragma once

#include "platform/files/Files.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace Quor::Tumbo {

struct SaveData;

/// While one is installed in the Runtime, each save in the background waits at it before it is written, until it is
/// opened. For tests of the saves that are asked for meanwhile.
class SaveHold : public std::enable_shared_from_this<SaveHold> {
public:
    void Open();
    /// On the writer's thread.
    void Pass();

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _isOpen = false;
};

/// The save file and its backup. Whatever interrupts a save, one of the two stays readable, and a file that failed to
/// load never takes the backup's place: it is moved aside, whole. Failures are logged, not thrown.
///
/// Beside them, "SaveData.json.sha256" lists the SHA-256 digests of the last versions that the app wrote, newest
/// first, one in hexadecimal on each line; it is written before them. A file whose digest is not listed has changed
/// since, so the other is taken; it is moved aside when the other is, and copied aside when neither is listed, which
/// most likely means that the list itself was damaged. Without a list, as after an older version, both count.
class SaveFile {
public:
    explicit SaveFile(const QString& folder);
    ~SaveFile();

    /// From the file, else from the backup, else fresh.
    std::unique_ptr<SaveData> Load();
    void Save(const SaveData& data);
    /// For saves that come one after another, as a slider's do: the records are turned into text and written on a
    /// thread of its own. They are taken as they stand when the writer is free: at once, or else at the start of the
    /// first frame after it is done, so that all the saves asked for while it writes cost one. A failure, and whatever
    /// was moved out of the way of the files, is logged by the next save or flush.
    void SaveInBackground(std::shared_ptr<SaveData> data);
    /// Records that have been replaced are never saved again: a save in the background that was asked for them and
    /// has not begun is dropped.
    void ForgetAskedSave() { _asked.reset(); }
    /// Waits until what is saved in the background is written, the saves that were asked for included.
    void Flush();
    /// Whether the last save that is known to have ended could not be written: the one before stays on the disk.
    bool IsFailing() const { return _isFailing; }

private:
    struct Snapshot;
    struct Writer;

    /// On either thread, one at a time; throws.
    void Write(const QByteArray& bytes, const std::optional<WriteFault>& fault);
    void WriteInBackground();
    /// Hands the writer the records of the save asked for, if any, when it is free. Whether it did.
    bool TakeAskedSave();
    /// Whether a version of the file is one that the app wrote, or came from it when there is no list.
    bool IsWritten(const QByteArray& bytes) const;
    void ReadDigests();
    /// The save file must hold a profile when there is a backup, which most likely does.
    bool IsProfileNeeded(const QString& path) const;
    /// On the main thread, which the log asks for: what stands in the way of the next write is moved aside.
    void ClearTheWay() const;
    /// The same on the writer's thread, which gives the lines for the main thread to log.
    QStringList ClearTheWayUnlogged() const;
    /// On the main thread: logs what the writer has moved aside since.
    void TellAsides();

    QString _path;
    QString _backupPath;
    QString _digestPath;
    std::atomic<bool> _isWorthBackingUp = false;
    bool _isFailing = false;
    QList<QByteArray> _digests; ///< Of the versions written, newest first; touched by one write at a time.
    std::unique_ptr<Writer> _writer;
    /// The records of a save in the background that has been asked for and not taken yet, on the main thread.
    std::shared_ptr<SaveData> _asked;
    std::optional<WriteFault> _askedFault; ///< Installed when it was last asked for.
};

} // namespace Quor::Tumbo
