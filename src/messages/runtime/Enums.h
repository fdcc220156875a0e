// Names and bits of the generated enums. Each of them, and each union's `Tag`, has a function
// `EnumEntries(E)` beside it that lists its members in value order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Quor::Plix {

template <class E>
using EnumEntry = std::pair<E, std::string_view>;

template <class E>
concept NamedEnum = requires(E value) {
    EnumEntries(value);
};

template <NamedEnum E>
constexpr std::underlying_type_t<E> ToUnderlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

/// The first name that the definition gives the value, or else its decimal number.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& [named, name] : EnumEntries(value)) {
        if (named == value)
            return std::string(name);
    }
    return std::to_string(ToUnderlying(value));
}

enum class LetterCase { Exact, Any };

bool NamesMatch(std::string_view a, std::string_view b, LetterCase letterCase);

/// The member of that name. An exact match goes before one that differs in case.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
    for (LetterCase pass : {LetterCase::Exact, letterCase}) {
        for (const auto& [value, name] : EnumEntries(E{})) {
            if (NamesMatch(name, text, pass))
                return value;
        }
    }
    return std::nullopt;
}

/// Whether `bits`, a flags enum or the plain integer that a message carries it in, has every bit of `flag`.
template <NamedEnum E, class Bits>
requires std::is_same_v<Bits, E> || std::is_integral_v<Bits>
constexpr bool HasFlag(Bits bits, E flag) {
    return (ToUnderlying(static_cast<E>(bits)) & ToUnderlying(flag)) == ToUnderlying(flag);
}

} // namespace Quor::Plix
