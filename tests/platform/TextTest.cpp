/*
 * Checks glyph lookup, colour markup, value formatting, cultures, enumeration names, identifiers
 * and the shortening of stack traces. Tables pair an input with its expected text and run through
 * a single loop, so a new case usually needs one more row. Formatting follows the current culture
 * unless one is passed in, which is why the culture test sets it anew for each row. Characters
 * outside ASCII appear throughout, since text must be handled by character and not by byte.
 */
#include "platform/text/ColorMarkup.h"
#include "platform/text/Format.h"
#include "platform/text/GlyphAtlasFont.h"
#include "platform/text/Guid.h"
#include "platform/text/LumUtil.h"
#include "support/platform/PlatformTest.h"

#include <limits>

namespace Quor::Tumbo::Testing {
namespace {

// Two names differ in case alone, and a negative value and a small underlying type are included,
// for the parsing test below.
enum class Side : qint8 { Left = -1, Right = 1, RIGHT };
TUMBO_ENUM_NAMES(Side, Left, Right, RIGHT)

struct Door {
    enum class State { Open, Shut };
    friend TUMBO_ENUM_NAMES(State, Open, Shut)
};

using TextTest = PlatformTest;

TEST_F(TextTest, AGlyphAtlasHasEveryPrintableCharacterAndAQuestionMarkForTheRest) {
    const auto font = GlyphAtlasFont::FromFamily("Quicksand", 20);
    ASSERT_TRUE(font);
    EXPECT_GE(font->LineHeight(), font->Ascent());
    const GlyphMetrics* h = font->Find(u'H');
    const GlyphMetrics* g = font->Find(u'g');
    ASSERT_TRUE(h && g);
    EXPECT_GT(h->advance, h->bearingX);
    // The vertical bearing is the distance from the baseline up to the top of the glyph, so
    // subtracting the height gives its bottom edge.
    EXPECT_EQ(h->bearingY - h->height, 0) << "on the baseline";
    EXPECT_LT(g->bearingY - g->height, 0) << "below it";
    EXPECT_GT(h->bearingY, font->Ascent() / 2);
    EXPECT_EQ(font->FindOrQuestionMark(u'\u2603'), font->Find(u'?'));
    int covered = 0;
    // Counts the pixels of the glyph that are more than half opaque. The two stems of an H alone
    // should give more than one per row.
    for (int y = 0; y < h->rect.height(); ++y)
        for (int x = 0; x < h->rect.width(); ++x)
            covered += font->Alpha(h->rect.x() + x, h->rect.y() + y) > 0.5f;
    EXPECT_GT(covered, h->rect.height()) << "its strokes are in the atlas";
    EXPECT_FALSE(GlyphAtlasFont::FromFontData("no font", 20));
}

TEST_F(TextTest, HonoursColourTagsAndShowsAllOtherMarkupLiterally) {
    // Color tags count when they carry six hexadecimal digits; a named color is shown as text. An
    // unclosed tag is closed at the end, and everything else is escaped.
    const std::pair<QString, QString> cases[] = {
        {"<color=#ffcc00>[WARN] : low</color>", R"(<font color="#ffcc00">[WARN] : low</font>)"},
        {"<b>bold</b> & <img src=x>", "&lt;b&gt;bold&lt;/b&gt; &amp; &lt;img src=x&gt;"},
        {"<color=red>x</color>", "&lt;color=red&gt;x&lt;/color&gt;"},
        {"<color=#00cc00>open", R"(<font color="#00cc00">open</font>)"},
        {"a\nb", "a<br>b"},
    };
    for (const auto& [text, styled] : cases)
        EXPECT_EQ(ColorMarkup::ToStyledText(text), styled) << text.toStdString();
}

TEST_F(TextTest, FormatsEachKindOfValue) {
    // Halves round to the even digit, so 2.5 gives 2 and 3.5 gives 4, and a result that rounds to
    // zero loses its minus sign. The lowest 64-bit integer has no positive counterpart, so it
    // cannot simply be negated. A negative width pads on the right. The negative time span is one
    // day, one hour, one minute and 1.5 seconds.
    const std::pair<QString, QString> cases[] = {
        {Format("{1}{0}{1}", "a", std::string("é")), "éaé"},
        {Format("{0} {1} {2}", true, false, 'c'), "True False c"},
        {Format("{0} {1} {2}", Side::Left, Side{7}, quint8{200}), "Left 7 200"},
        {Format("{0:N0} {1:N0} {2:n2}", 1234567, -999, 1000), "1,234,567 -999 1,000.00"},
        {Format("{0:N0}", std::numeric_limits<qint64>::min()), "-9,223,372,036,854,775,808"},
        {Format("{0:D4} {1:D2} {2:D2}", 5, -3, 123), "0005 -03 123"},
        {Format("{0:X8} {1:x} {2:X}", 0xBEEFu, 255, -1), "0000BEEF ff FFFFFFFF"},
        {Format("{0:n2} {1:F2} {2:N6}", 1234.567f, 1234.5, 0.25f), "1,234.57 1234.50 0.250000"},
        {Format("{0:F0} {1:F0} {2:F2}", 2.5, 3.5, -0.001), "2 4 0.00"},
        {Format("{0} {1} {2} {3} {4}", 0.1f, 3.0f, 1 / 3.0f, 1e7f, 0.1 + 0.2), "0.1 3 0.3333333 1E+07 0.3"},
        {Format("{0:N0} {1}", std::nan(""), -std::numeric_limits<float>::infinity()), "NaN -Infinity"},
        {Format("[{0,-5}][{0, 6}][{1,3:D2}]", true, 7), "[True ][  True][ 07]"},
        {Format("{0:g} {1:g}", TimeSpan(1, 2, 3), TimeSpan::FromSeconds(-90061.5)), "1:02:03 -1:1:01:01.5"},
        {Format("{0:yyyy-MM-dd} {0:h:mm:ss tt}", DateTime(2017, 5, 3, 15, 4, 5)), "2017-05-03 3:04:05 PM"},
        {Format("{0:yyyy-MM-dd}", DateTime()), "0001-01-01"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(TextTest, LeavesWhatItCannotFillAndNeverExpandsAnArgument) {
    // Doubled braces become single ones, and the argument, itself "{0}", goes in between without
    // being expanded again. Placeholders without a matching argument or with a malformed body stay
    // as written.
    EXPECT_EQ(Format("{{{0}}} {1} {name} {} {0,x} {0", "{0}"), "{{0}} {1} {name} {} {0,x} {0");
}

TEST_F(TextTest, FollowsTheCurrentCulture) {
    const struct {
        QString name, number, march;
    } cases[] = {{"en-US", "1,234,567.50", "March"},
                 {"de-DE", "1.234.567,50", "März"},
                 {"fr-FR", "1\u00A0234\u00A0567,50", "mars"},
                 {"ja-JP", "1,234,567.50", "3月"}};
    for (const auto& [name, number, march] : cases) {
        Culture::SetCurrent(Culture(name));
        EXPECT_EQ(Culture::Current().Name(), name);
        EXPECT_EQ(ToText(1234567.5, "N2"), number);
        EXPECT_EQ(Culture::Current().ParseNumber(number), 1234567.5);
        // Months are counted from zero, so 2 is March.
        EXPECT_EQ(Culture::Current().MonthNames().value(2), march);
        EXPECT_EQ(Format(Culture::Invariant(), "{0}", 0.5), "0.5");
    }
    // A culture that is not supported falls back to American English.
    EXPECT_EQ(Culture("es-ES").Name(), "en-US");
}

TEST_F(TextTest, SortsAndUpperCasesAsAReaderExpects) {
    const Culture german("de-DE");
    // By character code, both Ä and a small a would come after B.
    EXPECT_LT(german.Compare("Äpfel", "Birne"), 0);
    EXPECT_LT(german.Compare("apfel", "Birne"), 0);
    EXPECT_EQ(german.ToUpper("würfel"), "WÜRFEL");
}

TEST_F(TextTest, NamesEnumerationsBothWays) {
    EXPECT_EQ(EnumNames<Door::State>(), QStringList({"Open", "Shut"}));
    EXPECT_EQ(EnumName(Qt::Tuesday), "Tuesday");
    EXPECT_EQ(ParseEnum<Qt::DayOfWeek>("Friday"), Qt::Friday);

    EXPECT_EQ(ParseEnum<Side>("left"), std::nullopt);
    EXPECT_EQ(ParseEnum<Side>("left", Qt::CaseInsensitive), Side::Left);
    // An exact match wins, although Right is declared earlier and also matches when case is
    // ignored.
    EXPECT_EQ(ParseEnum<Side>("RIGHT", Qt::CaseInsensitive), Side::RIGHT);
    EXPECT_EQ(ParseEnum<Side>("-1"), Side::Left);
    // The value does not fit in the 8-bit type; cutting it down would give 44 instead of a
    // failure.
    EXPECT_EQ(ParseEnum<Side>("300"), std::nullopt);
}

TEST_F(TextTest, MakesDistinctRandomGuids) {
    const QUuid guid = NewGuid();
    EXPECT_EQ(guid.version(), QUuid::Random);
    EXPECT_NE(guid, NewGuid());
}

TEST_F(TextTest, CutsAStackTraceToOneLine) {
    // The line break becomes a space and the text is cut to 512 characters: 3 in front and 509 of
    // the 600 that follow.
    EXPECT_EQ(LumUtil::FormatStackTrace("a\nb" + QString(600, u'c')), "a b" + QString(509, u'c'));
}

} // namespace
} // namespace Quor::Tumbo::Testing
