#pragma once

#include "messages/streams/MessageGameToEngine.h"

namespace Quor::Tumbo {

template <class T>
concept GameToEngineMessage = Plix::MemberOf<T, ExternalInterface::MessageGameToEngine>;

/// Refers to a game-to-engine message of any class on its way into a buffer, so that sending copies nothing.
class OutgoingMessage {
public:
    using Union = ExternalInterface::MessageGameToEngine;

    template <GameToEngineMessage T>
    OutgoingMessage(const T& member)
        : _tag(Plix::TagOf<Union, T>), _message(&member), _pack([](const void* message, Plix::Writer& writer) {
              Plix::PackAs<Union>(writer, *static_cast<const T*>(message));
          }) {}

    OutgoingMessage(const Union& whole)
        : _tag(whole.GetTag()), _message(&whole),
          _pack([](const void* message, Plix::Writer& writer) { static_cast<const Union*>(message)->Pack(writer); }) {}

    Union::Tag GetTag() const { return _tag; }
    void Pack(Plix::Writer& writer) const { _pack(_message, writer); }

private:
    Union::Tag _tag;
    const void* _message;
    void (*_pack)(const void* message, Plix::Writer& writer);
};

} // namespace Quor::Tumbo
