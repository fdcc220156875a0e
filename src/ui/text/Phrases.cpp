#include "ui/text/Phrases.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace Quor::Tumbo {
namespace {

constexpr QChar kWordJoiner(0x2060);
constexpr QChar kZeroWidthSpace(0x200B);

bool IsJapanese(QChar character) {
    switch (character.script()) {
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Han:
        return true;
    default:
        return character == u'ー' || character == u'。' || character == u'、';
    }
}

bool IsSpace(QChar character) {
    return character.isSpace() || character == kZeroWidthSpace;
}

/// Two words may still part: they are often a button's, with no room for both.
void KeepTheLastWordCompany(QString& text) {
    constexpr qsizetype kShortWord = 12;
    const qsizetype last = text.lastIndexOf(u' ');
    if (last <= 0 || text.size() - last - 1 > kShortWord || text.indexOf(u'\n', last) >= 0)
        return;
    const qsizetype earlier = text.lastIndexOf(u' ', last - 1);
    if (earlier < 0 || text.lastIndexOf(u'\n', last) > earlier || text.size() == last + 1 || earlier == last - 1)
        return;
    text[last] = QChar(0x00A0);
}

} // namespace

QString Phrases::WithLastWordKept(const QString& joined) {
    QString text = joined;
    if (!HasJapanese(text))
        KeepTheLastWordCompany(text);
    return text;
}

bool Phrases::HasJapanese(const QString& text) {
    return std::ranges::any_of(text, IsJapanese);
}

bool Phrases::IsMostlyJapanese(const QString& text) {
    constexpr qsizetype kLatinLettersForEach = 8; // "Tumboの" is Japanese
    const qsizetype japanese = std::ranges::count_if(text, IsJapanese);
    const qsizetype latin = std::ranges::count_if(text, [](QChar c) { return c.script() == QChar::Script_Latin; });
    return japanese > 0 && latin <= japanese * kLatinLettersForEach;
}

QString Phrases::Joined(const QString& input) {
    // What a child typed with a plain space before its French punctuation keeps that mark on the word's line too.
    static const QRegularExpression kLoosePunctuation(R"( (?=[!?:;»])|(?<=«) )");
    QString text = input;
    text.replace(kLoosePunctuation, QString(QChar(0x00A0)));
    // French breaks at the hyphen of an inverted verb ("Sauras-tu", "Viendra-t-il") only when nothing else fits.
    static const QRegularExpression kInvertedVerb(
        R"((?<=\p{L})-(?=(?:t-)?(?:je|tu|il|elle|on|nous|vous|ils|elles|moi|toi|le|la|les|lui|leur|y|en)\b))");
    text.replace(kInvertedVerb, QStringLiteral("-") + kWordJoiner);
    if (!HasJapanese(text))
        return text;
    // A full-width mark brings its own room, so the space that parts the phrase after it takes none.
    static const QRegularExpression kSpaceAfterMark(QStringLiteral("(?<=[、。！？：]) "));
    text.replace(kSpaceAfterMark, QString(kZeroWidthSpace));
    // The breaks are those of the text that is drawn, with its tags taken out.
    QString drawn;
    std::vector<qsizetype> placeOf; // where each drawn character stands in the text
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'<') {
            const qsizetype end = text.indexOf(u'>', i);
            if (end > i && !text.mid(i + 1, end - i - 1).contains(u'<')) {
                i = end;
                continue;
            }
        }
        drawn += text[i];
        placeOf.push_back(i);
    }
    std::vector<bool> joinBefore(std::size_t(text.size()), false);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, drawn);
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < drawn.size(); at = breaks.toNextBoundary()) {
        if (!IsSpace(drawn[at - 1]) && !IsSpace(drawn[at]))
            joinBefore[std::size_t(placeOf[std::size_t(at)])] = true;
    }
    QString joined;
    joined.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (joinBefore[std::size_t(i)])
            joined += kWordJoiner;
        joined += text[i];
    }
    return joined;
}

} // namespace Quor::Tumbo
