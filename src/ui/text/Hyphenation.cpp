#include "ui/text/Hyphenation.h"

#include "platform/core/Runtime.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringConverter>

#include <hyphen.h>

#include <memory>
#include <vector>

namespace Quor::Tumbo {
namespace {

constexpr QChar kSoftHyphen(0x00AD);
constexpr qsizetype kLongest = 12; // letters that a word keeps together when no pattern knows it

// Debian's patterns, of the hyphen-de and hyphen-fr packages.
const QHash<QString, QString> kPatternFiles{{"de", "/usr/share/hyphen/hyph_de_DE.dic"},
                                            {"fr", "/usr/share/hyphen/hyph_fr.dic"}};

struct Dictionary {
    std::unique_ptr<HyphenDict, decltype(&hnj_hyphen_free)> patterns{nullptr, &hnj_hyphen_free};
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
};

/// Of the whole run: each language's patterns, loaded when a word first needs them.
struct Dictionaries {
    QHash<QString, std::shared_ptr<Dictionary>> loaded;
};

std::shared_ptr<Dictionary> DictionaryFor(const QString& language) {
    auto& loaded = Runtime::Service<Dictionaries>().loaded;
    if (const auto known = loaded.find(language); known != loaded.end())
        return *known;
    auto dictionary = std::make_shared<Dictionary>();
    const QString file = kPatternFiles.value(language);
    if (!file.isEmpty() && QFile::exists(file)) {
        dictionary->patterns.reset(hnj_hyphen_load(QFile::encodeName(file).constData()));
        if (dictionary->patterns && QByteArray(dictionary->patterns->cset).startsWith("ISO8859-1"))
            dictionary->encoding = QStringConverter::Latin1;
    }
    loaded.insert(language, dictionary);
    return dictionary;
}

/// The word with soft hyphens where its patterns allow a break; the word as it is without patterns.
QString BySyllables(const QString& word, const Dictionary& dictionary) {
    if (!dictionary.patterns)
        return word;
    const QByteArray lower = QStringEncoder(dictionary.encoding).encode(word.toLower());
    // One byte for each letter in both of the encodings that can be told: the patterns' breaks are by letter.
    if (lower.size() != word.size())
        return word;
    std::vector<char> breaks(std::size_t(lower.size()) + 5);
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    const int failed = hnj_hyphen_hyphenate2(dictionary.patterns.get(), lower.constData(), int(lower.size()),
                                             breaks.data(), nullptr, &rep, &pos, &cut);
    if (rep) {
        for (qsizetype i = 0; i < lower.size(); ++i)
            std::free(rep[i]);
        std::free(rep);
    }
    std::free(pos);
    std::free(cut);
    if (failed)
        return word;
    QString broken;
    for (qsizetype i = 0; i < word.size(); ++i) {
        broken += word[i];
        if ((breaks[std::size_t(i)] & 1) && i + 1 < word.size())
            broken += kSoftHyphen;
    }
    return broken;
}

QString EveryFewLetters(const QString& word, qsizetype longest) {
    QString broken;
    qsizetype run = 0;
    for (const QChar letter : word) {
        run = letter == kSoftHyphen ? 0 : run + 1;
        if (run > longest) {
            broken += kSoftHyphen;
            run = 1;
        }
        broken += letter;
    }
    return broken;
}

} // namespace

QString Hyphenation::Breakable(const QString& text, const QString& culture, bool anywhere) {
    static const QRegularExpression kWord(QStringLiteral("[\\p{L}\\p{M}]{2,}"));
    const std::shared_ptr<Dictionary> dictionary = DictionaryFor(culture.section('-', 0, 0));
    QString broken;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& word : kWord.globalMatch(text)) {
        broken += text.mid(done, word.capturedStart() - done);
        const QString letters = word.captured();
        // Japanese and Chinese break between their letters already.
        const bool isLatin = letters.front().script() == QChar::Script_Latin;
        broken += !isLatin   ? letters
                  : anywhere ? EveryFewLetters(letters, 1)
                             : EveryFewLetters(BySyllables(letters, *dictionary), kLongest);
        done = word.capturedEnd();
    }
    return broken + text.mid(done);
}

} // namespace Quor::Tumbo
