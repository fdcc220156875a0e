/*
 * Folds text into FNV hashes byte by byte. The digest walks a definition depth first: each type
 * gives its name, width, enumerators and fields, and the types of its fields are walked in place.
 * The running 128-bit state and the set of types already described live in one builder, so each
 * digest gets a builder of its own.
 */
#include "tools/plixc/Hashes.h"

#include <cctype>
#include <set>

namespace Quor::Plixc {
namespace {

/// 128-bit FNV-1a over a description of each type, given once.
class DigestBuilder {
public:
    void Add(const Definition& definition) {
        Add(definition.FullName());
        // A type met again adds its name alone, which also ends the walk if types should contain
        // each other.
        if (!_described.insert(&definition).second)
            return;
        Add(definition.width ? definition.width->name : "record");
        for (const Enumerator& enumerator : definition.enumerators)
            Add(enumerator.name + "=" + std::to_string(enumerator.value));
        for (const Field& field : definition.fields) {
            Add(field.name + "*" +
                (field.countType ? std::string(field.countType->name) : std::to_string(field.count)));
            if (field.primitive)
                Add(field.primitive->name);
            else
                Add(*field.definition);
        }
        Add("end");
    }

    std::array<std::uint8_t, 16> Result() const {
        std::array<std::uint8_t, 16> bytes;
        // The lowest byte comes first, whatever the machine's byte order.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(_hash >> (8 * i));
        return bytes;
    }

private:
    using Wide = unsigned __int128;

    void Add(std::string_view word) {
        constexpr Wide kPrime = Wide{1} << 88 | 0x13B;
        for (unsigned char c : word)
            _hash = (_hash ^ c) * kPrime;
        // The closing space keeps the words `ab`, `c` apart from `a`, `bc`.
        _hash = (_hash ^ ' ') * kPrime;
    }

    Wide _hash = Wide{0x6C62272E07BB0142} << 64 | 0x62B821756295C58D;
    std::set<const Definition*> _described;
};

} // namespace

std::uint32_t HashName(std::string_view name) {
    std::uint32_t hash = 2166136261;
    for (unsigned char c : name)
        hash = (hash * 16777619) ^ std::tolower(c);
    return hash;
}

std::array<std::uint8_t, 16> Digest(const Definition& definition) {
    DigestBuilder builder;
    builder.Add(definition);
    return builder.Result();
}

} // namespace Quor::Plixc
