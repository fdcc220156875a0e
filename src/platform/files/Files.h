#pragma once

// Reading whole files, and writing them so that no crash, power cut or full disk leaves one half written.

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

namespace Quor::Tumbo {

class FileError : public std::runtime_error {
public:
    FileError(const QString& path, const QString& reason) : runtime_error((path + ": " + reason).toStdString()) {}
};

/// Throws FileError.
QByteArray ReadFile(const QString& path);

/// Nothing for a file that is missing or unreadable.
std::optional<QByteArray> TryReadFile(const QString& path);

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
