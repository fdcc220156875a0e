#pragma once

#include "platform/net/Network.h"

#include <QTcpServer>

#include <map>

namespace Quor::Tumbo::Testing {

/// A real HTTP server on a free loopback port. Install a `SystemNetwork` to reach it, and wait with `WaitForOutside`.
class LoopbackHttpServer {
public:
    struct Received {
        QString path;
        HttpHeaders headers;
        QByteArray body;

        QByteArray Header(const QByteArray& name) const;
    };

    LoopbackHttpServer();

    /// "http://127.0.0.1:port" and the path.
    QString Url(const QString& path = {}) const { return _origin + path; }

    /// How to answer this path from now on. Any other gets 404.
    void Answer(const QString& path, int status, const QByteArray& body = {}, const HttpHeaders& headers = {});

    /// Later connections are refused.
    void Close() { _server.close(); }

    const std::vector<Received>& Requests() const { return _requests; }

private:
    void Serve(QTcpSocket& socket);

    QString _origin;
    std::map<QString, QByteArray> _answers;
    std::vector<Received> _requests;
    QTcpServer _server;
};

} // namespace Quor::Tumbo::Testing
