// How each kind of field is checked, read, written, sized, compared and hashed. Only generated sources include this.
#pragma once

#include "messages/runtime/Record.h"

#include <limits>

namespace Quor::Plix {

/// A generated record or union.
template <class T>
concept Composite = requires(const T& value, Writer& writer) {
    value.Pack(writer);
};

// The setters' checks. Each throws std::invalid_argument.

void CheckString(const char* field, std::size_t bytes, std::size_t limit);
void CheckList(const char* field, std::size_t count, std::size_t limit);
void CheckArray(const char* field, std::size_t count, std::size_t length, const char* lengthText);

// Single values. A string that is an array's item or a union's member always has an 8-bit count.

template <class Count>
void ReadString(Reader& reader, std::string& text) {
    const auto bytes = reader.ReadBytes(reader.Read<Count>());
    text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

template <class T>
T ReadValue(Reader& reader) {
    if constexpr (Scalar<T>) {
        return reader.Read<T>();
    } else if constexpr (Composite<T>) {
        return T(reader);
    } else {
        std::string text;
        ReadString<std::uint8_t>(reader, text);
        return text;
    }
}

template <class Count>
void WriteString(Writer& writer, const char* field, const std::string& text) {
    CheckString(field, text.size(), std::numeric_limits<Count>::max());
    writer.Write(static_cast<Count>(text.size()));
    writer.WriteBytes(text.data(), text.size());
}

template <class T>
void WriteValue(Writer& writer, [[maybe_unused]] const char* field, const T& value) {
    if constexpr (Scalar<T>)
        writer.Write(value);
    else if constexpr (Composite<T>)
        value.Pack(writer);
    else
        WriteString<std::uint8_t>(writer, field, value);
}

template <class T>
std::size_t SizeOf(const T& value) {
    if constexpr (Scalar<T>)
        return sizeof value;
    else if constexpr (Composite<T>)
        return value.Size();
    else
        return 1 + value.size();
}

/// Equality, but NaN equals NaN.
template <class T>
bool Equal(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (a != a && b != b);
    else
        return a == b;
}

// Arrays: std::array for a fixed length, std::vector (a "list") for a counted one.

template <class T, std::size_t N>
void ReadItems(Reader& reader, std::array<T, N>& items) {
    for (T& item : items)
        item = ReadValue<T>(reader);
}

/// An array in a record of constant size, from bytes that were checked to hold it: each item `ItemSize` bytes on.
template <std::size_t ItemSize, class T, std::size_t N>
void ReadItemsAt(const std::uint8_t* bytes, std::array<T, N>& items) {
    for (std::size_t i = 0; i < N; ++i) {
        if constexpr (Scalar<T>)
            items[i] = ReadAt<T>(bytes + i * ItemSize);
        else
            items[i].UnpackFixed(bytes + i * ItemSize);
    }
}

template <class Count, class T>
void ReadList(Reader& reader, std::vector<T>& items) {
    const std::size_t count = reader.Read<Count>();
    if constexpr (std::is_same_v<T, std::uint8_t>) {
        const auto bytes = reader.ReadBytes(count);
        items.assign(bytes.begin(), bytes.end());
    } else {
        // The count is not trusted with a reservation: the list grows only by items that are really there.
        items.clear();
        while (items.size() < count)
            items.push_back(ReadValue<T>(reader));
    }
}

template <class Items>
void WriteItems(Writer& writer, const char* field, const Items& items) {
    using Item = typename Items::value_type;
    if constexpr (std::is_same_v<Item, std::uint8_t>) {
        writer.WriteBytes(items.data(), items.size());
    } else {
        for (std::size_t i = 0; i < items.size(); ++i)
            WriteValue<Item>(writer, field, items[i]);
    }
}

/// A list may have grown in place or been read unchecked: any count that its width can carry is written.
template <class Count, class T>
void WriteList(Writer& writer, const char* field, const std::vector<T>& items) {
    CheckList(field, items.size(), std::numeric_limits<Count>::max());
    writer.Write(static_cast<Count>(items.size()));
    WriteItems(writer, field, items);
}

template <class Items>
std::size_t SizeOfItems(const Items& items) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        size += SizeOf(items[i]);
    return size;
}

template <class Items>
bool ArrayEquals(const Items& a, const Items& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Equal(a[i], b[i]))
            return false;
    }
    return true;
}

template <class T, std::size_t N>
void AssignItems(std::array<T, N>& items, std::span<const T> source) {
    for (std::size_t i = 0; i < N; ++i)
        items[i] = source[i];
}

// Hashes. The arithmetic is unsigned so that it wraps.

std::uint32_t HashFloat(float value);
std::uint32_t HashFloat(double value);

template <class T>
std::uint32_t HashOf(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return HashOf(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return HashFloat(value);
    } else if constexpr (std::is_integral_v<T>) {
        const auto low = static_cast<std::uint32_t>(value);
        if constexpr (std::is_same_v<T, std::int8_t>)
            return low ^ (low << 8);
        else if constexpr (std::is_same_v<T, std::int16_t>)
            return (low & 0xFFFF) | (low << 16);
        else if constexpr (sizeof(T) == 8)
            return low ^ static_cast<std::uint32_t>(value >> 32);
        else
            return low;
    } else if constexpr (Composite<T>) {
        return static_cast<std::uint32_t>(value.GetHashCode());
    } else {
        // A union's string member: skipped, as a record's strings are.
        return 0;
    }
}

constexpr std::uint32_t kHashSeed = 17;

constexpr std::uint32_t FoldHash(std::uint32_t hash, std::uint32_t part) {
    return hash * 23 + part;
}

} // namespace Quor::Plix
