/*
 * Keeps one object of a type chosen at run time in raw storage and reaches it through the function
 * pointers of its `MemberType`. `_tag` is what goes on the wire, while `_held` describes the
 * object that really lies in `_storage`. The two part when an unknown tag is unpacked: the old
 * object stays and must still be destroyed through `_held`. Replacements are mostly built in a
 * `Temporary` and then adopted, so a failure leaves the union unchanged.
 */
#include "messages/runtime/Union.h"

#include "messages/runtime/MemberType.h"

namespace Quor::Plix {
namespace {

/// A new member is built here first: building can fail, and its source may lie inside the member that it replaces.
struct Temporary {
    // `UnionOf` asserts that no capacity exceeds this, so any union's member fits. The bytes
    // destroy nothing themselves: `Adopt` must end the life of what was built here.
    alignas(std::uint64_t) std::byte bytes[Union::kMaxCapacity];
};

void CopyConstruct(const MemberType& type, void* storage, const void* member) {
    if (type.lifetime)
        type.lifetime->copy(storage, member);
    else
        std::memcpy(storage, member, type.objectSize);
}

// The source remains a live object afterwards, and its holder still has to destroy it.
void MoveConstruct(const MemberType& type, void* storage, void* member) {
    if (type.lifetime)
        type.lifetime->move(storage, member);
    else
        std::memcpy(storage, member, type.objectSize);
}

} // namespace

// Its sizes are zero and `size` is null, so `Unpack` takes the direct path and reads nothing.
constinit const MemberType kFieldlessMember{
    .read = [](void*, Reader&) {},
    .write = [](Writer&, const char*, const void*) {},
    .equal = [](const void*, const void*) { return true; },
    .hash = [](const void*) { return std::uint32_t{0}; },
};

// `InvalidTag()` reads `_tagWidth`, which must therefore stay declared before `_tag`.
Union::Union(std::span<const UnionMember> members, std::size_t tagWidth, void* storage)
    : _members(members.data()), _storage(storage), _memberCount(members.size()), _tagWidth(tagWidth),
      _tag(InvalidTag()) {}

void Union::Clear() {
    DropMember();
    _tag = InvalidTag();
}

void Union::Unpack(Reader& reader) {
    const std::uint16_t tag = _tagWidth == 1 ? reader.Read<std::uint8_t>() : reader.Read<std::uint16_t>();
    if (tag < _memberCount) {
        const MemberType& type = *_members[tag].type;
        // With a fixed size of 12, 12 remaining bytes allow building in place; with 11 the read
        // goes to a temporary and may throw while the old member is intact.
        const bool cannotFail = !type.size && type.fixedSize <= reader.Remaining();
        if (cannotFail) {
            DropMember();
            type.read(_storage, reader);
            _held = &type;
        } else {
            Temporary temporary;
            type.read(&temporary, reader);
            Adopt(type, &temporary);
        }
    }
    // Set last, so that a failed read keeps the old tag too.
    _tag = tag;
}

void Union::Pack(Writer& writer) const {
    if (_tagWidth == 1)
        writer.Write(static_cast<std::uint8_t>(_tag));
    else
        writer.Write(static_cast<std::uint16_t>(_tag));
    if (HasMember())
        _held->write(writer, _members[_tag].name, _storage);
}

std::int32_t Union::Size() const {
    if (!HasMember())
        return _tagWidth;
    return _tagWidth + (_held->size ? _held->size(_storage) : _held->fixedSize);
}

std::int32_t Union::GetHashCode() const {
    // Tag 2 with a member hash of 0 gives 17 * 23 + 2 = 393, then 393 * 23 + 0 = 9039.
    return FoldHash(FoldHash(kHashSeed, _tag), HasMember() ? _held->hash(_storage) : 0);
}

// `tag` must index `_members`, because the error text looks up its name.
void* Union::Access(std::int32_t tag) const {
    if (tag != _tag) {
        throw WrongMember("Cannot access union member \"" + std::string(_members[tag].name) +
                          "\" when a value of type " + TagName() + " is stored.");
    }
    return _storage;
}

void Union::StoreCopy(std::int32_t tag, const void* member) {
    Temporary temporary;
    CopyConstruct(*_members[tag].type, &temporary, member);
    Adopt(*_members[tag].type, &temporary);
    _tag = tag;
}

void Union::StoreMoved(std::int32_t tag, void* member) {
    Temporary temporary;
    MoveConstruct(*_members[tag].type, &temporary, member);
    Adopt(*_members[tag].type, &temporary);
    _tag = tag;
}

// Goes by `_held`, not by the tag, so a member kept under an unknown tag is copied as well. The
// temporary also makes self-assignment work.
void Union::CopyFrom(const Union& other) {
    if (other._held) {
        Temporary temporary;
        CopyConstruct(*other._held, &temporary, other._storage);
        Adopt(*other._held, &temporary);
    } else {
        DropMember();
    }
    _tag = other._tag;
}

void Union::MoveFrom(Union& other) noexcept {
    // Dropping the member first would destroy the very source of the move.
    if (&other == this)
        return;
    DropMember();
    if (other._held)
        MoveConstruct(*other._held, _storage, other._storage);
    _held = other._held;
    _tag = other._tag;
}

bool Union::Equals(const Union& other) const {
    return _tag == other._tag && (!HasMember() || _held->equal(_storage, other._storage));
}

std::string Union::TagName() const {
    if (HasMember())
        return _members[_tag].name;
    return _tag == InvalidTag() ? "INVALID" : std::to_string(_tag);
}

// Leaves `_tag` alone; callers set it afterwards.
void Union::DropMember() noexcept {
    if (_held && _held->lifetime)
        _held->lifetime->destroy(_storage);
    _held = nullptr;
}

void Union::Adopt(const MemberType& type, void* temporary) noexcept {
    DropMember();
    MoveConstruct(type, _storage, temporary);
    _held = &type;
    if (type.lifetime)
        type.lifetime->destroy(temporary);
}

} // namespace Quor::Plix
