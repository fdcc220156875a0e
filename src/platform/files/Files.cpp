/*
 * Reads files whole, and replaces them through a temporary neighbour. WriteFileSafely runs a
 * Replacement for the backup, if one is asked for, and then another for the target; each clears
 * the way, writes, flushes and renames, and Take turns a failed step into a FileError. The Try
 * functions turn that error into an empty optional. MoveAside renames what is damaged or in the
 * way and returns the line to log, so the Unlogged functions can hand it back while their
 * counterparts pass it to Lum.
 */
#include "platform/files/Files.h"

#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quor::Tumbo {
namespace {

constexpr auto kTemporaryEnding = ".tmp";

/// Writes a file beside the target and renames it over the target once it is whole and on the disk.
class Replacement {
public:
    Replacement(const QString& path, const std::optional<WriteFault>& fault)
        : _path(path), _temporary(path + kTemporaryEnding), _fault(fault) {}

    void Write(const QByteArray& bytes) {
        const QString folder = QFileInfo(_path).absolutePath();
        ClearWayToWrite(_path);
        // Unbuffered, so that the bytes have left QFile when fsync runs on the handle; bytes still
        // held in a buffer of its own would miss the flush.
        Take(WriteStep::CreateTemporary,
             [&] { return QDir().mkpath(folder) && _temporary.open(QFile::WriteOnly | QFile::Unbuffered); });
        Take(WriteStep::WriteTemporary, [&] { return _temporary.write(bytes) == bytes.size(); });
        Take(WriteStep::FlushTemporary, [&] { return ::fsync(_temporary.handle()) == 0; });
        // The temporary file lies in the target's folder, so the rename stays within a folder and
        // swaps old for new in one step. It must follow the flush, or a power cut could leave the
        // new name on unwritten contents.
        Take(WriteStep::Replace,
             [&] { return std::rename(QFile::encodeName(_temporary.fileName()), QFile::encodeName(_path)) == 0; });
        FlushFolder(folder);
    }

private:
    template <class Action>
    void Take(WriteStep step, Action action) {
        // A struck step is not carried out at all. A fault with an empty path strikes the backup's
        // write first, if there is one.
        const bool isStruck = _fault && _fault->step == step && (_fault->path.isEmpty() || _fault->path == _path);
        if (!isStruck && action())
            return;
        // The reason is taken before the temporary file is removed, since the removal may change
        // errno. A struck step reports a full disk.
        const QString reason = qt_error_string(isStruck ? ENOSPC : errno);
        if (!isStruck || !_fault->isKill)
            _temporary.remove();
        throw FileError(_path, reason);
    }

    /// Makes the rename last through a power cut. Should this fail, one whole version is there all the same.
    static void FlushFolder(const QString& folder) {
        // The new file is already in place here, so a failure is not thrown: a FileError tells the
        // caller that the old contents still stand.
        if (const int handle = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
            ::fsync(handle);
            ::close(handle);
        }
    }

    QString _path;
    QFile _temporary;
    std::optional<WriteFault> _fault;
};

} // namespace

QByteArray ReadFile(const QString& path) {
    if (path.isEmpty())
        throw FileError(path, "No file is named");
    // A missing file passes this check, so that opening it supplies the reason in the error.
    if (QFileInfo::exists(path) && !IsPlainFile(path))
        throw FileError(path, "It is no plain file");
    QFile file(path);
    const QByteArray bytes = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    // Covers a failed open as well as a failed read. An empty file has no error and gives empty
    // bytes.
    if (file.error() != QFile::NoError)
        throw FileError(path, file.errorString());
    return bytes;
}

bool IsPlainFile(const QString& path) {
    return QFileInfo(path).isFile();
}

QByteArray ReadDataFile(const QString& path, qint64 largest) {
    // Not blocking, or a pipe in the file's place would hold the start until somebody wrote to it.
    const int handle = ::open(QFile::encodeName(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        throw FileError(path, qt_error_string(errno));
    // Closes the handle on every way out from here, the throws included.
    const auto closing = qScopeGuard([handle] { ::close(handle); });
    struct stat status {};
    // Asks the open handle rather than the path, so the type and size belong to the very file that
    // is read, even if another takes its name meanwhile.
    if (::fstat(handle, &status) != 0)
        throw FileError(path, qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        throw FileError(path, "It is no plain file");
    const QString tooLarge = QString("The file is larger than %1 MiB").arg(largest / (1024 * 1024));
    if (status.st_size > largest)
        throw FileError(path, tooLarge);
    // The file may grow while it is read: no more than the bound is taken all the same.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    // The buffer has one byte more than the reported size, so a file that has not grown ends in a
    // read of 0 bytes without filling it.
    qsizetype used = 0;
    while (used < bytes.size()) {
        const ssize_t count = ::read(handle, bytes.data() + used, std::size_t(bytes.size() - used));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw FileError(path, qt_error_string(errno));
        if (count == 0)
            break;
        used += count;
        // A full buffer means that the file grew. One of 10 bytes starts with room for 11; once
        // those are filled the room becomes 22, then 44, up to one byte past the bound. That extra
        // byte is what tells a file of exactly the largest size from one that is too large.
        if (used == bytes.size() && used <= largest)
            bytes.resize(std::min<qsizetype>(largest + 1, 2 * bytes.size()));
    }
    if (used > largest)
        throw FileError(path, tooLarge);
    bytes.resize(used);
    return bytes;
}

std::optional<QByteArray> TryReadDataFile(const QString& path) {
    try {
        return ReadDataFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool LiesInFolder(const QString& path, const QString& folder) {
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    QString existing = QFileInfo(path).absoluteFilePath();
    // Climbs to the nearest ancestor that exists, as the file and its folders may not be made yet:
    // with "/data/a/b.json" and no "a", "/data" is judged. The root is its own parent, which ends
    // the climb.
    while (!QFileInfo(existing).exists() && !QFileInfo(existing).isSymLink() && existing != QFileInfo(existing).path())
        existing = QFileInfo(existing).path();
    // A link that leads nowhere would be written through to wherever it names.
    const QString real = QFileInfo(existing).canonicalFilePath();
    // The slash keeps "/data2/x" from counting as inside "/data". An empty canonical path, as for
    // a missing folder or a dangling link, gives false.
    return !realFolder.isEmpty() && !real.isEmpty() && (real == realFolder || real.startsWith(realFolder + '/'));
}

namespace {

QString AsidePath(const QString& path) {
    QString aside = path + ".damaged";
    for (int number = 2; QFileInfo::exists(aside); ++number)
        aside = path + ".damaged-" + QString::number(number);
    return aside;
}

} // namespace

namespace {

/// What KeepAside logs.
QString MoveAside(const QString& path, const QString& reason) {
    const QString name = QFileInfo(path).fileName();
    const QString aside = AsidePath(path);
    // Nothing is copied, so the damaged contents stay as they were, and the original name is free
    // afterwards.
    if (std::rename(QFile::encodeName(path), QFile::encodeName(aside)) == 0)
        return name + " could not be read (" + reason + "); it is kept as " + QFileInfo(aside).fileName() +
               " and the app goes on without it";
    return name + " could not be read (" + reason + ") nor moved aside: " + qt_error_string(errno);
}

} // namespace

void KeepAside(const QString& path, const QString& reason) {
    Lum::Error("Files.KeepAside", MoveAside(path, reason));
}

QString KeepAsideUnlogged(const QString& path, const QString& reason) {
    return MoveAside(path, reason);
}

void ClearWayToWrite(const QString& path) {
    for (const QString& line : ClearWayToWriteUnlogged(path))
        Lum::Error("Files.KeepAside", line);
}

QStringList ClearWayToWriteUnlogged(const QString& path) {
    QStringList lines;
    struct stat status {};
    const QString temporary = path + kTemporaryEnding;
    // lstat looks at a link itself, not at its target. A link in the temporary file's place is
    // moved aside, because opening it would write to wherever it leads.
    if (::lstat(QFile::encodeName(temporary), &status) == 0 && !S_ISREG(status.st_mode))
        lines << MoveAside(temporary, "it is no plain file");
    // A link at the path itself may stay, even one to a folder, since the rename replaces the
    // link. Only a real folder would make it fail.
    if (::lstat(QFile::encodeName(path), &status) == 0 && S_ISDIR(status.st_mode))
        lines << MoveAside(path, "it is a folder");
    return lines;
}

void KeepCopyAside(const QString& path, const QString& reason) {
    const QString name = QFileInfo(path).fileName();
    const QString aside = AsidePath(path);
    if (QFile::copy(path, aside))
        Lum::Error("Files.KeepAside",
                   name + " is taken although " + reason + "; a copy of it is kept as " + QFileInfo(aside).fileName());
    else
        Lum::Error("Files.KeepAside", name + " is taken although " + reason + ", and no copy could be kept aside");
}

namespace {

/// The longest beginning of the text, cut between two characters as a reader sees them, that takes at most `bytes`.
QString CutToBytes(const QString& text, qsizetype bytes) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    qsizetype used = 0;
    for (qsizetype next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
        // Measures each visible character as a whole, so a letter is never parted from its accent.
        // With room for 5 bytes, "né€" takes 1, then 3, then 6, and is cut to "né".
        used += text.mid(end, next - end).toUtf8().size();
        if (used > bytes)
            break;
        end = next;
    }
    return text.left(end);
}

} // namespace

QString NewFilePath(const QString& folder, const QString& stem, const QString& extension) {
    for (int number = 1;; ++number) {
        const QString ending = (number == 1 ? QString() : QString(" %1").arg(number)) + extension;
        // Worked out anew for each number, as the ending grows: with ".json" the stem has 255 - 4
        // - 5 = 246 bytes, with " 2.json" only 244.
        const qsizetype room = kLongestFileName - qsizetype(std::strlen(kTemporaryEnding)) - ending.toUtf8().size();
        const QString name = CutToBytes(stem, room) + ending;
        if (!QFileInfo::exists(folder + '/' + name))
            return folder + '/' + name;
    }
}

std::optional<QByteArray> TryReadFile(const QString& path) {
    try {
        return ReadFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void WriteFileSafely(const QString& path, const QByteArray& bytes, const QString& backupPath) {
    // Looks into the Runtime, so this overload is for the main thread; the fault is copied and
    // handed on.
    const WriteFault* fault = Runtime::Find<WriteFault>();
    WriteFileSafely(path, bytes, backupPath, fault ? std::optional(*fault) : std::nullopt);
}

void WriteFileSafely(const QString& path, const QByteArray& bytes, const QString& backupPath,
                     std::optional<WriteFault> fault) {
    // A copy, not a rename: the file must not be missing even for a moment.
    if (!backupPath.isEmpty() && QFile::exists(path))
        Replacement(backupPath, fault).Write(ReadFile(path));
    // Reached only when the backup, if any, is complete: a failure there throws before the target
    // is replaced.
    Replacement(path, fault).Write(bytes);
}

} // namespace Quor::Tumbo
