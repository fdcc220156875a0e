/*
 * Implements the cursors' non-template parts, including the throws behind their bounds checks.
 */
#include "messages/runtime/Wire.h"

namespace Quor::Plix {

EndOfInput::EndOfInput() : std::runtime_error("The input ends before the message does.") {}

BufferFull::BufferFull() : std::runtime_error("The message does not fit into the buffer.") {}

void Reader::ThrowEndOfInput() {
    throw EndOfInput();
}

void Writer::WriteBytes(const void* bytes, std::size_t count) {
    // An empty source may be null, which `memcpy` need not accept.
    if (count > 0)
        std::memcpy(Take(count), bytes, count);
}

void Writer::Rewind(std::size_t position) {
    // After 10 bytes, `Rewind(4)` keeps 4 and `Rewind(12)` changes nothing.
    if (position < Position())
        _next = _begin + position;
}

void Writer::ThrowBufferFull() {
    throw BufferFull();
}

} // namespace Quor::Plix
