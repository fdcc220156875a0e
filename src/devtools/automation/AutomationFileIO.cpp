/*
 * Translates between text files and automation steps, and limits writing to plain files inside the
 * app's data folder. Scripts are read whole, while results are appended a line at a time, each
 * with its own opening of the file. Reading undoes the escaping of line feeds that AppendLine
 * does.
 */
#include "devtools/automation/AutomationFileIO.h"

#include "platform/core/Lum.h"
#include "platform/files/Files.h"
#include "platform/phone/Phone.h"

#include <QFile>
#include <QFileInfo>

namespace Quor::Tumbo {

namespace {

bool Write(const QString& path, QIODevice::OpenMode mode, const QByteArray& bytes) {
    if (path.isEmpty())
        return false;
    if (!LiesInFolder(path, AutomationPath({}))) {
        qWarning("%s leads out of the data folder; nothing is written there", qUtf8Printable(path));
        return false;
    }
    // A pipe would hold the app until somebody read it.
    if (const QFileInfo file(path); file.exists() && !file.isFile()) {
        qWarning("%s is no plain file; nothing is written there", qUtf8Printable(path));
        return false;
    }
    QFile file(path);
    // A write may only reach a buffer, so the flush is what brings out an error such as a full
    // disk.
    if (file.open(mode) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    qWarning("Could not write %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
    return false;
}

} // namespace

AutomationSteps AutomationFileIO::ReadFileEvents() const {
    AutomationSteps steps;
    double seconds = 0;
    for (QString& line : ReadLines(_path)) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (const auto step = AutomationStep::BuildFromStorage(line.replace("\\n", "\n"))) {
            steps.push_back(std::make_shared<AutomationStep>(*step));
            seconds += step->Seconds();
        }
    }
    // A script that is too long is dropped whole rather than cut short, so to the player it looks
    // like one without steps.
    if (seconds > AutomationStep::kLongestScriptSeconds) {
        qWarning("%s would run for %.0f seconds, longer than the %.0f that a script may take; it is not played",
                 qUtf8Printable(QFileInfo(_path).fileName()), seconds, double(AutomationStep::kLongestScriptSeconds));
        return {};
    }
    return steps;
}

bool AutomationFileIO::Clear() const {
    // Opening with WriteOnly truncates the file, so writing no bytes leaves it empty, and creates
    // it if it was missing.
    return Write(_path, QFile::WriteOnly, {});
}

bool AutomationFileIO::WriteResults(const AutomationSteps& steps) const {
    bool isWritten = true;
    // Goes on after a failed line, so the later results still get their chance; one failure makes
    // the answer false.
    for (const auto& step : steps)
        isWritten &= AppendLine(step->ResultString());
    return isWritten;
}

bool AutomationFileIO::AppendLine(QString line) const {
    return Write(_path, QFile::Append, line.replace("\n", "\\n").toUtf8() + '\n');
}

QString AutomationPath(const QString& name) {
    return Phone::Instance().Device().persistentFolder + '/' + name;
}

QStringList ReadLines(const QString& path) {
    if (!QFileInfo::exists(path))
        return {};
    try {
        // A line feed at the end yields a last empty string: "a\nb\n" gives "a", "b" and "".
        // Callers have to skip empty lines.
        return QString(ReadDataFile(path)).replace("\r\n", "\n").split('\n');
    } catch (const FileError& error) {
        Lum::Error("Automation.ReadLines", QString(error.what()) + "; it is left unread");
        return {};
    }
}

} // namespace Quor::Tumbo
