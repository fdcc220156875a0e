#pragma once

#include "messages/streams/MessageViz.h"
#include "standin/control/TypedControl.h"

#include <QTemporaryDir>
#include <dlfcn.h>
#include <gmock/gmock.h>

namespace Quor::Tumbo::Testing {

using namespace ExternalInterface;

/// Plays the app's part with nothing of the app: it calls the library's entry points and keeps all that comes back.
class StandinEngineTest : public testing::Test {
protected:
    StandinEngineTest();
    ~StandinEngineTest() override;

    template <class Result, class... Arguments>
    Result Call(const char* entryPoint, Arguments... arguments) {
        return reinterpret_cast<Result (*)(Arguments...)>(dlsym(_library, entryPoint))(arguments...);
    }

    int Startup();
    /// Shuts down, lets `secondsAway` pass and connects in a new run.
    void ComeBack(double secondsAway = 0);
    /// Connects the robot and its cubes, as the app does.
    void Connect();

    void SendBytes(std::span<const uint8_t> bytes);
    /// Sends and pulls, with no time passing.
    template <class Message>
    void Send(const Message& message) {
        SendBytes(Plix::Packed(MessageGameToEngine(message)));
        Pull();
    }
    void Pull();
    /// Pulls the developer view's stream into `vizInbox`.
    void PullViz();
    /// Pulls at 30 frames a second.
    void Run(double seconds);

    /// Removes the messages of one class from `inbox`, and gives them.
    template <class Message>
    std::vector<Message> Take() {
        std::vector<Message> taken;
        std::erase_if(inbox, [&](const MessageEngineToGame& message) {
            const Message* member = message.GetIf<Message>();
            if (member)
                taken.push_back(*member);
            return member != nullptr;
        });
        return taken;
    }
    /// Takes them all and gives the last. Throws when there is none.
    template <class Message>
    Message Last() {
        const std::vector<Message> taken = Take<Message>();
        return taken.at(taken.size() - 1);
    }
    /// One field of each message that is taken.
    template <class Message, class Field>
    std::vector<Field> FieldOf(Field (Message::*field)() const) {
        std::vector<Field> values;
        for (const Message& message : Take<Message>())
            values.push_back((message.*field)());
        return values;
    }

    std::string PathOf(const char* file) const { return _folder.path().toStdString() + "/standin/" + file; }

    const std::unique_ptr<Standin::EngineControl> engine;
    std::vector<MessageEngineToGame> inbox;
    std::vector<VizInterface::MessageViz> vizInbox;
    double now = 0;

private:
    QTemporaryDir _folder;
    void* _library;
    std::vector<uint8_t> _buffer = std::vector<uint8_t>(1 << 20);
};

} // namespace Quor::Tumbo::Testing
