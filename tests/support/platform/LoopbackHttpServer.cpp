/*
 * Plays back prepared HTTP answers on a loopback port, one request to a connection. Each new
 * socket calls Serve when bytes arrive; Serve waits until ParseRequest finds the request complete,
 * records it and writes the text stored for its path. It all runs on Qt's events, so a test has to
 * keep serving them while it waits.
 */
#include "support/platform/LoopbackHttpServer.h"

#include <QTcpSocket>

namespace Quor::Tumbo::Testing {
namespace {

QByteArray AnswerText(int status, const QByteArray& body, const HttpHeaders& headers) {
    QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n";
    for (const auto& [name, value] : headers)
        text += name + ": " + value + "\r\n";
    return text + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// Nothing until the whole request has arrived.
std::optional<LoopbackHttpServer::Received> ParseRequest(const QByteArray& text) {
    const qsizetype headEnd = text.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    QByteArrayList lines = text.first(headEnd).split('\n');
    // From "GET /a HTTP/1.1" this takes "/a". Lines are split at the line feed alone, and
    // trimmed() below removes the carriage return that stays at the end of each value.
    LoopbackHttpServer::Received request{.path = lines.takeFirst().split(' ').value(1), .body = text.mid(headEnd + 4)};
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.emplace_back(line.left(colon), line.mid(colon + 1).trimmed());
    }
    // Without a Content-Length the header is empty and toInt() gives 0, so such a request is
    // complete at its blank line.
    if (request.body.size() < request.Header("Content-Length").toInt())
        return std::nullopt;
    return request;
}

} // namespace

QByteArray LoopbackHttpServer::Received::Header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

LoopbackHttpServer::LoopbackHttpServer() {
    if (!_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error(_server.errorString().toStdString());
    // The system picks the port, so the origin can only be built after listen().
    _origin = QString("http://127.0.0.1:%1").arg(_server.serverPort());

    QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] {
        while (QTcpSocket* socket = _server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(*socket); });
    });
}

void LoopbackHttpServer::Answer(const QString& path, int status, const QByteArray& body, const HttpHeaders& headers) {
    _answers[path] = AnswerText(status, body, headers);
}

void LoopbackHttpServer::Serve(QTcpSocket& socket) {
    // Peeking leaves the bytes in the socket, so the next call sees a request that came in pieces
    // from its start again.
    const auto request = ParseRequest(socket.peek(socket.bytesAvailable()));
    if (!request)
        return;
    _requests.push_back(*request);
    const auto answer = _answers.find(request->path);
    socket.write(answer == _answers.end() ? AnswerText(404, {}, {}) : answer->second);
    // The socket closes only after the written answer has gone out.
    socket.disconnectFromHost();
}

} // namespace Quor::Tumbo::Testing
