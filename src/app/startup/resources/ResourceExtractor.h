#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Routine.h"

#include <QStringList>

namespace Quor::Tumbo {

class FileRead;

/// Copies the shipped resources to the data folder, where the engine and the string tables read them, unless the hash
/// there shows that the copy is current. A new copy is made beside the old one and takes its place only when whole,
/// its hash written last, so that an unfinished copy is never taken for current.
class ResourceExtractor {
public:
    /// The progress goes from 0 to 1.
    explicit ResourceExtractor(Callback<void(float)> progressUpdater);

    Routine ExtractResourceFiles();

    /// For the player; empty unless extraction has failed.
    const QString& ErrorMessage() const { return _errorMessage; }
    /// Whether it failed because the resources are not on the phone at all, and so have to be downloaded.
    bool IsResourceListMissing() const { return _isResourceListMissing; }

private:
    // Each of these throws when it fails.
    Routine Extract();
    Routine CompareHashes(bool* doMatch) const;
    void ResetStagingFolder() const;
    void MoveIntoPlace() const;
    Routine LoadResourceFileContents(QString* contents);
    /// Gives the files among the lines.
    QStringList CreateFolders(const QStringList& lines) const;
    Routine CopyFiles(QStringList files, Callback<void(float)> progressUpdater) const;
    static void ExtractOneFile(const FileRead& request, const QString& toPath);

    Callback<void(float)> _progressUpdater;
    QString _sourceRoot;
    QString _targetRoot;
    QString _stagingRoot;
    QString _errorMessage;
    bool _isResourceListMissing = false;
};

} // namespace Quor::Tumbo
