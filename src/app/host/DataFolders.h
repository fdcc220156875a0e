#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace Quor::Tumbo {

/// Where on a desktop the phone's own folders are, held by one copy of the app at a time.
struct DataFolders {
    /// Both below the folder that the user chose or, without one, in the XDG folders. They are made if need be.
    /// Throws a `StartError` when they cannot be used, or when a place that the app writes is a link out of them,
    /// before anything in them is touched.
    static DataFolders Prepare(const QString& chosenFolder);

    /// Whether another copy of the app has them. Nothing in them has then been touched.
    bool IsOpenElsewhere() const { return !lock; }

    QString persistent;
    QString cache;
    /// Held for as long as the run needs the folders; the system lets go of it when the process dies.
    std::shared_ptr<QLockFile> lock;
};

} // namespace Quor::Tumbo
