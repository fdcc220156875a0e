#pragma once

#include "platform/files/Files.h"

#include <QFile>

#include <vector>

namespace Quor::Tumbo::Testing {

/// A file from outside that the app has to survive.
struct DamagedFile {
    QString kind;
    QByteArray bytes;
    qint64 size = 0; ///< When larger than the bytes, the file is made this large, with zeros after them.

    void WriteTo(const QString& path) const {
        WriteFileSafely(path, bytes);
        if (size > bytes.size())
            QFile::resize(path, size); // sparse, so that it costs neither time nor disk
    }
};

/// What goes wrong with any JSON file, shown on a sound one: cut off, not JSON at all, nested without end, and larger
/// than a file of the data folder may be.
inline std::vector<DamagedFile> DamagedJson(const QByteArray& sound) {
    constexpr int kDepth = 100'000;
    return {{"truncated", sound.left(sound.size() / 2)},
            {"not JSON", "\xff\xfe<?xml version=\"1.0\"?><save/>"},
            {"deeply nested", QByteArray(kDepth, '[') + QByteArray(kDepth, ']')},
            {"huge", sound, kLargestDataFile + 1}};
}

} // namespace Quor::Tumbo::Testing
