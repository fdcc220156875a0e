#include "devtools/automation/AutomationFileIO.h"

#include "platform/core/Lum.h"
#include "platform/files/Files.h"
#include "platform/phone/Phone.h"

#include <QFile>
#include <QFileInfo>

namespace Quor::Tumbo {

namespace {

void Write(const QString& path, QIODevice::OpenMode mode, const QByteArray& bytes) {
    QFile file(path);
    if (!path.isEmpty() && !(file.open(mode) && file.write(bytes) == bytes.size() && file.flush()))
        qWarning("Could not write %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
}

} // namespace

AutomationSteps AutomationFileIO::ReadFileEvents() const {
    AutomationSteps steps;
    for (QString& line : ReadLines(_path)) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (const auto step = AutomationStep::BuildFromStorage(line.replace("\\n", "\n")))
            steps.push_back(std::make_shared<AutomationStep>(*step));
    }
    return steps;
}

void AutomationFileIO::Clear() const {
    Write(_path, QFile::WriteOnly, {});
}

void AutomationFileIO::WriteResults(const AutomationSteps& steps) const {
    for (const auto& step : steps)
        AppendLine(step->ResultString());
}

void AutomationFileIO::AppendLine(QString line) const {
    Write(_path, QFile::Append, line.replace("\n", "\\n").toUtf8() + '\n');
}

QString AutomationPath(const QString& name) {
    return Phone::Instance().Device().persistentFolder + '/' + name;
}

QStringList ReadLines(const QString& path) {
    if (!QFileInfo::exists(path))
        return {};
    try {
        return QString(ReadDataFile(path)).replace("\r\n", "\n").split('\n');
    } catch (const FileError& error) {
        Lum::Error("Automation.ReadLines", QString(error.what()) + "; it is left unread");
        return {};
    }
}

} // namespace Quor::Tumbo
