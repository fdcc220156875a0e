/*
 * Hands accepted clients to handlers that work on their own threads. The owner starts the listener
 * and polls CheckForConnection, which wraps a client and a new handler in a Connection. Close, or
 * the server's destruction, ends the conversations through a duplicate of each client's descriptor
 * and joins the threads.
 */
#include "engine/net/TCPServer.h"

#include "platform/core/Lum.h"

#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Quor::Tumbo {

namespace {

void Log(const QString& text) {
    Lum::Debug("TCPServer", text);
}

} // namespace

/// A handler at work on its thread. Destroying it ends the conversation and waits for the thread.
class TCPServer::Connection {
public:
    Connection(std::unique_ptr<ConnectionHandler> handler, std::unique_ptr<QTcpSocket> client)
        : _descriptor(::fcntl(static_cast<int>(client->socketDescriptor()), F_DUPFD_CLOEXEC, 0)),
          _handler(std::move(handler)), _thread(QThread::create([this] {
              _handler->HandleConnection();
              HangUp();
          })) {
        // An object with a parent cannot change threads, and the listener is the client's parent.
        // The move must be made from the client's present thread, before the new one starts.
        client->setParent(nullptr);
        client->moveToThread(_thread.get());
        _handler->SetClient(std::move(client));
        _thread->start();
    }

    ~Connection() {
        // The order matters: the shutdown wakes a blocked handler, which can then see the request.
        // Waiting first could last as long as the peer stays silent.
        _thread->requestInterruption();
        HangUp();
        _thread->wait();
    }

private:
    void HangUp() {
        // Both threads come here. The exchange gives the descriptor to one of them, so it is
        // closed once.
        if (const int descriptor = _descriptor.exchange(-1); descriptor >= 0) {
            ::shutdown(descriptor, SHUT_RDWR);
            ::close(descriptor);
        }
    }

    // The client may be touched from its own thread only; this copy of its descriptor wakes a blocked handler.
    std::atomic<int> _descriptor;
    std::unique_ptr<ConnectionHandler> _handler;
    std::unique_ptr<QThread> _thread;
};

TCPServer::TCPServer(ConnectionHandlerFactoryMethod factoryMethod, quint16 listenPort)
    : _factoryMethod(std::move(factoryMethod)), _listenPort(listenPort) {}

// Members are destroyed in reverse order, so the conversations end before the listener goes.
TCPServer::~TCPServer() = default;

void TCPServer::StartListening() {
    if (IsActive())
        return;
    const QHostAddress address(QHostAddress::LocalHost);
    _listenAddress = address.toString();
    if (!_listener.listen(address, _listenPort))
        Log("SocketException: " + _listener.errorString());
}

void TCPServer::CheckForConnection() {
    if (!IsActive())
        return;
    if (!_listener.hasPendingConnections())
        _listener.waitForNewConnection(0);
    std::unique_ptr<QTcpSocket> client(_listener.nextPendingConnection());
    if (!client)
        return;
    try {
        // If the factory throws, the client still belongs to this function and is closed on
        // return.
        _connections.push_back(std::make_unique<Connection>(_factoryMethod(), std::move(client)));
        Log("new connection accepted");
    } catch (const std::exception& error) {
        Log(QString("SocketException: ") + error.what());
    }
}

void TCPServer::StopListening() {
    // Read before closing, because afterwards ListenPort gives the requested port, which may be 0.
    const quint16 port = ListenPort();
    _listener.close();
    Log(QString("connection closed %1 : %2").arg(_listenAddress).arg(port));
}

void TCPServer::Close() {
    for (std::unique_ptr<Connection>& connection : _connections)
        connection.reset();
    _connections.clear();
    StopListening();
}

} // namespace Quor::Tumbo
