#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>

namespace Quor::Tumbo {

enum class ByteSwappingArchitecture { LittleEndian, BigEndian, Native };

template <class T>
concept SerializableNumber = std::same_as<T, uint8_t> || std::same_as<T, uint16_t> || std::same_as<T, uint32_t> ||
    std::same_as<T, int32_t> || std::same_as<T, uint64_t> || std::same_as<T, float> || std::same_as<T, double>;

/// Writes and reads numbers and arrays at a moving index in the caller's buffer, in a byte order chosen once. A value
/// that does not fit in the rest of the buffer throws std::out_of_range and leaves the index where it was.
class ByteSerializer {
public:
    explicit ByteSerializer(ByteSwappingArchitecture architecture);

    std::span<uint8_t> ByteBuffer() const { return _buffer; }
    void SetByteBuffer(std::span<uint8_t> buffer);
    void Clear() { SetByteBuffer({}); }
    size_t Index() const { return _index; }

    template <SerializableNumber T>
    void Serialize(T value) {
        auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
        Reorder(bytes);
        Serialize(bytes);
    }
    void Serialize(std::span<const uint8_t> bytes);
    /// One byte per character: the low eight bits of its code.
    void Serialize(std::u16string_view characters);

    template <SerializableNumber T>
    void Deserialize(T& value) {
        std::array<uint8_t, sizeof(T)> bytes;
        Deserialize(bytes);
        Reorder(bytes);
        value = std::bit_cast<T>(bytes);
    }
    void Deserialize(std::span<uint8_t> bytes);
    void Deserialize(std::span<char16_t> characters);

    template <SerializableNumber T>
    static constexpr size_t GetSerializationLength(T) {
        return sizeof(T);
    }
    static constexpr size_t GetSerializationLength(std::span<const uint8_t> bytes) { return bytes.size(); }
    static constexpr size_t GetSerializationLength(std::u16string_view characters) { return characters.size(); }

    /// Exchanges two bytes, counted from the index.
    void Swap(size_t offsetA, size_t offsetB);
    /// Reverse the four or eight bytes at the index when the chosen byte order is not the machine's.
    void Swap4() { Reorder(Peek(4)); }
    void Swap8() { Reorder(Peek(8)); }

private:
    std::span<uint8_t> Peek(size_t count) const;
    std::span<uint8_t> Take(size_t count);
    void Reorder(std::span<uint8_t> bytes) const;

    std::span<uint8_t> _buffer;
    size_t _index = 0;
    bool _needSwap;
};

} // namespace Quor::Tumbo
