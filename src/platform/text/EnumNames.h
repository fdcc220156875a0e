#pragma once

// The names of an enumeration's members, both ways. It works for every enumeration that has Q_ENUM, Q_ENUM_NS or
// TUMBO_ENUM_NAMES, and for the generated enumerations of the messages.

#include <QMetaEnum>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Names the members of an enumeration, in value order: `TUMBO_ENUM_NAMES(Side, Left, Right)`. It goes right after
/// the enumeration; inside a class, put `friend` in front.
#define TUMBO_ENUM_NAMES(Enum, ...)                                                                                    \
    inline std::span<const ::Quor::Tumbo::EnumEntry<Enum>> EnumEntries(Enum) {                                         \
        using enum Enum;                                                                                               \
        static constexpr auto kEntries = ::Quor::Tumbo::Detail::PairWithNames<Enum>({__VA_ARGS__}, #__VA_ARGS__);      \
        return kEntries;                                                                                               \
    }

namespace Quor::Tumbo {

template <class E>
using EnumEntry = std::pair<E, std::string_view>;

namespace Detail {

template <class E>
concept HasEnumEntries = requires(E value) {
    EnumEntries(value);
};

template <class E>
concept HasMetaEnum = requires(E value) {
    qt_getEnumMetaObject(value);
};

template <class E, std::size_t N>
constexpr std::array<EnumEntry<E>, N> PairWithNames(const E (&values)[N], std::string_view names) {
    std::array<EnumEntry<E>, N> entries{};
    for (std::size_t i = 0; i < N; ++i) {
        names.remove_prefix(names.find_first_not_of(", "));
        entries[i] = {values[i], names.substr(0, names.find_first_of(", "))};
        names.remove_prefix(entries[i].second.size());
    }
    return entries;
}

inline QLatin1String AsLatin1(std::string_view name) {
    return {name.data(), static_cast<qsizetype>(name.size())};
}

} // namespace Detail

template <class E>
concept NamedEnum = std::is_enum_v<E> &&(Detail::HasEnumEntries<E> || Detail::HasMetaEnum<E>);

/// Every member with its name.
template <NamedEnum E>
std::span<const EnumEntry<E>> EnumMembers() {
    if constexpr (Detail::HasEnumEntries<E>) {
        return EnumEntries(E{});
    } else {
        static const auto kMembers = [] {
            const QMetaEnum meta = QMetaEnum::fromType<E>();
            std::vector<EnumEntry<E>> members;
            for (int i = 0; i < meta.keyCount(); ++i)
                members.emplace_back(static_cast<E>(meta.value(i)), meta.key(i));
            return members;
        }();
        return kMembers;
    }
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumMembers<E>())
        values.push_back(member.first);
    return values;
}

template <NamedEnum E>
QStringList EnumNames() {
    QStringList names;
    for (const auto& member : EnumMembers<E>())
        names.push_back(Detail::AsLatin1(member.second));
    return names;
}

template <NamedEnum E>
bool IsEnumDefined(E value) {
    for (const auto& member : EnumMembers<E>())
        if (member.first == value)
            return true;
    return false;
}

/// The member's name, or its digits when the value has none.
template <NamedEnum E>
QString EnumName(E value) {
    for (const auto& [member, name] : EnumMembers<E>())
        if (member == value)
            return Detail::AsLatin1(name);
    return QString::number(static_cast<std::underlying_type_t<E>>(value));
}

/// The member of that name, or the value of those digits. Where case is ignored, an exact match still wins.
template <NamedEnum E>
std::optional<E> ParseEnum(const QString& text, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) {
    for (const auto& [member, name] : EnumMembers<E>())
        if (text == Detail::AsLatin1(name))
            return member;
    if (sensitivity == Qt::CaseInsensitive)
        for (const auto& [member, name] : EnumMembers<E>())
            if (text.compare(Detail::AsLatin1(name), sensitivity) == 0)
                return member;

    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    if (isNumber && std::in_range<std::underlying_type_t<E>>(number))
        return static_cast<E>(number);
    return std::nullopt;
}

} // namespace Quor::Tumbo
