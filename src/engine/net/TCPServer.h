#pragma once

#include "engine/net/ConnectionHandler.h"

#include <QTcpServer>

#include <functional>
#include <vector>

namespace Quor::Tumbo {

/// Accepts connections on the loopback address only, and gives each to a new handler on a thread of its own.
class TCPServer {
public:
    using ConnectionHandlerFactoryMethod = std::function<std::unique_ptr<ConnectionHandler>()>;

    static constexpr quint16 kDefaultListenPort = 48888;

    explicit TCPServer(ConnectionHandlerFactoryMethod factoryMethod, quint16 listenPort = kDefaultListenPort);
    ~TCPServer();

    void StartListening();
    /// Accepts at most one waiting client and never blocks. The owner calls it regularly.
    void CheckForConnection();
    void StopListening();
    /// Ends every conversation, waits for its thread and stops listening.
    void Close();

    bool IsActive() const { return _listener.isListening(); }
    /// The port listened on: the system's choice when 0 was asked for.
    quint16 ListenPort() const { return IsActive() ? _listener.serverPort() : _listenPort; }

private:
    class Connection;

    ConnectionHandlerFactoryMethod _factoryMethod;
    quint16 _listenPort;
    QString _listenAddress;
    QTcpServer _listener;
    std::vector<std::unique_ptr<Connection>> _connections;
};

} // namespace Quor::Tumbo
