#pragma once

// Composite formatting: `Format("{0} has {1:N0} sparks", name, count)`.
//
// A placeholder is {index[,width][:form]}; a negative width aligns left; "{{" and "}}" are braces. The forms:
//   numbers     N2 grouped with two decimals, F2 two decimals, G4 four significant digits; without a form a float
//               has at most 7 significant digits and a double 15. Halves round to even.
//   integers    also D4 (zero-padded) and X8 or x8 (hexadecimal)
//   time spans  g (1:02:03)
//   date-times  a pattern such as yyyy-MM-dd or h:mm:ss tt
// Bools read "True" and "False", enumerations by name. A placeholder that is malformed or has no argument stays in
// the text as it is, so a slip in a translation never stops a screen.

#include "platform/dates/DateTime.h"
#include "platform/text/Culture.h"
#include "platform/text/EnumNames.h"

#include <QString>

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Quor::Tumbo {

/// One value to be formatted, kept unformatted until the form and the culture are known.
class FormatArg {
public:
    FormatArg(QString text) : _value(std::move(text)) {}
    FormatArg(const char* text) : FormatArg(QString::fromUtf8(text)) {}
    FormatArg(std::string_view text) : FormatArg(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {}
    FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}
    FormatArg(QChar character) : FormatArg(QString(character)) {}
    FormatArg(char character) : FormatArg(QChar::fromLatin1(character)) {}
    FormatArg(float number) : _value(Real{number, 7}) {}
    FormatArg(double number) : _value(Real{number, 15}) {}
    FormatArg(TimeSpan span) : _value(span) {}
    FormatArg(DateTime dateTime) : _value(dateTime) {}

    template <std::same_as<bool> B>
    FormatArg(B flag) : FormatArg(flag ? "True" : "False") {}

    template <std::integral I>
    requires(!std::same_as<I, bool>) FormatArg(I number)
        : _value(Integer{static_cast<quint64>(number), sizeof(I), std::is_signed_v<I>}) {}

    template <NamedEnum E>
    FormatArg(E value) : FormatArg(EnumName(value)) {}

    QString ToText(QStringView form, const Culture& culture) const;

    bool operator==(const FormatArg&) const = default;

private:
    struct Integer {
        quint64 bits;
        int byteCount;
        bool isSigned;

        QString ToText(QStringView form, const Culture& culture) const;
        bool operator==(const Integer&) const = default;
    };

    struct Real {
        double number;
        int significantDigits;

        QString ToText(QStringView form, const Culture& culture) const;
        bool operator==(const Real&) const = default;
    };

    std::variant<QString, Integer, Real, TimeSpan, DateTime> _value;
};

using FormatArgs = std::vector<FormatArg>;

QString FormatList(const QString& pattern, std::span<const FormatArg> args,
                   const Culture& culture = Culture::Current());

template <class... Args>
QString Format(const Culture& culture, const QString& pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...}, culture);
}

template <class... Args>
QString Format(const QString& pattern, const Args&... args) {
    return Format(Culture::Current(), pattern, args...);
}

/// One value alone: `ToText(true)`, `ToText(serial, "X8")`.
QString ToText(const FormatArg& value, const QString& form = {}, const Culture& culture = Culture::Current());

} // namespace Quor::Tumbo
