#pragma once

#include <QString>

namespace Quor::Tumbo {

/// Where on a desktop the phone's own folders are.
struct DataFolders {
    /// Both below the folder that the user chose or, without one, in the XDG folders. They are made if need be.
    /// Throws a `StartError` when they cannot be used.
    static DataFolders Prepare(const QString& chosenFolder);

    QString persistent;
    QString cache;
};

} // namespace Quor::Tumbo
