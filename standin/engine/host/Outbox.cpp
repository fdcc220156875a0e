/*
 * Hands out waiting messages in order and stops at the first that does not fit: of 4, 8 and 2
 * bytes, a 10-byte buffer takes only the 4.
 */
#include "standin/engine/host/Outbox.h"

#include <algorithm>

namespace Quor::Tumbo::Standin {

size_t Outbox::Drain(std::span<uint8_t> buffer) {
    size_t size = 0;
    while (!_messages.empty() && _messages.front().size() <= buffer.size() - size) {
        std::ranges::copy(_messages.front(), buffer.begin() + size);
        size += _messages.front().size();
        _messages.pop_front();
    }
    return size;
}

} // namespace Quor::Tumbo::Standin
