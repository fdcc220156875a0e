/*
 * Classifies text by matching the whole of it against patterns, and rewrites identifiers. Each
 * pattern is compiled once, at the first call that needs it, and kept for later ones.
 * `ToLowerUnderscore` builds on the word breaks that `ToHumanFriendly` finds, and those rest on
 * how the single-character case test treats characters without case.
 */
#include "platform/util/StringUtil.h"

#include <QRegularExpression>
#include <ranges>

namespace Quor::Tumbo::StringUtil {
namespace {

QRegularExpression WholeText(const QString& pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

QString UrlPattern() {
    // No repetition inside a label may be repeated itself: a long text that is no address would take for ever to fail.
    const QString hostName = R"(([a-z\d]([a-z\d-]*[a-z\d])?\.)+[a-z]{2,})";
    const QString address = R"((\d{1,3}\.){3}\d{1,3})";
    // A path segment must begin with a slash, which its other characters exclude, so /a/b can be
    // split in one way only.
    return "(https?://)?(" + hostName + '|' + address + ')' +
           R"((:\d+)?(/[-a-z\d%_.~+]*)*(\?[;&a-z\d%_.~+=-]*)?(#[-a-z\d_]*)?)";
}

QString EmailPattern() {
    const QString wide = R"(\x{00A0}-\x{D7FF}\x{F900}-\x{FDCF}\x{FDF0}-\x{FFEF})";

    const QString atom = R"([a-z\d!#$%&'*+\-/=?^_`{|}~)" + wide + "]+";
    const QString blanks = R"((([ \t]*\r\n)?[ \t]+)?)";
    // Double quote and backslash are missing, as they may stand only in an escaped pair; space and
    // tab are left to `blanks`.
    const QString quotedCharacter = R"([\x01-\x08\x0b\x0c\x0e-\x1f\x21\x23-\x5b\x5d-\x7f)" + wide + ']';
    const QString escapedPair = R"(\\[\x01-\x09\x0b-\x7f)" + wide + ']';
    const QString quoted = "\"(" + blanks + '(' + quotedCharacter + '|' + escapedPair + "))*" + blanks + '"';
    // An atom holds no dot, so dots stand singly between atoms: a.b passes, a..b and .a do not.
    const QString localPart = '(' + atom + R"((\.)" + atom + ")*|" + quoted + ')';

    // A label may hold dots, so one label stands for any number of them, without the cost of trying every split.
    const auto label = [&](const QString& ends) {
        const QString end = '[' + ends + wide + ']';
        return end + R"(([-._~a-z\d)" + wide + "]*" + end + ")?";
    };
    return localPart + '@' + label(R"(a-z\d)") + R"(\.)" + label("a-z") + R"(\.?)";
}

/// Adds one to a decimal number of any length.
QString Incremented(QString digits) {
    // Drops padding, so 007 gives 8; a plain 0 becomes empty and gives 1 at the end.
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    for (QChar& digit : digits | std::views::reverse) {
        if (digit != u'9') {
            digit = QChar(digit.unicode() + 1);
            return digits;
        }
        digit = u'0';
    }
    // No digit was left to absorb the carry: 99 has become 00 and gives 100.
    return u'1' + digits;
}

} // namespace

bool IsURL(const QString& text) {
    static const QRegularExpression kUrl = WholeText(UrlPattern());
    return kUrl.match(text).hasMatch();
}

QString WithWebScheme(const QString& url) {
    // In text that `IsURL` accepts, "://" can come only from the scheme, as path, query and
    // fragment admit no colon.
    return url.contains(u"://") ? url : "https://" + url;
}

bool IsGUID(const QString& text) {
    static const QRegularExpression kGuid = WholeText(R"(\{?[[:xdigit:]]{8}(-[[:xdigit:]]{4}){3}-[[:xdigit:]]{12}\}?)");
    return kGuid.match(text).hasMatch();
}

bool IsEmailAddress(const QString& text) {
    static const QRegularExpression kEmailAddress = WholeText(EmailPattern());
    // The pattern lists a to z in small letters only, so capitals pass thanks to this lowering.
    return kEmailAddress.match(text.toLower()).hasMatch();
}

bool IsUpperCase(const QString& text) {
    return text.isUpper();
}

bool IsUpperCase(QChar character) {
    return character == character.toUpper();
}

bool IsLowerCase(const QString& text) {
    return text.isLower();
}

bool IsLowerCase(QChar character) {
    return character == character.toLower();
}

QString ToHumanFriendly(const QString& text) {
    // Read backwards, a word ends at the capital that comes before its small letters.
    QString words;
    bool atBreak = true;
    bool inLowerCase = false;
    for (const QChar character : text | std::views::reverse) {
        if (character == u'_') {
            words.prepend(u' ');
            atBreak = true;
            inLowerCase = false;
        } else if (IsUpperCase(character)) {
            // Digits have no case and land here too: "cube2" gives "cube 2".
            words.prepend(character);
            // Breaks only before a capital that heads small letters, as the R of "HTTPRequest";
            // the P read next finds the break made and adds none.
            atBreak = !atBreak && inLowerCase;
            if (atBreak)
                words.prepend(u' ');
            inLowerCase = false;
        } else {
            // A small letter directly before a run of capitals ends a word, as the e of
            // "someHTTP".
            atBreak = !atBreak && !inLowerCase;
            if (atBreak)
                words.prepend(u' ');
            words.prepend(character);
            inLowerCase = true;
        }
    }
    // A leading capital or underscore leaves a space in front: "RollCube" is " Roll Cube" until
    // here.
    static const QRegularExpression kOuterSpaces(R"(\A +| +\z)");
    return words.remove(kOuterSpaces);
}

QString ToLowerUnderscore(const QString& text) {
    // Lowering comes second, because the capitals mark the word breaks.
    return ToHumanFriendly(text).toLower().replace(u' ', u'_');
}

QString GenerateNextUniqueName(const QString& text) {
    static const QRegularExpression kTrailingNumber(R"([0-9]+\z)");
    const QRegularExpressionMatch number = kTrailingNumber.match(text);
    return number.hasMatch() ? text.left(number.capturedStart()) + Incremented(number.captured()) : text + "_2";
}

QString JoinStringPath(const QStringList& parts) {
    QStringList kept = parts;
    // A null string equals an empty one in Qt, so this removes both; "a", "" and "b" give "a.b".
    kept.removeAll(QString());
    return kept.join(u'.');
}

} // namespace Quor::Tumbo::StringUtil
