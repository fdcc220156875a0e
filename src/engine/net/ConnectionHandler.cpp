/*
 * Runs one client's conversation and its closing on the calling thread. SetClient must come first,
 * because the closing steps use the client without a test.
 */
#include "engine/net/ConnectionHandler.h"

#include <QTcpSocket>

namespace Quor::Tumbo {

ConnectionHandler::ConnectionHandler() = default;
ConnectionHandler::~ConnectionHandler() = default;

void ConnectionHandler::SetClient(std::unique_ptr<QTcpSocket> client) {
    _client = std::move(client);
}

void ConnectionHandler::HandleConnection() {
    try {
        HandleConnectionImpl();
    } catch (const std::exception& error) {
        // Lum belongs to the main thread.
        qInfo("A connection handler failed: %s", error.what());
    }
    _client->disconnectFromHost();
    if (_client->state() != QAbstractSocket::UnconnectedState)
        _client->waitForDisconnected();
    // The socket is destroyed here, on the thread that used it, and not later with the handler.
    _client.reset();
}

} // namespace Quor::Tumbo
