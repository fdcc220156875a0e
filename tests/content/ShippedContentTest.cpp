// Checks of what the authors wrote, whatever feature it belongs to.

#include "support/engine/ShippedContent.h"
#include "engine/localization/BadWordsFilterManager.h"
#include "engine/localization/Localization.h"
#include "engine/localization/StringTable.h"
#include "platform/files/Files.h"
#include "support/engine/PhoneTest.h"

#include <QDirIterator>

namespace Quor::Tumbo::Testing {
namespace {

// Takes the first group of each match, so a pattern needs one. The set drops repeats and order.
std::set<QString> Captures(const QString& text, const QRegularExpression& pattern) {
    std::set<QString> captures;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        captures.insert(match.captured(1));
    return captures;
}

std::set<QString> Placeholders(const QString& text) {
    // Keeps the number and leaves out the format after it: "{1:N0} of {0}" gives 0 and 1, the same
    // as "{0} of {1}". A translation may therefore reorder its placeholders.
    static const QRegularExpression kPlaceholder(R"(\{(\d+)[^{}]*\})");
    return Captures(text, kPlaceholder);
}

/// The ways in which a source or a document names a key in full, each with what is appended to it.
struct KeyUse {
    QRegularExpression pattern;
    // The default has one ending and not none, because KeysInUse adds a key once for each ending.
    QStringList endings{""};
};

// The first pattern passes over colours, that is three to eight hexadecimal digits after the "#",
// and it and the third skip a literal that a plus sign follows, since that is just the beginning
// of a key. Names with a count need two texts: GetCountLabel("a.b") asks for both a.b.singular and
// a.b.plural.
const KeyUse kKeyUses[] = {
    {QRegularExpression(R"re("#(?![[:xdigit:]]{3,8}")([a-zA-Z][\w.]*\w)"(?!\s*\+))re")},
    {QRegularExpression(R"re((?:Localization::Get|GetWithArgs)\(\s*"([^"]+)"\s*[,)])re")},
    {QRegularExpression(
        R"re((?<!"_)(?i:title|description|text|label|loc|localization)Key"?\s*[:=]\s*"(\w+(?:\.\w+)+)"(?!\s*\+))re")},
    {QRegularExpression(
         R"re(Localization::Get(?:SingularName|PluralName|AmountName|CountLabel)\(\s*"([^"]+)"\s*[,)])re"),
     {".singular", ".plural"}},
    {QRegularExpression(R"re("_LocKey"\s*:\s*"([^"]+)")re"), {".singular", ".plural"}}, // of an inventory item
    {QRegularExpression(R"re("_LocalizationKey"\s*:\s*"([^"]+)")re")},
};

/// Each with a file that uses it.
std::map<QString, QString> KeysInUse() {
    std::map<QString, QString> keys;
    // Lines that are comments from their start are taken out, so that a key mentioned there does
    // not count as used. A comment behind code stays in.
    const QRegularExpression commentLine(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
    for (const char* folder : {TUMBO_SOURCE_DIR "/src", TUMBO_SOURCE_DIR "/content"}) {
        QDirIterator files(folder, {"*.qml", "*.json", "*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString text = QString::fromUtf8(ReadFile(files.next())).remove(commentLine);
            for (const KeyUse& use : kKeyUses) {
                for (const QString& key : Captures(text, use.pattern)) {
                    for (const QString& ending : use.endings)
                        keys[key + ending] = files.fileName();
                }
            }
        }
    }
    // A key found in several files is listed with the last one read.
    return keys;
}

class ShippedContentTest : public PhoneTest {
protected:
    // Unpacks the content before a test body looks for its files.
    ShippedContentTest() { ExtractResources(); }
    // Tests collect their faults and the destructor reports them together, so one run lists them
    // all and does not stop at the first. GoogleTest allows EXPECT in a destructor, but not
    // ASSERT.
    ~ShippedContentTest() override { EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString(); }

    StringTable::Map StringsOf(const QString& locale) {
        StringTable::Map strings;
        for (const QString& path : Localization::GetLocalizationJsonFilePaths(locale)) {
            SCOPED_TRACE(path.toStdString());
            const StringTable table =
                StringTable::LoadStringsFromSmartlingJSONFile(Localization::GetJsonContentsFromLocalizationFile(path));
            for (const auto& [key, text] : table.StringMap()) {
                // try_emplace keeps the first text and returns its entry either way, so the
                // comparison fails just for a key that comes again with a different text. The same
                // text twice is accepted.
                if (strings.try_emplace(key, text).first->second != text)
                    faults << locale + ": " + QFileInfo(path).fileName() + " gives a second text for " + key;
                // JSON escapes are decoded by now, so a backslash that is left was escaped twice
                // in the file, as in "\\n".
                if (text.contains('\\'))
                    faults << locale + ": " + key + " has an escape that is not decoded";
            }
        }
        return strings;
    }

    QStringList faults;
};

TEST_F(ShippedContentTest, EveryLocaleHasTheSameKeysWithTheSamePlaceholders) {
    const auto english = StringsOf("en-US");
    // With no English texts, the first loop below would have nothing to compare.
    ASSERT_FALSE(english.empty());
    // Leaves out the first locale, which has to be en-US, the one that the others are compared
    // with.
    for (const QString& locale : kLocales.mid(1)) {
        const auto translated = StringsOf(locale);
        for (const auto& [key, text] : english) {
            if (!translated.contains(key))
                faults << locale + " lacks " + key;
            else if (Placeholders(translated.at(key)) != Placeholders(text))
                faults << locale + " has other placeholders in " + key;
        }
        // The other direction, for keys that a translation has and English does not.
        for (const auto& [key, text] : translated) {
            if (!english.contains(key))
                faults << "en-US lacks " + key + " of " + locale;
        }
    }
}

TEST_F(ShippedContentTest, EveryKeyInUseHasAText) {
    const auto english = StringsOf("en-US");
    const auto keys = KeysInUse();
    // A key known to be in use. If the patterns stopped matching, the loop below would be empty
    // and the test would pass without checking anything.
    EXPECT_TRUE(keys.contains("label.simpleCount")) << "The search for keys is broken.";
    for (const auto& [key, file] : keys) {
        if (!english.contains(key))
            faults << file + " uses " + key + ", which has no text";
    }
}

// A text that a template writes out is shown as it is in every language. Only the name is the same everywhere, and the
// panes for developers are in English.
TEST_F(ShippedContentTest, TemplatesShowTranslatedTextsOnly) {
    // Matches a literal given to one of these properties unless it starts with "#", the sign of a
    // key.
    static const QRegularExpression kWrittenOut(R"re(\b(?:text|title|placeholder|detail)\s*:\s*"([^"#][^"]*)")re");
    // Two letters in a row, of any script, make a word, so "5 %" or a lone "x" needs no
    // translation.
    static const QRegularExpression kWords(R"(\p{L}{2,})");
    int templates = 0;
    QDirIterator files(TUMBO_SOURCE_DIR "/src", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Counted before the developer panes are skipped, because the check at the end is about
        // whether the search finds templates at all.
        ++templates;
        // Developer panes are for the app's makers, and stay in English.
        if (files.fileName().contains("Debug") || path.contains("/src/devtools/") || path.contains("/src/viz/"))
            continue;
        for (const QString& text : Captures(QString::fromUtf8(ReadFile(path)), kWrittenOut)) {
            if (text.contains(kWords) && text.compare("Tumbo", Qt::CaseInsensitive) != 0)
                faults << files.fileName() + " shows \"" + text + "\" untranslated";
        }
    }
    EXPECT_GT(templates, 0) << "The search for templates is broken.";
}

TEST_F(ShippedContentTest, EveryLocaleHasItsLongTextsAndABadWordsListThatSparesHarmlessWords) {
    // For each locale, first texts that the filter must catch, with capitals and stretched letters
    // among them, then texts that it must let pass. Several of the latter hold a bad word inside a
    // longer one, as "class" does.
    const std::map<QString, std::pair<QStringList, QStringList>> badAndHarmless{
        {"en-US", {{"oh SHIT!", "fuuuck", "you ass"}, {"I pass the class", "a peacock in Scunthorpe", "Dickens", ""}}},
        {"de-DE", {{"SCHEIẞE", "Du Arschloch"}, {"Marsch zum Barsch", "Schuhregal", "Hallo Jürgen"}}},
        {"fr-FR",
         {{"Merde alors", "espèce de con"}, {"un flacon de confiture", "pique-nique", "il habite ici", "conçu"}}},
        {"ja-JP", {{"しね！", "このバカヤロー"}, {"たのしいしね", "パチンコ", "ファックス", "こんにちは"}}},
    };
    for (const QString& locale : kLocales) {
        SCOPED_TRACE(locale.toStdString());
        // Set before the long texts are read and the filter is made, so that both belong to this
        // language.
        UseLocale(locale);
        EXPECT_NE(Localization::ReadLocalizedTextFromFile("PrivacyPolicy.txt"), "");
        EXPECT_NE(Localization::ReadLocalizedTextFromFile("TermsOfUse.txt"), "");

        const auto* filter = Scene::Create<BadWordsFilterManager>();
        Step();
        // `at` throws for a locale that the table lacks, so a new language cannot go unchecked.
        for (const QString& text : badAndHarmless.at(locale).first)
            EXPECT_TRUE(filter->Contains(text)) << text.toStdString();
        for (const QString& text : badAndHarmless.at(locale).second)
            EXPECT_FALSE(filter->Contains(text)) << text.toStdString();
    }
}

TEST_F(ShippedContentTest, NoTwoTemplatesOrDocumentsOfABundleShareAName) {
    for (const QString& file : ShippedBundleFiles()) {
        const auto bundle = AssetBundle::LoadFromFile(file);
        ASSERT_TRUE(bundle) << file.toStdString();
        // The two kinds are checked apart: a template and a document may share a name, two of the
        // same kind may not.
        for (const QStringList& names : {bundle->AssetNames<Template>(), bundle->AssetNames<TextAsset>()}) {
            // Compares neighbours, so it relies on AssetNames to list equal names next to each
            // other.
            if (const auto twice = std::ranges::adjacent_find(names); twice != names.end())
                faults << QFileInfo(file).fileName() + " has two assets named " + *twice;
        }
    }
}

// The lightning is the energy that cubes feed Tumbo with, on its meter and in feeding; the charger and its battery have
// signs of their own, so that a robot fresh off its charger does not seem to contradict a meter that is not full.
TEST_F(ShippedContentTest, TheChargersPicturesDoNotBorrowTheEnergyMetersSign) {
    // The icon's name is read from the meter's template and not repeated here, so the test follows
    // when the meter gets another sign.
    static const QRegularExpression kEnergyIcon(R"re(Energy:\s*"([\w-]+)")re");
    const QString meter = QString::fromUtf8(ReadFile(TUMBO_SOURCE_DIR "/src/ui/meters/NeedBar.qml"));
    const QString energyIcon = kEnergyIcon.match(meter).captured(1);
    // Without a name the search below would prove nothing.
    ASSERT_FALSE(energyIcon.isEmpty()) << "The energy meter's icon is not read.";

    QDirIterator pictures(TUMBO_SOURCE_DIR "/content/builtin/art", {"*charger*.svg"}, QDir::Files);
    int seen = 0;
    for (; pictures.hasNext(); ++seen) {
        // The closing quote belongs to the search, so an icon whose name merely begins with the
        // meter's does not count.
        if (QString::fromUtf8(ReadFile(pictures.next())).contains("icon:" + energyIcon + '"'))
            faults << pictures.fileName() + " shows the energy meter's " + energyIcon;
    }
    // Guards against a search that finds no pictures and so reports no fault.
    EXPECT_GE(seen, 2);
}

} // namespace
} // namespace Quor::Tumbo::Testing
