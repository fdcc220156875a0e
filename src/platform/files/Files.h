#pragma once

// Reading whole files, and writing them so that no crash, power cut or full disk leaves one half written.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace Quor::Tumbo {

class FileError : public std::runtime_error {
public:
    FileError(const QString& path, const QString& reason) : runtime_error((path + ": " + reason).toStdString()) {}
};

/// Throws FileError, also for a file that is no plain file: a pipe would hold the reader, a device never end.
QByteArray ReadFile(const QString& path);

/// Whether it is a plain file, or a link to one, which a read can neither wait on nor find endless.
bool IsPlainFile(const QString& path);

/// Nothing for a file that is missing or unreadable.
std::optional<QByteArray> TryReadFile(const QString& path);

/// The most of a file in the data folder that is read into memory. Anything the app writes there stays far below it;
/// a larger file came from outside and counts as damaged.
inline constexpr qint64 kLargestDataFile = 64 * 1024 * 1024;

/// Reads a file of the data folder. Throws FileError, also for one that is no plain file (a folder, a pipe, a device)
/// or is larger than the bound, which is seen before anything is read.
QByteArray ReadDataFile(const QString& path, qint64 largest = kLargestDataFile);
/// Nothing for a file that is missing or that ReadDataFile refuses.
std::optional<QByteArray> TryReadDataFile(const QString& path);

/// Whether the path, with every link on the way to it followed, lies in the folder: what is written there stays there.
bool LiesInFolder(const QString& path, const QString& folder);

/// Moves a file that could not be read out of the way of what is written in its place, to "<path>.damaged" or, when
/// that is taken, "<path>.damaged-2" and so on, and logs an error that says where it went. A failure is logged too.
void KeepAside(const QString& path, const QString& reason);

/// The same, but it gives what it would have logged, for a log that nobody listens to yet.
QString KeepAsideUnlogged(const QString& path, const QString& reason);

/// Keeps aside what would stop a safe write of the file for good, or lead it elsewhere: a folder in its place, or
/// anything but a plain file in the place of its temporary file. A safe write does this itself; on the main thread, as
/// the log wants.
void ClearWayToWrite(const QString& path);
/// The same for another thread: it logs nothing, but gives what it would have logged, for the main thread to log.
QStringList ClearWayToWriteUnlogged(const QString& path);

/// The same, but the file stays where it is and a copy of it is kept aside.
void KeepCopyAside(const QString& path, const QString& reason);

/// The longest file name, in bytes of UTF-8, that the file systems of phones and desktops take.
inline constexpr qsizetype kLongestFileName = 255;

/// A path in `folder` that no file has yet: `stem` + `extension`, or with " 2", " 3" and so on after the stem. The
/// stem is cut between two characters where the name, or that of a safe write's temporary file beside it, would be
/// longer than kLongestFileName.
QString NewFilePath(const QString& folder, const QString& stem, const QString& extension);

/// What happens to a file in a safe write, in this order: first to the backup, then to the file itself.
enum class WriteStep { CreateTemporary, WriteTemporary, FlushTemporary, Replace };

/// While one is installed in the Runtime, every safe write fails at that step. For tests.
struct WriteFault {
    WriteStep step = WriteStep::CreateTemporary;
    QString path;        ///< The one file that it strikes; empty for all.
    bool isKill = false; ///< As if the process had died: nothing is tidied up.
};

/// Replaces the file's contents in one step, and makes its folder if need be. With a backup path, the contents until
/// now go there first, just as safely. Throws FileError, and the file is then as it was.
void WriteFileSafely(const QString& path, const QByteArray& bytes, const QString& backupPath = {});
/// The same on another thread, which must not look into the Runtime: the caller hands over the fault, if any.
void WriteFileSafely(const QString& path, const QByteArray& bytes, const QString& backupPath,
                     std::optional<WriteFault> fault);

} // namespace Quor::Tumbo
