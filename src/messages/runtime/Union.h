// The base of every generated union: a tag and one member, stored in place behind a table of its operations. A union's
// header therefore only declares its members' classes, and holding a member costs no allocation.
#pragma once

#include "messages/runtime/Record.h"

namespace Quor::Plix {

/// A member was asked of a union that holds another.
struct WrongMember : std::logic_error {
    using std::logic_error::logic_error;
};

/// The tag under which the union `U` carries exactly the class `T`, or `INVALID`. `T` may be incomplete.
template <class U, class T>
inline constexpr typename U::Tag TagOf = U::Tag::INVALID;

template <class T, class U>
concept MemberOf = TagOf<U, std::remove_cvref_t<T>>
!= U::Tag::INVALID;

/// Packs `member` as the union `U` would, without making one.
template <class U, MemberOf<U> T>
void PackAs(Writer& writer, const T& member) {
    writer.Write(static_cast<typename U::WireTag>(TagOf<U, T>));
    member.Pack(writer);
}

struct MemberType;

struct UnionMember {
    const char* name;
    const MemberType* type;
};

/// What all unions do alike, whatever their members.
class Union {
public:
    /// The most memory that a member may take.
    static constexpr std::size_t kMaxCapacity = 4096;

    /// The stored member, or null. After a tag without a member was unpacked, this is the member from before.
    const void* GetState() const { return _held ? _storage : nullptr; }

    /// Whether the tag names a member: false for `INVALID` and for an unknown tag.
    bool HasMember() const { return static_cast<std::size_t>(_tag) < _memberCount; }

    /// Drops the member and sets `INVALID`.
    void Clear();

    /// A tag without a member is stored and is no error. When reading fails, the union stays as it was.
    void Unpack(Reader& reader);
    void Pack(Writer& writer) const;
    std::int32_t Size() const;
    std::int32_t GetHashCode() const;

protected:
    Union(std::span<const UnionMember> members, std::size_t tagWidth, void* storage);
    Union(const Union&) = delete;
    Union& operator=(const Union&) = delete;
    ~Union() = default;

    std::int32_t RawTag() const { return _tag; }

    /// The stored member; throws `WrongMember` unless `tag` is the stored tag.
    void* Access(std::int32_t tag) const;
    void StoreCopy(std::int32_t tag, const void* member);
    void StoreMoved(std::int32_t tag, void* member);

    void CopyFrom(const Union& other);
    void MoveFrom(Union& other) noexcept;
    bool Equals(const Union& other) const;

private:
    std::int32_t InvalidTag() const { return _tagWidth == 1 ? 0xFF : 0xFFFF; }
    std::string TagName() const;
    void DropMember() noexcept;
    void Adopt(const MemberType& type, void* temporary) noexcept;

    const UnionMember* _members;
    void* _storage;
    const MemberType* _held = nullptr;
    std::uint16_t _memberCount;
    std::uint8_t _tagWidth;
    std::int32_t _tag;
};

/// Adds the storage and the typed operations. `Self` is the generated class, which has `Tag` and `Members()`.
template <class Self, class TagOnWire, std::size_t Capacity>
class UnionOf : public Union {
    static_assert(Capacity <= kMaxCapacity);

public:
    using WireTag = TagOnWire;

    UnionOf() : Union(Self::Members(), sizeof(WireTag), _bytes) {}
    explicit UnionOf(Reader& reader) : UnionOf() { Unpack(reader); }

    template <MemberOf<Self> T>
    explicit UnionOf(T&& member) : UnionOf() {
        Initialize(std::forward<T>(member));
    }

    UnionOf(const UnionOf& other) : UnionOf() { CopyFrom(other); }
    UnionOf(UnionOf&& other) noexcept : UnionOf() { MoveFrom(other); }
    ~UnionOf() { Clear(); }

    UnionOf& operator=(const UnionOf& other) {
        CopyFrom(other);
        return *this;
    }

    UnionOf& operator=(UnionOf&& other) noexcept {
        MoveFrom(other);
        return *this;
    }

    auto GetTag() const { return static_cast<typename Self::Tag>(RawTag()); }

    /// Stores `member` under the tag of exactly its type. Any other type empties the union.
    template <class T>
    Self& Initialize(T&& member) {
        constexpr auto tag = static_cast<std::int32_t>(TagOf<Self, std::remove_cvref_t<T>>);
        if constexpr (!MemberOf<T, Self>)
            Clear();
        else if constexpr (std::is_same_v<T, std::remove_cvref_t<T>>)
            StoreMoved(tag, &member);
        else
            StoreCopy(tag, &member);
        return static_cast<Self&>(*this);
    }

    /// The member if it is a `T`, or null.
    template <MemberOf<Self> T>
    const T* GetIf() const {
        return GetTag() == TagOf<Self, T> ? static_cast<const T*>(GetState()) : nullptr;
    }

    friend bool operator==(const Self& a, const Self& b) { return a.Equals(b); }

protected:
    static constexpr std::size_t kCapacity = Capacity;

private:
    alignas(std::uint64_t) std::byte _bytes[Capacity];
};

} // namespace Quor::Plix
