// How the texts of every screen read, in each language: where their lines may break, their script and their words.

#include "engine/localization/Localization.h"
#include "engine/localization/StringTable.h"
#include "platform/files/Files.h"
#include "support/engine/PhoneTest.h"
#include "support/engine/ShippedContent.h"
#include "ui/text/Fonts.h"
#include "ui/text/Phrases.h"

#include <QTextLayout>

namespace Quor::Tumbo::Testing {
namespace {

/// The block page's texts of one language, from its table of `'key': ['en', 'de', 'fr', 'ja']` rows.
std::map<QString, QString> BlockPageTexts(const QString& locale) {
    static const QRegularExpression kRow(R"re('([\w.]+)':\s*\[((?:\s*'(?:[^'\\]|\\.)*',?){4})\s*\])re");
    static const QRegularExpression kText(R"re('((?:[^'\\]|\\.)*)')re");
    const QString table = QString::fromUtf8(ReadFile(TUMBO_SOURCE_DIR "/src/blocks/page/web/js/strings.js"));
    std::map<QString, QString> texts;
    for (const QRegularExpressionMatch& row : kRow.globalMatch(table)) {
        QStringList columns;
        for (const QRegularExpressionMatch& text : kText.globalMatch(row.captured(2)))
            columns << text.captured(1).replace("\\'", "'").replace("\\n", "\n");
        texts["page:" + row.captured(1)] = columns.value(int(kLocales.indexOf(locale)));
    }
    return texts;
}

class Words : public PhoneTest {
protected:
    Words() { ExtractResources(); }
    ~Words() override { EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString(); }

    /// The app's texts and the block page's, by key.
    std::map<QString, QString> TextsOf(const QString& locale) {
        std::map<QString, QString> texts = BlockPageTexts(locale);
        EXPECT_GT(texts.size(), 200u) << "The block page's table is not read.";
        for (const QString& path : Localization::GetLocalizationJsonFilePaths(locale)) {
            const StringTable table =
                StringTable::LoadStringsFromSmartlingJSONFile(Localization::GetJsonContentsFromLocalizationFile(path));
            texts.insert(table.StringMap().begin(), table.StringMap().end());
        }
        return texts;
    }

    QStringList faults;
};

/// The lines of a text as a label lays it out at that width.
QStringList LinesOf(const QString& text, qreal width) {
    const bool isJapanese = Phrases::IsMostlyJapanese(text);
    QString shown = Phrases::Joined(text);
    shown.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shown, Fonts::AtSize(Fonts::Get({}, false, isJapanese), 28));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << shown.mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
    }
    layout.endLayout();
    return lines;
}

/// A space, or the zero-width one that parts two phrases after a full-width mark.
bool IsPhraseBreak(QChar character) {
    return character.isSpace() || character == QChar(0x200B);
}

bool EndsAtABreak(const QString& line) {
    return line.isEmpty() || IsPhraseBreak(line.back()) || line.back() == QChar::LineSeparator;
}

bool IsOnePhrase(QString line) {
    while (!line.isEmpty() && IsPhraseBreak(line.back()))
        line.chop(1);
    return std::ranges::none_of(line.trimmed(), IsPhraseBreak);
}

// The narrowest labels of the app, a tabletop button's, and wider ones: at every width a Japanese line ends only
// between phrases, unless a single phrase is wider than the line (which the label then draws smaller), and no French
// line starts with the punctuation that belongs to the word before it.
TEST_F(Words, EveryTextBreaksOnlyWhereItsLanguageAllows) {
    static const QRegularExpression kFrenchLineStart(R"(^[!?:;»])");
    const qreal kWidths[] = {150, 220, 320, 480};
    for (const auto& [key, text] : TextsOf("fr-FR")) {
        for (const qreal width : kWidths) {
            const QStringList lines = LinesOf(text, width);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (lines[i].contains(kFrenchLineStart) || (i + 1 < lines.size() && lines[i].trimmed().endsWith(u'«')))
                    faults << QString("fr-FR %1 at %2: \"%3\"").arg(key).arg(width).arg(lines.join(" | "));
            }
        }
    }
    for (const auto& [key, text] : TextsOf("ja-JP")) {
        if (key.startsWith("acknowledgements."))
            continue; // a parent's prose, in ordinary Japanese
        for (const qreal width : kWidths) {
            const QStringList lines = LinesOf(text, width);
            for (const QString& line : lines.mid(0, lines.size() - 1)) {
                if (!EndsAtABreak(line) && !IsOnePhrase(line))
                    faults << QString("ja-JP %1 at %2: \"%3\"").arg(key).arg(width).arg(lines.join(" | "));
            }
        }
    }
}

TEST_F(Words, FrenchPunctuationKeepsANoBreakSpaceBeforeIt) {
    static const QRegularExpression kBreakingSpace(R"( [!?:;»]|« |[\x{00A0}][!?;])");
    for (const auto& [key, text] : TextsOf("fr-FR")) {
        if (text.contains(kBreakingSpace))
            faults << "fr-FR " + key + ": \"" + text + "\"";
    }
}

// Children's Japanese: kana that a child of eight reads, phrases short enough to take in at a glance, each with a
// space after it, and one word for each thing.
TEST_F(Words, JapaneseIsWrittenInPhrasesOfKana) {
    static const QRegularExpression kKanji(R"([\x{3400}-\x{4DBF}\x{4E00}-\x{9FFF}])");
    static const QRegularExpression kOtherWords("トリック|とくいわざ|ワザ|アーム|じゅうでんドック");
    static const QRegularExpression kPlaceholder(R"(\{\d+[^}]*\})");
    constexpr qsizetype kLongestPhrase = 14;
    for (const auto& [key, text] : TextsOf("ja-JP")) {
        if (key.startsWith("acknowledgements."))
            continue;
        if (text.contains(kKanji) || text.contains(kOtherWords))
            faults << "ja-JP " + key + " has other words: \"" + text + "\"";
        for (const QString& phrase : QString(text).replace(kPlaceholder, "X").split(QRegularExpression(R"(\s+)"))) {
            if (phrase.size() > kLongestPhrase && Phrases::HasJapanese(phrase))
                faults << "ja-JP " + key + " has a phrase without spaces: \"" + phrase + "\"";
        }
    }
}

// Each language says one thing in one word, as its glossary has it, and no text stands in capitals.
TEST_F(Words, EachLanguageKeepsToItsGlossaryWithoutCapitals) {
    // Tumbo's battery is charged, not Tumbo: his energy is a need that cubes fill, and has a meter of its own.
    // Explorer's night button is told by what it shows, a sun that turns into a moon, not by a grown-up's name.
    const std::map<QString, QRegularExpression> kAvoided{
        // Tumbo is bored, not boring.
        {"de-DE", QRegularExpression(R"(Ladegerät|\bLader\b|Kunststück|\bGabel|\bArme?\b|deines Tumbo\b|)"
                                     R"(Tumbo ist (auf)?geladen|Spiel-Anzeige|\bnah zu\b|)"
                                     R"(Tumbo (wird|ist) langweilig|wird Tumbo langweilig|Nachtsicht)")},
        {"fr-FR", QRegularExpression(R"(fourche|Tumbo est (re)?chargé(?!\p{L})|voir la nuit|vision de nuit)")},
        {"en-US", QRegularExpression(R"(\bforklift\b|Tumbo is (re)?charged|night vision)")},
        {"ja-JP", QRegularExpression(R"(トリック|とくいわざ|Tumboは じゅうでん できた|デバイスID|ナイトビジョン)")},
    };
    static const QRegularExpression kCapitals(R"(\b(?!(?:SDK|WLAN|USB|GNU|ID)\b)\p{Lu}{4,}\b)");
    for (const QString& locale : kLocales) {
        for (const auto& [key, text] : TextsOf(locale)) {
            if (text.contains(kAvoided.at(locale)))
                faults << locale + " " + key + " says it in other words: \"" + text + "\"";
            if (text.contains(kCapitals))
                faults << locale + " " + key + " stands in capitals: \"" + text + "\"";
        }
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
