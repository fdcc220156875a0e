/*
 * Runs the localization code against string files that each test writes into the phone's own
 * folder. Locale choice, string lookup, count labels and the bad word filter all start from the
 * device language or from those files, so a test must write them before it loads strings or opens
 * the filter. Lookups return text, while faulty files and missing keys show only in the log, which
 * the tests read as well. The last test decodes escapes without any files.
 */
#include "engine/localization/Localization.h"

#include "engine/localization/BadWordsFilterManager.h"
#include "engine/localization/UnicodeUtil.h"
#include "platform/files/Files.h"
#include "support/engine/PhoneTest.h"

namespace Quor::Tumbo::Testing {
namespace {

class LocalizationTest : public PhoneTest {
protected:
    void Write(const QString& path, const QByteArray& text) {
        WriteFileSafely(Folder() + "/tumbo/LocalizedStrings/" + path, text);
    }
};

TEST_F(LocalizationTest, ChoosesLocaleFontAndCultureByLanguage) {
    phone().State().device.language = SystemLanguage::Japanese;
    // The font follows from the locale, and asking for the strings' locale is what makes the
    // choice. Asked earlier, the font answer is still false even on a Japanese device.
    EXPECT_FALSE(Localization::UseJapaneseFont()) << "nothing is chosen yet";
    EXPECT_EQ(Localization::GetStringsLocale(), "ja-JP");
    EXPECT_TRUE(Localization::UseJapaneseFont());

    const std::tuple<SystemLanguage, QString, QString> cases[] = {{SystemLanguage::Other, "en-US", "1,234,567"},
                                                                  {SystemLanguage::German, "de-DE", "1.234.567"}};
    for (const auto& [language, locale, number] : cases) {
        EXPECT_EQ(Localization::LoadLocaleAndCultureInfo(true, language), locale);
        EXPECT_EQ(Localization::GetCurrentFontBundleVariant(), "latin");
        EXPECT_EQ(Localization::GetNumber(1234567), number);
    }
    // The last loop round forced de-DE, and a later call without the override flag keeps it
    // although French is passed in.
    EXPECT_EQ(Localization::LoadLocaleAndCultureInfo(false, SystemLanguage::French), "de-DE") << "an override lasts";
}

TEST_F(LocalizationTest, MergesTheLocalesFilesAndSkipsWhatIsFaulty) {
    Write("en-US/A.json", R"({"smartling": {"translation": "no"}, "twice": {"translation": "first"}, "bare": {},
        "escapes": {"note": 1, "translation": "ü\n\"b\" \t \u0041 \\"}})");
    Write("en-US/B.json", "{ broken");
    // Defines a key that A.json also has. The later file wins, so the lookup below gives "second",
    // and the broken B.json between them does not stop the merge.
    Write("en-US/C.json", R"({"twice": {"translation": "second"}})");
    // Subfolders and other locales are not read, so "elsewhere" counts as missing although two
    // files define it.
    Write("en-US/deeper/D.json", R"({"elsewhere": {"translation": "no"}})");
    Write("de-DE/A.json", R"({"elsewhere": {"translation": "nein"}})");
    log.ExpectError("B.json");
    log.ExpectError("bare");
    Localization::LoadStrings();

    EXPECT_EQ(Localization::Get("twice"), "second");
    EXPECT_EQ(Localization::Get("escapes"), "ü\n\"b\" \\t \\u0041 \\\\");
    Localization::SetShowDebugLocText(true);
    EXPECT_EQ(Localization::Get("twice"), "@twice");

    log.Clear();
    // Debug text is still switched on here, yet a missing key comes back bare, without the @ that
    // a found key gets.
    for (const QString key : {"smartling", "bare", "elsewhere"})
        EXPECT_EQ(Localization::Get(key), key);
    EXPECT_EQ(log.Count("LocalizedString.Get.MissingKey"), 3);
    EXPECT_FALSE(log.Mentions("elsewhere"));
}

TEST_F(LocalizationTest, CountsThings) {
    Write("en-US/A.json", R"({"label.simpleCount": {"translation": "{0} {1}"},
        "cube.singular": {"translation": "cube"}, "cube.plural": {"translation": "cubes"}})");
    Localization::LoadStrings();
    // Zero takes the plural, and only 1 takes the singular. The number is formatted before it
    // fills {0}, hence the comma in 1,200.
    EXPECT_EQ(Localization::GetCountLabel("cube", 0), "0 cubes");
    EXPECT_EQ(Localization::GetCountLabel("cube", 1), "1 cube");
    EXPECT_EQ(Localization::GetCountLabel("cube", 1200), "1,200 cubes");
}

TEST_F(LocalizationTest, TheFilterFindsBadWordsAndNeverLogsWhatWasTyped) {
    // The # line and the blank one are skipped, and the unclosed group costs one error without
    // stopping the lines after it. Spaces inside a pattern do not count, so the third line finds
    // the word "Sprout" in any case but not "sprouts". Both line endings are accepted.
    Write("en-US/BadWords.txt", "# turnip\r\n\r\n\\b sp rout \\b\r\n(unclosed\nkale\n");
    log.ExpectError("InvalidExpression");
    Open(TemplateFrom("import Tumbo.Engine; BadWordsFilterManager {}"));
    const auto* filter = BadWordsFilterManager::Instance();

    EXPECT_FALSE(filter->Contains("# turnip and sprouts"));
    EXPECT_TRUE(filter->Contains("a Sprout"));
    EXPECT_TRUE(filter->Contains("Robin likes KALE"));
    EXPECT_EQ(log.Entries().back().value, "Matched bad word: <PII> with regex: kale in locale: en-US");
    EXPECT_FALSE(log.Mentions("Robin"));
}

TEST_F(LocalizationTest, DecodesUnicodeEscapes) {
    log.ExpectError("Unable to convert '0x00zz' to an integer.");
    const std::pair<QString, QString> cases[] = {
        {R"(a\u0041b)", "aAb"}, {R"(a\nb\\c)", R"(anb\c)"}, {"a\\", "a"}, {R"(\U41)", "A"}, {R"(a\u00zzb)", "aub"}};
    for (const auto& [escaped, decoded] : cases)
        EXPECT_EQ(UnicodeUtil::ReadUnicodeEscapedString(escaped), decoded);
}

} // namespace
} // namespace Quor::Tumbo::Testing
