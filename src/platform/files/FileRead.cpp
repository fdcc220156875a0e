/*
 * Reads a file from a timer callback, keeping the bytes or the error text before it reports itself
 * done.
 */
#include "platform/files/FileRead.h"

#include "platform/files/Files.h"
#include "platform/scene/Timers.h"

namespace Quor::Tumbo {

FileRead::FileRead(QString path) : _path(std::move(path)) {
    Timers::After(0, {this, &FileRead::Complete});
}

void FileRead::Complete() {
    try {
        _bytes = ReadFile(_path);
    } catch (const FileError& error) {
        _error = error.what();
    }
    _isDone = true;
}

} // namespace Quor::Tumbo
