// The operations of one class of union member, with its type erased. Only generated sources and `Union` include this.
#pragma once

#include "messages/runtime/Fields.h"
#include "messages/runtime/Union.h"

#include <new>

namespace Quor::Plix {

/// How a member that owns memory comes and goes.
struct MemberLifetime {
    void (*copy)(void* storage, const void* member);
    void (*move)(void* storage, void* member);
    void (*destroy)(void* member);
};

struct MemberType {
    std::size_t objectSize;
    /// Null for a member that is copied as plain bytes.
    const MemberLifetime* lifetime;
    /// The packed size, when `size` is null.
    std::size_t fixedSize;
    std::size_t (*size)(const void* member);
    /// Constructs the member in `storage`.
    void (*read)(void* storage, Reader& reader);
    void (*write)(Writer& writer, const char* name, const void* member);
    bool (*equal)(const void* a, const void* b);
    std::uint32_t (*hash)(const void* member);
};

/// Serves every field-less message.
extern const MemberType kFieldlessMember;

template <class T>
struct ErasedMember {
    static void Copy(void* storage, const void* member) { new (storage) T(*static_cast<const T*>(member)); }
    static void Move(void* storage, void* member) { new (storage) T(static_cast<T&&>(*static_cast<T*>(member))); }
    static void Destroy(void* member) { static_cast<T*>(member)->~T(); }
    static std::size_t Size(const void* member) { return SizeOf(*static_cast<const T*>(member)); }
    static std::uint32_t Hash(const void* member) { return HashOf(*static_cast<const T*>(member)); }

    static void Read(void* storage, Reader& reader) { new (storage) T(ReadValue<T>(reader)); }

    static void Write(Writer& writer, const char* name, const void* member) {
        WriteValue(writer, name, *static_cast<const T*>(member));
    }

    static bool Same(const void* a, const void* b) {
        return Equal(*static_cast<const T*>(a), *static_cast<const T*>(b));
    }
};

/// For a class whose packed size is constant, which therefore owns no memory.
template <class T, std::size_t PackedSize>
requires std::is_trivially_copyable_v<T>
inline constexpr MemberType kFixedMember{
    .objectSize = sizeof(T),
    .fixedSize = PackedSize,
    .read = ErasedMember<T>::Read,
    .write = ErasedMember<T>::Write,
    .equal = ErasedMember<T>::Same,
    .hash = ErasedMember<T>::Hash,
};

template <class T>
inline constexpr MemberLifetime kMemberLifetime{ErasedMember<T>::Copy, ErasedMember<T>::Move, ErasedMember<T>::Destroy};

template <class T>
inline constexpr MemberType kVariableMember{
    .objectSize = sizeof(T),
    .lifetime = &kMemberLifetime<T>,
    .size = ErasedMember<T>::Size,
    .read = ErasedMember<T>::Read,
    .write = ErasedMember<T>::Write,
    .equal = ErasedMember<T>::Same,
    .hash = ErasedMember<T>::Hash,
};

} // namespace Quor::Plix
