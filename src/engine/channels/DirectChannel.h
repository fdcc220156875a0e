#pragma once

#include "engine/channels/ChannelBase.h"
#include "messages/runtime/Wire.h"

namespace Quor::Tumbo {

/// What the channels to the in-process engine have in common: they are connected by being told so, and read unions
/// back to back out of one pull.
template <class TIn, class TOut>
class DirectChannel : public ChannelBase<TIn, TOut> {
public:
    bool HasPendingOperations() const override { return false; }

    void Connect(int deviceID, int localPort, const QString&, int) override { Connect(deviceID, localPort); }

    void Connect(int, int) override {
        if (!std::exchange(this->_isConnected, true))
            this->ConnectedToClient({});
    }

    void Disconnect() override {
        if (std::exchange(this->_isConnected, false))
            this->DisconnectedFromClient(DisconnectionReason::ConnectionLost);
    }

protected:
    using PullFunction = uint32_t (*)(uint8_t* buffer, size_t capacity);

    explicit DirectChannel(size_t receiveCapacity) : _receiveBytes(receiveCapacity) {}

    std::span<const uint8_t> Pull(PullFunction pull) {
        const size_t count = pull(_receiveBytes.data(), _receiveBytes.size());
        return {_receiveBytes.data(), std::min(count, _receiveBytes.size())};
    }

    /// The stream has no framing, so nothing can be read behind an unknown tag or a broken message.
    template <class Handle>
    void ForEachMessage(std::span<const uint8_t> bytes, const QString& logSource, const Handle& handle) {
        for (Plix::Reader reader(bytes); !reader.AtEnd();) {
            if (!TryUnpack(reader)) {
                Lum::Error(logSource, "error reading incoming buffer");
                return;
            }
            handle(_messageIn);
        }
    }

private:
    bool TryUnpack(Plix::Reader& reader) {
        try {
            _messageIn.Unpack(reader);
        } catch (const std::exception&) {
            return false;
        }
        return _messageIn.IsValid();
    }

    std::vector<uint8_t> _receiveBytes;
    TIn _messageIn;
};

} // namespace Quor::Tumbo
