/*
 * Moves values between typed variables and the caller's buffer. Writes and reads go through Take,
 * which has Peek check the space before it moves the index. SetByteBuffer starts again at zero.
 */
#include "engine/net/ByteSerializer.h"

#include <algorithm>
#include <stdexcept>

namespace Quor::Tumbo {

// Reorder swaps for BigEndian only, which is right only while the machine itself is little-endian.
static_assert(std::endian::native == std::endian::little);

ByteSerializer::ByteSerializer(ByteSwappingArchitecture architecture)
    : _needSwap(architecture == ByteSwappingArchitecture::BigEndian) {}

void ByteSerializer::SetByteBuffer(std::span<uint8_t> buffer) {
    _buffer = buffer;
    _index = 0;
}

void ByteSerializer::Serialize(std::span<const uint8_t> bytes) {
    std::ranges::copy(bytes, Take(bytes.size()).begin());
}

void ByteSerializer::Serialize(std::u16string_view characters) {
    std::ranges::transform(characters, Take(characters.size()).begin(),
                           [](char16_t character) { return static_cast<uint8_t>(character); });
}

void ByteSerializer::Deserialize(std::span<uint8_t> bytes) {
    std::ranges::copy(Take(bytes.size()), bytes.begin());
}

// Each byte widens to one character, so a code above 255 does not survive a round trip: 0x0141
// comes back as 0x41.
void ByteSerializer::Deserialize(std::span<char16_t> characters) {
    std::ranges::copy(Take(characters.size()), characters.begin());
}

void ByteSerializer::Swap(size_t offsetA, size_t offsetB) {
    const std::span<uint8_t> bytes = Peek(std::max(offsetA, offsetB) + 1);
    std::swap(bytes[offsetA], bytes[offsetB]);
}

std::span<uint8_t> ByteSerializer::Peek(size_t count) const {
    // The index never passes the buffer's size, so this subtraction cannot wrap, as a sum of index
    // and count could.
    if (count > _buffer.size() - _index)
        throw std::out_of_range("The value does not fit in the rest of the buffer.");
    return _buffer.subspan(_index, count);
}

std::span<uint8_t> ByteSerializer::Take(size_t count) {
    const std::span<uint8_t> bytes = Peek(count);
    _index += count;
    return bytes;
}

void ByteSerializer::Reorder(std::span<uint8_t> bytes) const {
    if (_needSwap)
        std::ranges::reverse(bytes);
}

} // namespace Quor::Tumbo
