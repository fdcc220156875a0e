#pragma once

#include "engine/channels/DirectChannel.h"
#include "engine/channels/MessageWrappers.h"
#include "messages/streams/MessageViz.h"

namespace Quor::Tumbo {

/// The engine library's visualization stream. It only receives: whatever is sent is dropped.
class VizDirectChannel final : public DirectChannel<MessageVizWrapper, MessageVizWrapper> {
public:
    static constexpr size_t kBufferSize = 128 * 1024;

    VizDirectChannel() : DirectChannel(kBufferSize) {}

    void Send(const MessageVizWrapper&) override {}
    void FlushQueuedMessages() override {}
    void Update() override;

    /// Drains what the engine has pending, connected or not, and raises nothing.
    void DumpReceiveBuffer();
};

} // namespace Quor::Tumbo
