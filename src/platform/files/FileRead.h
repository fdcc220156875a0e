#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Quor::Tumbo {

/// A read of a whole file that completes in the next frame: `co_await Until([&] { return read.IsDone(); })`.
/// Dropping it cancels it. Shipped files are small and local, so no thread is needed and a stepped run repeats.
class FileRead : public QObject {
public:
    explicit FileRead(QString path);

    const QString& Path() const { return _path; }
    bool IsDone() const { return _isDone; }

    /// Empty when the read succeeded.
    const QString& Error() const { return _error; }
    const QByteArray& Bytes() const { return _bytes; }

private:
    void Complete();

    QString _path;
    bool _isDone = false;
    QString _error;
    QByteArray _bytes;
};

} // namespace Quor::Tumbo
