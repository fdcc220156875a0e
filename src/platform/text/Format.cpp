/*
 * Scans a pattern from left to right, copying plain text and replacing placeholders. `FormatList`
 * finds the braces, `Expand` splits what is between them into index, width and form, and the
 * argument's type decides what the form means. Finite numbers, except in hexadecimal, are first
 * written as bare digits without a sign; `Localize` then adds the separators and the sign.
 */
#include "platform/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Quor::Tumbo {
namespace {

// With the 309 digits of the largest double and the point this makes 409 characters, which fit the
// buffer in `Digits`.
constexpr int kMaxDigits = 99;
// A width beyond this, to either side, leaves the placeholder as text instead of padding the
// result that far.
constexpr int kMaxWidth = 1000;

/// A number's form, such as "N2": a letter and, if given, a count of digits.
struct NumberForm {
    explicit NumberForm(QStringView form) {
        if (form.isEmpty())
            return;
        letter = form.front().toUpper().toLatin1();
        isLowerCase = form.front().isLower();
        // A count that does not parse becomes 0, so "Nx" acts as "N0".
        if (form.size() > 1)
            digits = std::clamp(form.mid(1).toInt(), 0, kMaxDigits);
    }

    bool HasDecimals() const { return letter == 'N' || letter == 'F'; }
    int Decimals() const { return digits.value_or(2); }

    char letter = 'G';
    bool isLowerCase = false;
    // Empty is not the same as 0: without a count N and F take 2 decimals, D and X do not pad, and
    // other forms of a real use its type's significant digits.
    std::optional<int> digits;
};

QString Digits(double magnitude, std::chars_format format, int precision) {
    std::array<char, 512> buffer{}; // The largest double has 309 digits before the point.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, format, precision);
    // The upper case is for exponents: 1e+20 becomes 1E+20.
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data()).toUpper();
}

/// Dresses plain digits ("1234.50") in the culture's separators and their sign.
QString Localize(QString digits, bool isNegative, bool isGrouped, const Culture& culture) {
    // Checked while the digits are still plain. A value that rounds to zero loses its sign: -0.001
    // as N2 gives 0.00, not -0.00.
    const bool isZero = std::ranges::all_of(std::as_const(digits), [](QChar c) { return c == u'0' || c == u'.'; });
    qsizetype point = digits.indexOf(u'.');
    if (point < 0)
        point = digits.size();
    else
        digits.replace(point, 1, culture.DecimalSeparator());
    // Goes leftwards from the point, so an insertion does not shift the positions still to come.
    // "1234567.50" has its point at 7, so separators go in at 4 and 1: 1,234,567.50 in en-US.
    // "123" starts at 0 and gets none.
    for (qsizetype i = point - 3; isGrouped && i > 0; i -= 3)
        digits.insert(i, culture.GroupSeparator());
    return isNegative && !isZero ? u'-' + digits : digits;
}

/// The text for what stands between a placeholder's braces.
std::optional<QString> Expand(QStringView placeholder, std::span<const FormatArg> args, const Culture& culture) {
    // The first colon ends the head, so later ones, as in "0:h:mm", belong to the form, and a
    // comma means a width only before it. "1,-8:N0" gives index 1, width -8 and form "N0".
    const qsizetype colon = placeholder.indexOf(u':');
    const QStringView head = colon < 0 ? placeholder : placeholder.first(colon);
    const QStringView form = colon < 0 ? QStringView() : placeholder.sliced(colon + 1);
    const qsizetype comma = head.indexOf(u',');

    bool hasIndex = false;
    bool hasWidth = true;
    const uint index = (comma < 0 ? head : head.first(comma)).toUInt(&hasIndex);
    const int width = comma < 0 ? 0 : head.sliced(comma + 1).toInt(&hasWidth);
    if (!hasIndex || !hasWidth || index >= args.size() || width < -kMaxWidth || width > kMaxWidth)
        return std::nullopt;

    const QString text = args[index].ToText(form, culture);
    // Text longer than the width is kept whole.
    return width < 0 ? text.leftJustified(-width) : text.rightJustified(width);
}

} // namespace

QString FormatArg::Integer::ToText(QStringView formText, const Culture& culture) const {
    const NumberForm form(formText);
    if (form.letter == 'X') {
        // A negative value was widened to 64 bits with leading ones; the mask keeps only the bytes
        // of its own type. For an `int` of -1 the shift is 32 and the result FFFFFFFF, not sixteen
        // Fs.
        const quint64 mask = ~quint64{0} >> (64 - 8 * byteCount);
        const QString hex = QString::number(bits & mask, 16).rightJustified(form.digits.value_or(0), u'0');
        return form.isLowerCase ? hex : hex.toUpper();
    }

    const bool isNegative = isSigned && static_cast<qint64>(bits) < 0;
    // Negated as unsigned, since the magnitude of the smallest `qint64` does not fit a `qint64`.
    QString digits = QString::number(isNegative ? 0 - bits : bits);
    // Decimals of an integer are appended as literal zeros, so a large value keeps every digit
    // instead of passing through a double.
    if (form.letter == 'D')
        digits = digits.rightJustified(form.digits.value_or(0), u'0');
    else if (form.HasDecimals() && form.Decimals() > 0)
        digits += u'.' + QString(form.Decimals(), u'0');
    return Localize(digits, isNegative, form.letter == 'N', culture);
}

QString FormatArg::Real::ToText(QStringView formText, const Culture& culture) const {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";

    const NumberForm form(formText);
    // The precision counts decimals in fixed notation but significant digits in general notation:
    // 1234.5 is 1234.50 as F2 and 1.2E+03 as G2.
    const QString digits = form.HasDecimals() ? Digits(std::abs(number), std::chars_format::fixed, form.Decimals())
                                              : Digits(std::abs(number), std::chars_format::general,
                                                       form.digits.value_or(significantDigits));
    return Localize(digits, number < 0, form.letter == 'N', culture);
}

QString FormatArg::ToText(QStringView form, const Culture& culture) const {
    if (const auto* integer = std::get_if<Integer>(&_value))
        return integer->ToText(form, culture);
    if (const auto* real = std::get_if<Real>(&_value))
        return real->ToText(form, culture);
    if (const auto* span = std::get_if<TimeSpan>(&_value))
        return span->ToString(culture);
    if (const auto* dateTime = std::get_if<DateTime>(&_value))
        return dateTime->ToString(form.toString(), culture);
    return std::get<QString>(_value);
}

QString FormatList(const QString& pattern, std::span<const FormatArg> args, const Culture& culture) {
    QString text;
    for (QStringView rest = pattern; !rest.isEmpty();) {
        // Tested before placeholders, so "{{0}}" comes out as "{0}" and is not expanded.
        if (rest.startsWith(u"{{") || rest.startsWith(u"}}")) {
            text += rest.front();
            rest = rest.sliced(2);
            continue;
        }
        const qsizetype close = rest.front() == u'{' ? rest.indexOf(u'}') : -1;
        if (const auto expanded = close > 0 ? Expand(rest.sliced(1, close - 1), args, culture) : std::nullopt) {
            text += *expanded;
            rest = rest.sliced(close + 1);
        } else {
            // Takes a single character, so a placeholder inside a failed one still counts: in "{x
            // {0}" the first brace fails with "x {0", and the scan then reaches "{0}" and expands
            // it.
            text += rest.front();
            rest = rest.sliced(1);
        }
    }
    return text;
}

QString ToText(const FormatArg& value, const QString& form, const Culture& culture) {
    return value.ToText(form, culture);
}

} // namespace Quor::Tumbo
