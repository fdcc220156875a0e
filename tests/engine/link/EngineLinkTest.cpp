/*
 * Follows messages in both directions between EngineLink and the engine and checks their order,
 * their timing and what a failure costs. Outgoing messages are queued and leave with the next
 * frame or a flush. Incoming ones wait until a frame hands them to the callbacks, which note them
 * in `heard`. Inject() only queues a message while Deliver() also runs the frame, so tests that
 * need several messages in one frame inject first. The visualization channel is tested at the end
 * without a link.
 */
#include "engine/channels/RobotDirectChannel.h"
#include "engine/channels/VizDirectChannel.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/commands/DebugConsoleCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/reports/AnimationReports.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/shared/SensorData.h"
#include "messages/viz/VizRobot.h"
#include "support/engine/EngineTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Bytes = std::vector<uint8_t>;

class EngineLinkTest : public EngineTest {
protected:
    /// A started link that has said and heard nothing yet.
    EngineLink& Quiet() {
        // Starting the link already sends the handshake and writes to the log. Both records are
        // emptied so that a test can compare its own messages exactly.
        EngineLink& link = *StartLink();
        ClearSent();
        log.Clear();
        return link;
    }

    // Needs a living link, since it asks for the current instance. It may also be called from
    // inside a running callback.
    void ListenToAnimations(const std::string& mark = "") {
        EngineLink::Instance().AddCallback<AnimationAvailable>(
            {&owner, [this, mark](const AnimationAvailable& message) { heard.push_back(mark + message.animName()); }});
    }

    std::vector<std::string> heard;
};

TEST_F(EngineLinkTest, AnswersTheHandshakeAndAgreesOnTheDigests) {
    StartLink();
    // A superset, because the start may send other messages as well.
    EXPECT_THAT(SentNames(), ::testing::IsSupersetOf({"ConnectToUiDevice", "StartEngine"}));
    EXPECT_TRUE(phone().Requests().runInBackground);

    // The reply carries only the low byte of the number: 0x1234 comes back as 0x34.
    Deliver(UiDeviceAvailable{UiConnectionType{2}, 0x1234});
    EXPECT_EQ(LastSent<ConnectToUiDevice>(), (ConnectToUiDevice{UiConnectionType::UI, 0x34}));
}

TEST_F(EngineLinkTest, ADigestMismatchIsOnlyLogged) {
    log.ExpectError("RobotEngineManager.PlixMismatchEngineToGame");
    log.ExpectError("RobotEngineManager.PlixMismatchGameToEngine");
    // Spoils the digest exchange. The link must log both directions and still count as connected.
    engine.Fail("ConnectToUiDevice");

    EXPECT_TRUE(StartLink()->IsConnectedToEngine());
    // Each hash is printed as 16 bytes of two hex digits: 15 with a dash behind them and a last
    // one without.
    EXPECT_THAT(log.Named("RobotEngineManager.PlixMismatchGameToEngine").at(0).value.toStdString(),
                ::testing::MatchesRegex(R"(Engine's hash \((00-){15}00\) != UI's \(([0-9A-F]{2}-){15}[0-9A-F]{2}\))"));
}

TEST_F(EngineLinkTest, AnswersAPingInItsOwnFrameAndBeforeAnyHandler) {
    EngineLink& link = Quiet();
    // Sends something itself, so the order in which the engine receives the two messages shows
    // that the ping is answered before the callback runs.
    link.AddCallback<Ping>({&owner, [&] { link.SendDenyGameStart(); }});

    Deliver(Ping{7, 16.5, false});
    EXPECT_THAT(engine.ReceivedNames(), ElementsAre("Ping", "DenyGameStart"));
    EXPECT_EQ(LastSent<Ping>(), (Ping{7, 16.5, true}));

    // The last field marks a ping as a response. A response must not be answered in turn, or the
    // two sides would echo each other without end.
    Deliver(Ping{8, 0, true});
    EXPECT_EQ(Sent<Ping>().size(), 1u);
    EXPECT_EQ(log.Count("ReceivedResponsePing"), 1);
}

TEST_F(EngineLinkTest, MessagesLeaveInOrderWithTheNextUpdateOrAFlush) {
    EngineLink& link = Quiet();
    // Three ways to send share one queue: a helper method, the shared message sent by
    // SendMessage(), and Send(). They must arrive in the order of the calls.
    link.SetDebugConsoleVar("Name", "Value");
    link.Message().SetCancelIdleTimeout({});
    link.SendMessage();
    link.Send(Ping{1, 0, true});
    EXPECT_THAT(engine.ReceivedNames(), IsEmpty());

    Step();
    EXPECT_THAT(engine.ReceivedNames(), ElementsAre("SetDebugConsoleVarMessage", "CancelIdleTimeout", "Ping"));
    EXPECT_EQ(LastSent<SetDebugConsoleVarMessage>().tryValue(), "Value");

    const auto logged = log.Named("RobotDirectChannel.QueueMessage");
    ASSERT_EQ(logged.size(), 2u) << "a ping is not logged";
    EXPECT_EQ(logged[1].value, "Tag=CancelIdleTimeout");

    link.SendGameBeingPaused(true);
    // Sends at once, without waiting for a frame.
    link.FlushChannelMessages();
    EXPECT_EQ(engine.ReceivedNames().back(), "SetGameBeingPaused");
}

TEST_F(EngineLinkTest, ConnectsOnceAndDropsWhatIsSentWithoutAConnection) {
    EngineLink& link = *CreateLink();
    link.ConnectedToClient += {&owner, [&] { heard.push_back("connected"); }};
    link.DisconnectedFromClient += {&owner, [&] { heard.push_back("disconnected"); }};
    link.TumboEngineInitialization();

    // There is no connection yet, so this must not raise the disconnected event; `heard` is
    // checked for that below.
    link.Disconnect();
    // Dropped with a log entry, not kept for later: the engine has still not received it after the
    // connection is made.
    link.ResetFirmware();
    EXPECT_EQ(log.Count("RobotEngineManager.MessageNotSent"), 1);
    link.Connect(EngineLink::kEngineIP);
    // Connecting again while connected has no effect, and "connected" is noted once.
    link.Connect(EngineLink::kEngineIP);
    Step();
    EXPECT_THAT(Sent<ResetFirmware>(), IsEmpty());

    link.Disconnect();
    ListenToAnimations();
    // Arrives while the link is disconnected. It is not dispatched now, but it is not lost either
    // and is heard after the next connection.
    Deliver(AnimationAvailable{"kept"});
    EXPECT_THAT(heard, ElementsAre("connected", "disconnected"));
    EXPECT_EQ(link.GetLastDisconnectionReason(), DisconnectionReason::ConnectionLost);
    // Reading the reason also resets it, so a caller that needs it twice must keep it.
    EXPECT_EQ(link.GetLastDisconnectionReason(), DisconnectionReason::None);

    link.Connect(EngineLink::kEngineIP);
    Step();
    EXPECT_EQ(heard.back(), "kept");
}

TEST_F(EngineLinkTest, AMessageThatCannotBePackedLeavesNothingBehind) {
    EngineLink& link = Quiet();
    ImageChunk tooLong;
    tooLong.data().resize(70'000);

    link.SendDenyGameStart();
    // Packing fails between two good messages. The queue must hold no part of the failed one, or
    // the engine could not read what follows.
    EXPECT_THROW(link.Send(tooLong), std::invalid_argument);
    EXPECT_THROW(link.SendMessage(), std::invalid_argument) << "the shared union is empty";
    link.CancelIdleTimeout();
    // No frame has run, yet SentNames() includes what was just queued. engine.ReceivedNames(), by
    // contrast, shows only what has left.
    EXPECT_THAT(SentNames(), ElementsAre("DenyGameStart", "CancelIdleTimeout"));
}

TEST_F(EngineLinkTest, MoreThanTheSendBufferHoldsArrivesWhole) {
    EngineLink& link = Quiet();
    ImageChunk chunk;
    chunk.data().resize(1200);
    // Each chunk carries 1200 bytes but is counted as 1000, so together they exceed the buffer by
    // about a fifth. A buffer of 100,000 bytes would get 100 chunks with 120,000 bytes of data.
    const uint32_t count = RobotDirectChannel::kBufferSize / 1000;
    for (uint32_t id = 0; id < count; ++id) {
        chunk.SetImageId(id);
        link.Send(chunk);
    }

    const std::vector<ImageChunk> sent = Sent<ImageChunk>();
    EXPECT_EQ(sent.size(), count);
    // Emptying the full buffer midway must not change the order.
    EXPECT_TRUE(std::ranges::is_sorted(sent, {}, &ImageChunk::imageId));
}

TEST_F(EngineLinkTest, AnUnreadableMessageCostsTheRestOfItsPullOnly) {
    log.ExpectError("error reading incoming buffer");
    Quiet();
    ListenToAnimations();
    const Bytes whole = Plix::Packed(MessageEngineToGame(AnimationAvailable{"lost"}));
    // Puts a good message right behind the bad bytes. It is never heard, because after an
    // unreadable message the reader cannot know where the next one starts.
    const auto before = [&](Bytes bad) {
        bad.insert(bad.end(), whole.begin(), whole.end());
        return bad;
    };

    // The third case is a whole message that lacks its last byte.
    for (const Bytes& bad :
         {before({0xFF, 0xFF}), before({155, 0}), Bytes(whole.begin(), whole.end() - 1), Bytes{93}}) {
        heard.clear();
        log.Clear();
        // Comes before the bad bytes in the same pull and is still delivered.
        Inject(AnimationAvailable{"first"});
        engine.Inject(bad);
        Step();
        Deliver(AnimationAvailable{"next frame"});
        EXPECT_THAT(heard, ElementsAre("first", "next frame"));
        EXPECT_EQ(std::ranges::count(log.Entries(), LumLevel::Error, &LumEntry::level), 1);
    }
}

TEST_F(EngineLinkTest, HandlersRunInOrderOverASnapshotAndGoWithTheirOwner) {
    EngineLink& link = Quiet();
    auto screen = std::make_unique<QObject>();
    const Callback<void(const AnimationAvailable&)> twice{&owner, [&] { heard.push_back("twice"); }};
    // This callback changes the list while it is being run: it takes out one of the two "twice"
    // entries, adds a new listener and destroys its own owner. The dispatch of "a" works on a
    // snapshot, so both "twice" entries still run and "late" does not. For "b" the screen is gone,
    // one "twice" is left and "late" has joined.
    link.AddCallback<AnimationAvailable>({screen.get(), [&] {
                                              heard.push_back("screen");
                                              link.RemoveCallback<AnimationAvailable>(twice);
                                              ListenToAnimations("late ");
                                              screen.reset();
                                          }});
    link.AddCallback<AnimationAvailable>(twice);
    link.AddCallback<AnimationAvailable>(twice);

    for (const char* name : {"a", "b"})
        Inject(AnimationAvailable{name});
    Step();
    EXPECT_THAT(heard, ElementsAre("screen", "twice", "twice", "twice", "late b"));

    // Takes out all callbacks of that owner, whatever their message type or number, so `heard`
    // stays at five.
    link.RemoveCallbacks(&owner);
    Deliver(AnimationAvailable{"a"});
    EXPECT_EQ(heard.size(), 5u);
    // The link keeps its own list of names apart from the callbacks. The second "a" is not added
    // again.
    EXPECT_EQ(link.GetRobotAnimationNames().mid(link.GetRobotAnimationNames().size() - 2), (QStringList{"a", "b"}));
}

TEST_F(EngineLinkTest, AFailingHandlerEndsTheDispatchOfOneMessage) {
    log.ExpectError("handler failed");
    EngineLink& link = Quiet();
    // Registered first, so that its exception keeps the listener behind it from seeing "bad". The
    // next message in the same frame starts afresh and reaches both.
    link.AddCallback<AnimationAvailable>({&owner, [](const AnimationAvailable& message) {
                                              if (message.animName() == "bad")
                                                  throw std::runtime_error("handler failed");
                                          }});
    ListenToAnimations();

    Inject(AnimationAvailable{"bad"});
    Deliver(AnimationAvailable{"good"});
    EXPECT_THAT(heard, ElementsAre("good"));
}

TEST_F(EngineLinkTest, AHandlerMayDestroyTheLink) {
    EngineLink* link = &Quiet();
    ListenToAnimations();
    // What is sent just before the end must still leave, while the second message of the frame
    // finds no link and is dropped.
    link->AddCallback<AnimationAvailable>({&owner, [&] {
                                               link->SendDenyGameStart();
                                               Destroy(link);
                                           }});
    Inject(AnimationAvailable{"last"});
    Deliver(AnimationAvailable{"too late"});

    EXPECT_THAT(heard, ElementsAre("last"));
    EXPECT_THAT(SentNames(), ElementsAre("DenyGameStart"));
    EXPECT_EQ(EngineLink::Find(), nullptr);
}

TEST_F(EngineLinkTest, ALinkOfTheBootSceneStaysConnectedInTheNextScene) {
    Scene::Load(TemplateFrom(R"(import Tumbo.Engine; Item { EngineLink { configuration: "{}" } })"));
    // Starts the link that the first scene's template declared. The second scene has none, so the
    // answer to the ping below must come from that same link.
    Quiet();
    Scene::Load(TemplateFrom("Item {}"));
    Step();
    Deliver(Ping{1, 0, false});
    EXPECT_THAT(SentNames(), ElementsAre("Ping"));
}

TEST_F(EngineLinkTest, ConnectsTheRobotAgainAfterARestart) {
    // The run is restarted after each pass, so the second one shows that nothing left from the
    // first stands in the way of a new connection.
    for (int run = 0; run < 2; ++run, RestartRun()) {
        StartLink();
        ConnectRobot();
        EXPECT_NE(Lum::GetGlobal("$phys"), "");
    }
}

TEST_F(EngineLinkTest, ASecondLinkDestroysItselfAndTheFirstGoesOn) {
    EngineLink& first = Quiet();
    // The pointer turns null once the object is deleted, which happens by the end of the next
    // frame. The ping is answered once, so the second link never joined in.
    const QPointer second = Scene::Create<EngineLink>();
    Deliver(Ping{1, 0, false});

    EXPECT_FALSE(second);
    EXPECT_EQ(EngineLink::Find(), &first);
    EXPECT_THAT(SentNames(), ElementsAre("Ping"));
}

TEST_F(EngineLinkTest, AMadeUpMessageReachesOnlyTheHandlersAfterItsDelay) {
    EngineLink& link = Quiet();
    ListenToAnimations();
    link.MockCallback(MessageEngineToGame(AnimationAvailable{"mock"}), 1);
    // The delay is one second: nothing after 0.9, and the message is there after 1.1.
    Wait(0.9);
    EXPECT_THAT(heard, IsEmpty());
    Wait(0.2);
    EXPECT_THAT(heard, ElementsAre("mock"));
    // A made-up message skips the link's own handling, so its name is not remembered.
    EXPECT_FALSE(link.GetRobotAnimationNames().contains("mock"));
}

TEST_F(EngineLinkTest, ChecksTheRobotsIdAndAddress) {
    EngineLink& link = Quiet();
    // The id has to fit into a byte, 0 to 255. The address may not be empty and has at most 15
    // characters; the last one here has 16.
    const std::pair<int, const char*> refused[] = {{-1, "1.1.1.1"}, {256, "1.1.1.1"}, {1, ""}, {1, "1234567890123456"}};
    for (const auto& [id, address] : refused)
        EXPECT_THROW(link.ConnectToRobot(id, address), std::invalid_argument) << id << ' ' << address;
    EXPECT_THAT(SentNames(), IsEmpty());

    link.SetRobotConnectionType(EngineLink::ConnectionType::Sim);
    // Both values lie right at their limits, 255 and 15 characters. The text must still end with a
    // zero, as the string comparison below needs.
    link.ConnectToRobot(255, "192.168.100.200");
    const auto sent = LastSent<ExternalInterface::ConnectToRobot>();
    EXPECT_STREQ(reinterpret_cast<const char*>(sent.ipAddress().data()), "192.168.100.200");
    EXPECT_EQ(sent.isSimulated(), 1);
}

TEST_F(EngineLinkTest, StartEngineKeepsThePreviousLocale) {
    EngineLink& link = Quiet();
    link.StartEngine("de-DE");
    link.StartEngine();
    EXPECT_THAT(Sent<StartEngine>(), ElementsAre(StartEngine{0, "de-DE"}, StartEngine{0, "de-DE"}));
}

TEST_F(EngineLinkTest, LogsEachDirectionOfARobotVersionMismatch) {
    Quiet();
    // Only the second flag is set, so only the direction from robot to engine is logged, with the
    // second and fourth hash: b and d.
    Deliver(EngineRobotPlixVersionMismatch{false, true, "a", "b", "c", "d"});
    EXPECT_EQ(log.Count("plix_version_mismatch_engine_to_robot"), 0);
    EXPECT_EQ(log.Named("plix_version_mismatch_robot_to_engine").at(0).value,
              "Robot to Engine PLIX version mismatch. Engine's RobotToEngine hash = b. Robot's RobotToEngine hash = d");
}

TEST_F(EngineLinkTest, TheVisualizationChannelReadsOrDumpsItsStream) {
    log.ExpectError("VizDirectChannel.ReceiveMessages");
    VizDirectChannel channel;
    channel.MessageReceived +=
        {&owner, [&](const MessageVizWrapper& in) { heard.push_back(in.GetTag().toStdString()); }};
    const Bytes message = Plix::Packed(VizInterface::MessageViz(VizInterface::EndRobotUpdate{}));
    // A good message, an unreadable byte and another good message.
    const auto inject = [&] {
        for (const Bytes& bytes : {message, Bytes{255}, message})
            engine.InjectViz(bytes);
    };

    inject();
    // Throws away what came before the connection, unread. From the second batch the first message
    // is heard; the bad byte then ends the pull and costs the one behind it.
    channel.DumpReceiveBuffer();
    channel.Connect(1, 5352);
    inject();
    channel.Update();
    EXPECT_THAT(heard, ElementsAre("EndRobotUpdate"));
    EXPECT_EQ(log.Count("VizDirectChannel.ReceiveMessages"), 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing
