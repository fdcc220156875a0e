#pragma once

// `EngineControl`'s records and injections as messages rather than bytes. Its users link tumbo_messages.

#include "messages/streams/MessageEngineToGame.h"
#include "messages/streams/MessageGameToEngine.h"
#include "standin/control/EngineControl.h"

namespace Quor::Tumbo::Standin {

/// The messages of one class that the engine has received, oldest first.
template <Plix::MemberOf<ExternalInterface::MessageGameToEngine> Message>
std::vector<Message> Received(const EngineControl& control) {
    using ExternalInterface::MessageGameToEngine;
    const std::string name = Plix::EnumName(Plix::TagOf<MessageGameToEngine, Message>);
    std::vector<Message> messages;
    for (const ReceivedMessage& received : control.Received()) {
        if (received.name == name)
            messages.push_back(*Plix::Unpacked<MessageGameToEngine>(received.bytes).GetIf<Message>());
    }
    return messages;
}

/// Has the engine send `message` with the app's next pull.
template <Plix::MemberOf<ExternalInterface::MessageEngineToGame> Message>
void Inject(EngineControl& control, const Message& message) {
    control.Inject(Plix::Packed(ExternalInterface::MessageEngineToGame(message)));
}

} // namespace Quor::Tumbo::Standin
