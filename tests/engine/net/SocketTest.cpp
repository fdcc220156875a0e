/*
 * Tests the UDP channel to the engine and the TCP server over real loopback sockets. For UDP, a
 * plain socket plays the engine: it sends packed messages to the channel's port and reads what
 * comes back, while the fixture turns the channel's events into a list of strings in the order
 * they were raised. Arrivals depend on the system, so tests wait for a result with a time limit
 * instead of assuming it. The TCP tests drive the server by hand, accepting with explicit calls
 * and judging by the log and by the clients' state.
 */
#include "engine/net/LocalNetwork.h"
#include "engine/net/TCPServer.h"
#include "engine/net/UdpChannel.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/shared/Advertisement.h"
#include "messages/shared/SensorData.h"
#include "support/engine/PhoneTest.h"
#include "support/platform/Patience.h"

#include <QNetworkDatagram>
#include <QTcpSocket>

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Bytes = std::vector<uint8_t>;

Bytes PingFromEngine(uint32_t counter) {
    return Plix::Packed(MessageEngineToGame(Ping{counter, 0, false}));
}

template <class T>
RobotMessageOut Out(const T& member) {
    RobotMessageOut out;
    out.message.Initialize(member);
    return out;
}

/// Loopback never runs out of room, so the test says when the socket does.
class CloggableChannel : public RobotUdpChannel {
public:
    bool isClogged = false;

private:
    // Returning false tells the base class that the datagram has not gone out. The tests below
    // rely on it being kept and sent later in its place.
    bool TrySendToPeer(std::span<const uint8_t> datagram) override {
        return !isClogged && RobotUdpChannel::TrySendToPeer(datagram);
    }
};

class UdpChannelTest : public PhoneTest {
protected:
    // Port 0 lets the system pick a free port, so tests do not collide. Both sides read the port
    // back before they use it.
    UdpChannelTest() {
        peer.bind(QHostAddress::LocalHost, 0);
        channel.ConnectedToClient += {&owner, [this] { events << "connected"; }};
        channel.DisconnectedFromClient += {&owner, [this](DisconnectionReason reason) { events << EnumName(reason); }};
        // Records the counter of a Ping, so the tests tell messages apart by their number. Other
        // members must not reach this handler.
        channel.MessageReceived +=
            {&owner, [this](const RobotMessageIn& in) { events << QString::number(in.message.Ping().counter()); }};
    }

    void SendFrom(QUdpSocket& socket, const Bytes& bytes) {
        socket.writeDatagram(QByteArrayView(bytes).toByteArray(), QHostAddress::LocalHost, channel.LocalPort());
    }

    // Update runs inside the wait, so datagrams are handled as they arrive. If the time runs out,
    // the failure names the event that did not come.
    void PumpUntilEvent(const QString& event) {
        EXPECT_TRUE(WaitForOutside([&] {
            channel.Update();
            return events.contains(event);
        })) << event.toStdString();
    }

    // Connects without a known engine address, so the first sender becomes the peer. Its Ping only
    // makes the connection and is not raised as a message. Clearing the list lets a test compare
    // it with exactly what follows, and the method can be called again after a disconnect.
    void ConnectPeer() {
        channel.Connect(9, 0);
        SendFrom(peer, PingFromEngine(0));
        PumpUntilEvent("connected");
        events.clear();
    }

    // Takes one datagram per call in order of arrival, so a series of calls also checks the
    // sending order.
    MessageGameToEngine NextAtPeer() {
        EXPECT_TRUE(WaitForOutside([&] { return peer.hasPendingDatagrams(); }));
        const QByteArray data = peer.receiveDatagram().data();
        return Plix::Unpacked<MessageGameToEngine>(Bytes(data.begin(), data.end()));
    }

    QUdpSocket peer;
    CloggableChannel channel;
    QStringList events;
};

TEST_F(UdpChannelTest, RefusesBadCallsAndATakenPort) {
    // Bad arguments throw before the channel becomes active: 256 is one more than a byte can hold,
    // and a host must be given as a numeric address, not a name.
    EXPECT_THROW(channel.Connect(256, 0), std::invalid_argument);
    EXPECT_THROW(channel.Connect(1, 0, "engine.local", 5103), std::invalid_argument);
    log.ExpectError("RobotUdpChannel");
    // The peer already holds this port. That is a failure at run time and not a wrong call, so it
    // is logged instead of thrown, and the channel can be connected again afterwards.
    channel.Connect(1, peer.localPort());
    EXPECT_FALSE(channel.IsActive());

    channel.Connect(1, 0);
    // An active channel refuses a second Connect, and Send needs a peer that has answered. An
    // empty message is refused as a bad argument, and none of these calls raises an event.
    EXPECT_THROW(channel.Connect(1, 0), std::logic_error);
    EXPECT_THROW(channel.Send(Out(Ping{})), std::logic_error);
    EXPECT_THROW(channel.Send({}), std::invalid_argument);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(UdpChannelTest, AdvertisesFourTimesASecondUntilTheAdvertisedHostAnswers) {
    channel.Connect(9, 0, "127.0.0.1", peer.localPort());
    for (int frame = 0; frame < 36; ++frame, Step())
        channel.Update();
    // Connect was given port 0, so the real port is known only now. The advertisement has to carry
    // this one for the engine to answer.
    const uint16_t port = channel.LocalPort();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(NextAtPeer().AdvertisementRegistrationMsg(),
                  (AdvertisementRegistrationMsg{port, port, 9, true, true, "172.31.1.2"}));
    // At four a second these 36 frames must give exactly three advertisements; this rules out a
    // fourth.
    EXPECT_FALSE(peer.hasPendingDatagrams());

    QUdpSocket otherHost;
    QUdpSocket otherPort;
    // One socket has another loopback address, the other has the advertised address but a port
    // that was not advertised. Only the address decides who may become the peer.
    ASSERT_TRUE(otherHost.bind(QHostAddress("127.0.0.2"), 0) && otherPort.bind(QHostAddress::LocalHost, 0));
    // Ping 1 comes from the wrong host and is dropped, 2 connects, and from then on only that very
    // socket counts: 3 and 4 are dropped, even though 4 comes from the advertised port. Waiting
    // for 5, the last one sent, gives the others their chance to show up wrongly.
    SendFrom(otherHost, PingFromEngine(1));
    SendFrom(otherPort, PingFromEngine(2)); // It becomes the peer, and its content is not raised.
    SendFrom(otherHost, PingFromEngine(3));
    SendFrom(peer, PingFromEngine(4));
    SendFrom(otherPort, PingFromEngine(5));
    PumpUntilEvent("5");
    EXPECT_THAT(events, ElementsAre("connected", "5"));
}

TEST_F(UdpChannelTest, SendsInOrderAndSaysGoodbye) {
    ConnectPeer();
    for (uint32_t counter = 0; counter < 10; ++counter) {
        // Pings 3, 4 and 5 find the socket full and have to wait. Ping 6 is sent when there is
        // room again and must not overtake them.
        channel.isClogged = counter >= 3 && counter < 6;
        channel.Send(Out(Ping{counter, 0, false}));
    }
    // The goodbye goes out behind everything queued and carries the number given to Connect. A
    // disconnect that the game asks for raises no event, as the empty list shows.
    channel.Disconnect();
    channel.Update();

    for (uint32_t counter = 0; counter < 10; ++counter)
        EXPECT_EQ(NextAtPeer().Ping().counter(), counter);
    EXPECT_EQ(NextAtPeer().DisconnectFromUiDevice(), (DisconnectFromUiDevice{UiConnectionType::UI, 9}));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(channel.IsActive() || channel.HasPendingOperations());
}

TEST_F(UdpChannelTest, AHandlerMayFailOrDisconnect) {
    log.ExpectError("handler failed");
    ConnectPeer();
    // Added after the fixture's handler, which has therefore noted the number already when this
    // one throws or disconnects. The exception on 1 is logged and the channel goes on; after the
    // disconnect on 2, Ping 3 is not raised although it was sent.
    channel.MessageReceived += {&owner, [&](const RobotMessageIn& in) {
                                    if (in.message.Ping().counter() == 1)
                                        throw std::runtime_error("handler failed");
                                    channel.Disconnect();
                                }};
    for (const uint32_t counter : {1, 2, 3})
        SendFrom(peer, PingFromEngine(counter));
    PumpUntilEvent("2");
    EXPECT_THAT(events, ElementsAre("1", "2"));
}

TEST_F(UdpChannelTest, ADatagramThatIsNotExactlyOneMessageDisconnects) {
    log.ExpectError("Could not parse message");
    Bytes tooLong = PingFromEngine(1);
    tooLong.push_back(0);
    // In turn: one byte too many, one byte too few, since taking two from the lengthened copy
    // leaves a Ping without its last byte, and nothing at all. Each round connects anew, so it
    // also shows that the channel recovers from the failure.
    for (const Bytes& datagram : {tooLong, Bytes(tooLong.begin(), tooLong.end() - 2), Bytes{}}) {
        ConnectPeer();
        SendFrom(peer, datagram);
        PumpUntilEvent("ReceivedInvalidData");
        EXPECT_THAT(events, ElementsAre("ReceivedInvalidData"));
    }
}

TEST_F(UdpChannelTest, AMessageThatCannotBePackedDisconnectsAndIsNotSent) {
    log.ExpectError("RobotUdpChannel");
    ConnectPeer();
    ImageChunk tooLong;
    // More than a 16-bit length (65,535) or a single UDP datagram can hold.
    tooLong.data().resize(70'000);
    channel.Send(Out(tooLong));

    EXPECT_THAT(events, ElementsAre("AttemptedToSendInvalidData"));
    // The goodbye is the only datagram the peer gets; nothing of the oversized message arrives
    // before or after it.
    EXPECT_EQ(NextAtPeer().GetTag(), MessageGameToEngine::Tag::DisconnectFromUiDevice);
    EXPECT_FALSE(peer.hasPendingDatagrams());
}

TEST_F(UdpChannelTest, TooMuchInEitherDirectionDisconnects) {
    log.ExpectError("Too many messages queued to send. (640 messages allowed.)");
    ConnectPeer();
    channel.isClogged = true;
    // With the socket full, 641 messages are still accepted: the 640 that may queue and one beyond
    // them. The next one breaks the limit, and its event is raised within Send, without an Update.
    for (int i = 0; i < 1 + 640; ++i)
        channel.Send(Out(Ping{}));
    EXPECT_THAT(events, IsEmpty());
    channel.Send(Out(Ping{}));
    EXPECT_THAT(events, ElementsAre("ConnectionThrottled"));

    log.ExpectError("UdpChannel.TooManyBytesTooQuickly");
    // The channel is still clogged, which does not hinder connecting, as that only takes an
    // incoming datagram. The helper also empties the list, so the second ConnectionThrottled is a
    // new one.
    ConnectPeer();
    ImageChunk chunk;
    chunk.data().resize(1200);
    const Bytes datagram = Plix::Packed(MessageEngineToGame(chunk));
    // Floods the channel with up to 40 datagrams of over 1,200 bytes per try and does not call
    // Update, so nothing is taken off meanwhile. The channel gives up by itself, but the event
    // waits for the Update below.
    EXPECT_TRUE(WaitForOutside([&] {
        for (int i = 0; i < 40 && channel.HasPendingOperations(); ++i)
            SendFrom(peer, datagram);
        return !channel.HasPendingOperations();
    }));
    channel.Update();
    EXPECT_THAT(events, ElementsAre("ConnectionThrottled"));
}

TEST(LocalNetworkTest, OrdersInterfacesBestFirst) {
    using enum OperationalStatus;
    using Type = QNetworkInterface;
    // Status counts before type: a loopback that is up still beats Wi-Fi that is down. Each
    // neighbouring pair is compared both ways round, so the signs must agree.
    const InterfaceFacts order[] = {{Unknown, Type::Wifi}, {Up, Type::Ethernet}, {Up, Type::Wifi},
                                    {Up, Type::Unknown},   {Up, Type::Loopback}, {Down, Type::Wifi},
                                    {Dormant, Type::Wifi}};
    for (size_t i = 1; i < std::size(order); ++i) {
        EXPECT_LT(CompareInterfaces(order[i - 1], order[i]), 0) << i;
        EXPECT_GT(CompareInterfaces(order[i], order[i - 1]), 0) << i;
    }
}

/// Echoes until the client goes or says "fail".
class EchoHandler : public ConnectionHandler {
    void HandleConnectionImpl() override {
        // Bytes that have already arrived are checked first, because waiting would only notice new
        // ones. The wait has no time limit and ends when the client goes, so a conversation cannot
        // run on the thread that accepts clients.
        while (Client()->bytesAvailable() > 0 || Client()->waitForReadyRead(-1)) {
            const QByteArray text = Client()->readAll();
            if (text == "fail")
                throw std::runtime_error("asked to");
            Client()->write(text);
        }
    }
};

class TCPServerTest : public PlatformTest {
protected:
    TCPServerTest() { server.StartListening(); }

    // Succeeds as soon as the system has completed the connection, even before the server accepts
    // it.
    bool Connects(QTcpSocket& client, const char* address = "127.0.0.1") {
        client.connectToHost(QHostAddress(address), server.ListenPort());
        return client.waitForConnected(Patience::kMilliseconds);
    }

    // Accepting shows only in the log, so this depends on the exact wording of that entry.
    int AcceptedCount() {
        return int(std::ranges::count(log.Entries(), QString("new connection accepted"), &LumEntry::value));
    }

    bool IsHungUp(QTcpSocket& client) {
        return WaitForOutside([&] { return client.state() == QAbstractSocket::UnconnectedState; });
    }

    TCPServer server{[] { return std::make_unique<EchoHandler>(); }, 0};
};

TEST_F(TCPServerTest, AcceptsOneClientACallAndCloseEndsTheirConversations) {
    // With nobody waiting, the call returns at once and logs nothing.
    server.CheckForConnection();
    EXPECT_THAT(log.Entries(), IsEmpty());

    QTcpSocket clients[2];
    for (QTcpSocket& client : clients) {
        ASSERT_TRUE(Connects(client));
        client.write("hello");
    }
    // Both clients are already waiting, and each call takes just one of them.
    for (const int count : {1, 2}) {
        server.CheckForConnection();
        EXPECT_EQ(AcceptedCount(), count);
    }
    for (QTcpSocket& client : clients) {
        EXPECT_TRUE(WaitForOutside([&] { return client.bytesAvailable() == 5; }));
        EXPECT_EQ(client.readAll(), "hello");
    }

    // Both handlers are waiting for more data without a limit, so closing the server has to end
    // those waits too.
    server.Close();
    EXPECT_TRUE(IsHungUp(clients[0]) && IsHungUp(clients[1]));
    EXPECT_FALSE(server.IsActive());
}

TEST_F(TCPServerTest, AFailingHandlerStillClosesItsClient) {
    QTcpSocket client;
    ASSERT_TRUE(Connects(client));
    server.CheckForConnection();
    client.write("fail");
    EXPECT_TRUE(IsHungUp(client));
}

TEST_F(TCPServerTest, ListensOnOneAddressOnlyAndReportsATakenPort) {
    QTcpSocket client;
    EXPECT_FALSE(Connects(client, "127.0.0.2"));

    // The empty factory does no harm, since a server that could not listen accepts nobody. The
    // taken port is logged, and checking for connections afterwards neither throws nor makes it
    // active.
    TCPServer second({}, server.ListenPort());
    second.StartListening();
    second.CheckForConnection();
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(log.Mentions("SocketException: "));
}

} // namespace
} // namespace Quor::Tumbo::Testing
