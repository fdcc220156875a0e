#pragma once

#include <memory>

class QTcpSocket;

namespace Quor::Tumbo {

/// One client's conversation with a TCPServer. It runs on a thread of its own, so it uses the client's blocking calls
/// and touches nothing else of the app. When the server closes, the client reads as disconnected.
class ConnectionHandler {
public:
    ConnectionHandler();
    virtual ~ConnectionHandler();

    QTcpSocket* Client() const { return _client.get(); }
    void SetClient(std::unique_ptr<QTcpSocket> client);

    /// The thread's entry: holds the conversation, then closes the client whatever happened.
    void HandleConnection();

protected:
    virtual void HandleConnectionImpl() = 0;

private:
    std::unique_ptr<QTcpSocket> _client;
};

} // namespace Quor::Tumbo
