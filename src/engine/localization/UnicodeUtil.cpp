/*
 * Replaces backslash escapes in a single pass, with CharacterOf turning the digits after a "u" or
 * "U" into one UTF-16 unit.
 */
#include "engine/localization/UnicodeUtil.h"

#include "platform/core/Lum.h"

#include <charconv>

namespace Quor::Tumbo {
namespace {

std::optional<QChar> CharacterOf(QStringView hexDigits) {
    const QByteArray digits = hexDigits.toLatin1();
    std::uint16_t code = 0;
    if (const auto [end, error] = std::from_chars(digits.begin(), digits.end(), code, 16);
        error == std::errc() && end == digits.end())
        return QChar(code);
    Lum::Error("Quor.Util.ReadUnicodeEscapedString.FormatException",
               QString("Unable to convert '0x%1' to an integer.").arg(hexDigits));
    return std::nullopt;
}

} // namespace

QString UnicodeUtil::ReadUnicodeEscapedString(QStringView text) {
    QString decoded;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            decoded += text[i];
        } else if (++i < text.size()) {
            const QChar letter = text[i];
            if (letter == 'u' || letter == 'U') {
                decoded += CharacterOf(text.mid(i + 1, 4)).value_or(letter);
                i += 4;
            } else {
                decoded += letter;
            }
        }
    }
    return decoded;
}

} // namespace Quor::Tumbo
