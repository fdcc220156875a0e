#pragma once

#include "engine/channels/DirectChannel.h"
#include "engine/channels/MessageWrappers.h"
#include "engine/channels/OutgoingMessage.h"

namespace Quor::Tumbo {

/// The channel to the engine library in this process. Messages are packed as they are sent, and once a frame one call
/// fetches all that the engine has to say and another hands over all that was packed.
class RobotDirectChannel final : public DirectChannel<RobotMessageIn, RobotMessageOut> {
public:
    static constexpr size_t kBufferSize = 1024 * 1024;

    RobotDirectChannel();

    void Send(const RobotMessageOut& message) override { Queue(message.message); }
    /// A message that cannot be packed throws and leaves nothing behind. A full buffer is handed over early.
    void Queue(const OutgoingMessage& message);

    /// Receives before it sends, so that the handlers' answers leave in the same frame.
    void Update() override;
    void FlushQueuedMessages() override { SendMessages(); }

private:
    void ReceiveMessages();
    void SendMessages();
    void PackWhole(const OutgoingMessage& message);

    std::vector<uint8_t> _sendBytes;
    Plix::Writer _sendWriter;
};

} // namespace Quor::Tumbo
