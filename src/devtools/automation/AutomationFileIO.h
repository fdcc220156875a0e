#pragma once

#include "devtools/automation/AutomationStep.h"

namespace Quor::Tumbo {

/// A script or a results log: one step a line, with its line feeds escaped. A write that fails is warned of, and
/// tells so.
class AutomationFileIO {
public:
    explicit AutomationFileIO(QString path = {}) : _path(std::move(path)) {}

    /// Leaves out comments and lines that are no steps. A file that cannot be read has no steps.
    AutomationSteps ReadFileEvents() const;

    bool Clear() const;
    bool WriteEvent(const AutomationStep& step) const { return AppendLine(step.StorageString()); }
    bool WriteResults(const AutomationSteps& steps) const;

private:
    bool AppendLine(QString line) const;

    QString _path;
};

/// A file of the app's persistent data folder, where tooling leaves its files and finds the results.
QString AutomationPath(const QString& name);
/// Without their line ends; none for a file that is missing or cannot be read, and none, with an error, for one that
/// is larger than any file of the data folder may be.
QStringList ReadLines(const QString& path);

} // namespace Quor::Tumbo
