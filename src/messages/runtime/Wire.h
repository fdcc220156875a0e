// The two cursors through which messages meet bytes. Numbers are little-endian and unaligned, and neither cursor ever
// steps outside the buffer it was given.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Quor::Plix {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to the wire as they lie in memory");

/// A bool, an integer, a float or an enum: what travels as its own bytes.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// The input ends before the message does.
struct EndOfInput : std::runtime_error {
    EndOfInput();
};

/// The message does not fit into what is left of the buffer.
struct BufferFull : std::runtime_error {
    BufferFull();
};

/// The value that starts at `bytes`, which the caller has checked to hold it.
template <Scalar T>
T ReadAt(const std::uint8_t* bytes) {
    if constexpr (std::is_same_v<T, bool>) {
        return *bytes != 0;
    } else {
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
}

/// Reads from the front of a buffer that it does not own. A read that would pass the end throws `EndOfInput`.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : _begin(bytes.data()), _next(_begin), _end(_begin + bytes.size()) {}

    template <Scalar T>
    T Read() {
        return ReadAt<T>(Take(std::is_same_v<T, bool> ? 1 : sizeof(T)));
    }

    std::span<const std::uint8_t> ReadBytes(std::size_t count) { return {Take(count), count}; }

    std::size_t Position() const { return _next - _begin; }
    std::size_t Remaining() const { return _end - _next; }
    bool AtEnd() const { return _next == _end; }

private:
    const std::uint8_t* Take(std::size_t count) {
        if (count > Remaining())
            ThrowEndOfInput();
        const std::uint8_t* taken = _next;
        _next += count;
        return taken;
    }

    [[noreturn]] static void ThrowEndOfInput();

    const std::uint8_t* _begin;
    const std::uint8_t* _next;
    const std::uint8_t* _end;
};

/// Fills a buffer that it does not own. A write that would pass the end throws `BufferFull`.
class Writer {
public:
    explicit Writer(std::span<std::uint8_t> buffer)
        : _begin(buffer.data()), _next(_begin), _end(_begin + buffer.size()) {}

    template <Scalar T>
    void Write(T value) {
        std::memcpy(Take(sizeof value), &value, sizeof value);
    }

    void WriteBytes(const void* bytes, std::size_t count);

    std::size_t Position() const { return _next - _begin; }
    std::size_t Remaining() const { return _end - _next; }
    std::span<const std::uint8_t> Written() const { return {_begin, _next}; }

    /// Forgets what was written after `position`, such as the first half of a message that failed to pack.
    void Rewind(std::size_t position = 0);

private:
    std::uint8_t* Take(std::size_t count) {
        if (count > Remaining())
            ThrowBufferFull();
        std::uint8_t* taken = _next;
        _next += count;
        return taken;
    }

    [[noreturn]] static void ThrowBufferFull();

    std::uint8_t* _begin;
    std::uint8_t* _next;
    std::uint8_t* _end;
};

/// The bytes of one record or union.
template <class Message>
std::vector<std::uint8_t> Packed(const Message& message) {
    std::vector<std::uint8_t> bytes(message.Size());
    Writer writer(bytes);
    message.Pack(writer);
    return bytes;
}

/// The record or union at the front of `bytes`.
template <class Message>
Message Unpacked(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    return Message(reader);
}

} // namespace Quor::Plix
