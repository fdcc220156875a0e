/*
 * Checks what labels say and how they draw it: keys and their arguments, outside text, fitting,
 * line breaks in several languages, very long texts and the filter for typed letters. Most tests
 * show a label from markup, change its text or size, and call Step, since fitting happens in the
 * frame; measurements before that would be those of the old layout. DisplayText is what the label
 * says, while LinesOf looks at the inner text item, whose string can also hold invisible marks
 * that permit or forbid a break. The culture is shared by all labels, so a test that changes it
 * has to set it back.
 */
#include "platform/scene/PhoneScreen.h"
#include "platform/text/Culture.h"
#include "support/ui/UiTest.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/text/Phrases.h"
#include "ui/text/QuorInfiniteScrollView.h"
#include "ui/text/QuorTextLegacy.h"
#include "ui/text/TumboInputFilter.h"
#include "ui/text/TumboText.h"

#include <QTextLayout>

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Texts = UiTest;

TEST_F(Texts, AnAuthoredKeyFollowsItsArgumentsAndOneFromCodeDoesNot) {
    Show(R"(TumboText { objectName: "label"; text: "#label.simpleCount"; toUpper: true })");
    auto* label = Named<TumboText>("label");
    label->SetFormattingArgs({3, "cubes"});
    EXPECT_EQ(label->DisplayText(), "3 CUBES");
    EXPECT_EQ(label->Text(), "#label.simpleCount");

    // A key given in code is resolved at once, so Text returns the finished words, whereas the
    // authored key above stayed in Text and followed its arguments.
    label->SetText("#button.okay");
    label->SetFormattingArgs({4, "sparks"});
    EXPECT_EQ(label->Text(), "OKAY");
    EXPECT_EQ(label->Key(), "button.okay");
    // The arguments set before are kept and fill the new key.
    label->SetKey("label.simpleCount");
    EXPECT_EQ(label->DisplayText(), "4 SPARKS");
    // A lone "#" names no key and is shown as it is.
    label->SetText("#");
    EXPECT_EQ(label->DisplayText(), "#");
}

TEST_F(Texts, OutsideTextIsNeitherAKeyNorMarkup) {
    Show(R"(TumboText { objectName: "plain" } TumboText { objectName: "rich"; richText: true })");
    auto* plain = Named<TumboText>("plain");
    auto* rich = Named<TumboText>("rich");
    // Looks like a key and is followed by arguments, yet it must be neither looked up nor
    // formatted.
    plain->SetPlainText("#button.okay");
    plain->SetFormattingArgs({1});
    EXPECT_EQ(plain->DisplayText(), "#button.okay");

    for (TumboText* label : {plain, rich})
        label->SetPlainText("<img src='missing.png'>");
    // Equal widths mean that the rich label draws the image tag as letters too, instead of loading
    // a picture.
    EXPECT_EQ(rich->PreferredWidth(), plain->PreferredWidth());
    for (TumboText* label : {plain, rich})
        label->SetPlainText("<u>a</u>");
    // The underline tag does work in the rich label: one letter is drawn there against eight
    // characters in the plain one.
    EXPECT_LT(rich->PreferredWidth() * 3, plain->PreferredWidth());
}

TEST_F(Texts, ALegacyLabelKeepsItsKeyAndFormatsPlainTextsToo) {
    Show(R"(QuorTextLegacy { objectName: "label"; text: "#button.yes"; allUppercase: true })");
    auto* label = Named<QuorTextLegacy>("label");
    EXPECT_EQ(label->DisplayText(), "YES");
    label->SetText("#button.no");
    // Joins both to check them at once: Text keeps the key, even when it comes from code, and
    // DisplayText gives the upper-case word.
    EXPECT_EQ(label->Text() + label->DisplayText(), "#button.noNO");
    label->SetText("hi {0}");
    label->SetFormattingArgs({"mia"});
    EXPECT_EQ(label->DisplayText(), "HI MIA");
}

TEST_F(Texts, ALabelWrapsThenShrinksAndOnlyThenCutsOff) {
    Show(R"(TumboText { objectName: "label"; fontSize: 40; text: "Tumbo wants to play with you" })");
    auto* label = Named<TumboText>("label");
    // No width is set yet, so this is the size of the whole text on one line, the measure for the
    // steps below.
    const QSizeF line = label->size();

    // It fits once its size has settled, in the frame.
    label->setWidth(line.width() * 0.8);
    Step();
    EXPECT_EQ(label->DrawnFontSize(), 40);
    EXPECT_GT(label->height(), line.height() * 1.9);
    // With the height held to one line the text can't wrap any further, so the letters have to
    // shrink.
    label->setHeight(line.height());
    Step();
    EXPECT_LT(label->DrawnFontSize(), 40);
    EXPECT_THAT(Screen::TextFaults(), IsEmpty());

    // Too narrow even for the smallest letters allowed, so the fault is reported and the drawing
    // stays within the height.
    label->setWidth(line.width() * 0.3);
    Step();
    EXPECT_THAT(Screen::TextFaults(), ElementsAre("\"Tumbo wants to play with you\" does not fit its label"));
    EXPECT_LE(label->DrawnRect().height(), line.height());
    // Shrinking is no lasting state: with its room back, the label returns to 40.
    label->setSize(line);
    Step();
    EXPECT_EQ(label->DrawnFontSize(), 40);
}

// What the label's glyphs show, line by line, where it wraps.
QStringList LinesOf(TumboText* label) {
    // The label draws through a Qt Quick text item among its children. It has to be there, as its
    // properties are read without a check.
    QQuickItem* glyphs = nullptr;
    for (QQuickItem* child : label->childItems()) {
        if (child->inherits("QQuickText"))
            glyphs = child;
    }
    // Lays the same text out again with the same font, wrap mode and width, which gives the same
    // breaks as on the screen.
    const QString text = glyphs->property("text").toString();
    QTextLayout layout(text, glyphs->property("font").value<QFont>());
    QTextOption option; // Qt Quick's wrap modes are those of its text layout
    option.setWrapMode(QTextOption::WrapMode(glyphs->property("wrapMode").toInt()));
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    // createLine returns an invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the length is read, because it decides where the line
        // ends. The space or soft hyphen at a break stays at the end of its line, where the tests
        // look for it.
        line.setLineWidth(glyphs->width());
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

TEST_F(Texts, AWordTooLongForItsLabelBreaksOnlyWhereAHyphenMayStand) {
    // The smallest size equals the normal one, so the label can't shrink and has to break the
    // word.
    Show(R"(TumboText { objectName: "label"; fontSize: 40; minimumFontSize: 40 })");
    auto* label = Named<TumboText>("label");
    const struct {
        const char* culture;
        QString text;
    } kCases[] = {
        {"de-DE", "Gesichtersucher"},
        {"de-DE", "Klapperschlangenwürfel"},
        {"fr-FR", "Chercheur de visages extraordinaires"},
        {"en-US", "Tumbosupercalifragilistic"},
    };
    for (const auto& [culture, text] : kCases) {
        Culture::SetCurrent(Culture(culture));
        label->SetPlainText(text);
        label->setWidth(120);
        Step();
        const QStringList lines = LinesOf(label);
        ASSERT_GT(lines.size(), 1) << text.toStdString();
        // The last line ends with the text and not at a break, so it is left out.
        for (const QString& line : lines.mid(0, lines.size() - 1)) {
            const QChar last = line.trimmed().back();
            EXPECT_TRUE(line.endsWith(u' ') || last == QChar(0x00AD) || last == u'-')
                << culture << ": " << line.toStdString() << " of " << text.toStdString();
        }
        // The hyphenation marks exist in the drawn string alone; 0x00AD is a soft hyphen, visible
        // where a line breaks at it.
        EXPECT_EQ(label->DisplayText(), text) << "what the label says keeps its words whole";
    }
    Culture::SetCurrent(Culture("en-US"));
}

TEST_F(Texts, AWrappedTextNeverEndsOnAShortWordAlone) {
    Show(R"(TumboText { objectName: "label"; fontSize: 40; minimumFontSize: 40 })");
    auto* label = Named<TumboText>("label");
    // Counts a no-break space as a gap too, because the last two words are tied together with one.
    const auto wordsOf = [](const QString& line) {
        return line.split(QRegularExpression(QStringLiteral("[ \u00a0]")), Qt::SkipEmptyParts).size();
    };
    // Each just too wide for one line.
    for (const QString& text :
         {QStringLiteral("Jetzt kennt Tumbo dich!"), QStringLiteral("Spiele und Tricks füllen sie auf!"),
          QStringLiteral("Dafür gibt es eine Bonuskiste.")}) {
        // Drops the width of the previous round, so that implicitWidth measures the new text on a
        // single line.
        label->setWidth(-1);
        label->SetPlainText(text);
        Step();
        label->setWidth(label->implicitWidth() * 0.9);
        Step();
        const QStringList lines = LinesOf(label);
        ASSERT_EQ(lines.size(), 2) << text.toStdString();
        EXPECT_EQ(wordsOf(lines.back()), 2) << text.toStdString();
        EXPECT_EQ(label->DisplayText(), text);
    }
    label->SetPlainText("Person hinzufügen");
    label->setWidth(label->implicitWidth() * 0.9);
    Step();
    EXPECT_EQ(LinesOf(label).size(), 2) << "two words still part where both do not fit";

    // Where the last two words need smaller letters than the last one alone, the last word stands alone.
    label->SetMinimumFontSize(20);
    label->setWidth(-1);
    // Measures the last word alone to get a width that holds it with a tenth to spare but not
    // together with the word before it.
    label->SetPlainText("Ladestation.");
    Step();
    label->setWidth(label->implicitWidth() * 1.1);
    label->SetPlainText("Tumbo ruht auf der Ladestation.");
    Step();
    // Smaller letters were allowed, down to 20, but keeping the pair together is not worth them.
    EXPECT_EQ(label->DrawnFontSize(), 40);
    EXPECT_EQ(LinesOf(label).back().trimmed(), "Ladestation.");
    // And where they would need a word broken by a hyphen.
    label->SetMinimumFontSize(40);
    label->SetPlainText("Gesichter");
    label->setWidth(-1);
    Step();
    label->setWidth(label->implicitWidth() * 1.1);
    label->SetPlainText("Zwei Gesichter zeigen");
    Step();
    // Soft hyphens are removed and no-break spaces made plain before comparing, so that just the
    // places of the breaks count.
    EXPECT_EQ(LinesOf(label).join('|').remove(QChar(0x00AD)).replace(QChar(0x00A0), u' '), "Zwei |Gesichter |zeigen");
    // Where the words apart need smaller letters too, the pair comes back as it was fitted.
    label->SetMinimumFontSize(16);
    // Clears both width and height, as the next measure needs the natural size.
    label->setSize({-1, -1});
    label->SetPlainText("Tumbo ruht auf der Ladestation und schläft ein");
    Step();
    label->setSize({label->implicitWidth() * 0.4, 100});
    Step();
    EXPECT_LT(label->DrawnFontSize(), 40);
    EXPECT_FALSE(label->IsOverflowing());
    EXPECT_TRUE(LinesOf(label).back().contains(QStringLiteral("schläft\u00a0ein")))
        << LinesOf(label).join('|').toStdString();
}

// Children's Japanese breaks only at the spaces between its phrases, and a phrase wider than the line is drawn smaller
// rather than split.
TEST_F(Texts, JapaneseTitlesAndBodyTextAreSetInTheOneFaceOfTheirTypeface) {
    Show(R"(TumboText { objectName: "title"; bold: true; fontSize: 60; minimumFontSize: 60; width: 900; height: 90 }
            TumboText { objectName: "body"; y: 200; fontSize: 60; minimumFontSize: 60; width: 900; height: 90 })");
    auto* title = Named<TumboText>("title");
    auto* body = Named<TumboText>("body");
    /// How much of the label its letters cover.
    const auto ink = [](const QImage& screen, const QQuickItem* label) {
        // Cuts the label out of the picture of the screen, taking scene units as pixels.
        const QImage drawn = screen.copy(label->mapRectToScene(QRectF(0, 0, label->width(), label->height())).toRect());
        // The top right corner serves as the background colour, so the text must not reach it.
        // Pixels of any other colour count as ink, soft edges included.
        const QRgb paper = drawn.pixel(drawn.width() - 1, 0);
        int covered = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                covered += drawn.pixel(x, y) != paper;
        return covered;
    };
    for (const QString text : {"Play with Tumbo", "Tumboと あそぼう！"}) {
        title->SetPlainText(text);
        body->SetPlainText(text);
        Step();
        const QImage screen = PhoneScreen::Get().Capture();
        // The bold face has to cover over a tenth more than the body text. For Japanese the counts
        // must be equal, as both labels then draw the same face.
        if (text.startsWith("Play"))
            EXPECT_GT(ink(screen, title), ink(screen, body) * 1.1) << "other languages have a bold face";
        else
            EXPECT_EQ(ink(screen, title), ink(screen, body));
    }
}

TEST_F(Texts, AJapaneseLineBreaksOnlyBetweenPhrases) {
    constexpr QChar kZeroWidthSpace(0x200B);
    Show(R"(TumboText { objectName: "label"; fontSize: 40; minimumFontSize: 40 })");
    auto* label = Named<TumboText>("label");
    const struct {
        QString text;
        qreal width;
    } kCases[] = {
        {"あそびメーター。 どれだけ あそんだか わかるよ。", 260},
        {"Tumboと たのしんでね！", 200},
        {"きょろきょろしているよ。", 200}, // one phrase, wider than the line
    };
    for (const auto& [text, width] : kCases) {
        label->SetPlainText(text);
        label->setSize({width, 400});
        Step();
        const QStringList lines = LinesOf(label);
        for (const QString& line : lines.mid(0, lines.size() - 1))
            EXPECT_TRUE(line.endsWith(u' ') || line.endsWith(kZeroWidthSpace))
                << line.toStdString() << " of " << text.toStdString();
        // 0x2060 is a word joiner, which forbids a break and takes no room. Without these marks,
        // each space of the text must be there once, as a space or as a zero-width space. The
        // first text has three: the one after the full stop becomes zero-width, the others stay.
        const QString drawn = lines.join("").remove(QChar(0x2060));
        EXPECT_EQ(drawn.count(u' ') + drawn.count(kZeroWidthSpace), text.count(u' '))
            << "each phrase is on one line: " << text.toStdString();
        EXPECT_EQ(label->DisplayText(), text);
    }
    // The label still holds the last case, a single phrase too wide for its line. It stays on one
    // line by going below 40, although that is the smallest size set.
    EXPECT_EQ(LinesOf(label).size(), 1);
    EXPECT_LT(label->DrawnFontSize(), 40);
    EXPECT_THAT(Screen::TextFaults(), IsEmpty());
    // Tags stay whole, and a phrase is joined across them.
    EXPECT_EQ(Phrases::Joined("<b>ゆい</b>の かお"), QString("<b>ゆ\u2060い</b>\u2060の か\u2060お"));
    EXPECT_EQ(Phrases::Joined("はい、 どうぞ。 Tumboだよ"),
              QString("は\u2060い、\u200bど\u2060う\u2060ぞ。\u200bTumbo\u2060だ\u2060よ"))
        << "a full-width mark brings its own room, and the phrase after it may start a line";
    // English stays as it is, without marks, unlike the French below, whose quotes and marks are
    // tied to their words by no-break spaces.
    EXPECT_EQ(Phrases::Joined("Hi Mia!"), "Hi Mia!");
    EXPECT_EQ(Phrases::Joined("« Salut Yuki ! »"), "«\u00a0Salut Yuki\u00a0!\u00a0»")
        << "as a child typed it in French";
    EXPECT_EQ(Phrases::Joined("Sauras-tu le battre ? Viendra-t-il ?"),
              QString("Sauras-\u2060tu le battre\u00a0? Viendra-\u2060t-\u2060il\u00a0?"))
        << "an inverted verb stays whole";
    // Hyphens in an English compound remain places to break, while those of the French verb are
    // closed.
    EXPECT_EQ(Phrases::Joined("Drag-and-drop"), "Drag-and-drop");
}

TEST_F(Texts, TheHarnessFindsFaultyTexts) {
    // The third label starts 20 units before the right edge and runs over it. The hidden one holds
    // a raw key as well but is not reported, since it isn't shown.
    Show(
        R"(BodyLabel { text: "some.lost.key" } BodyLabel { text: "#label.simpleCount" } BodyLabel { text: "far"; x: 1900 }
            BodyLabel { text: "hidden.key"; visible: false })");
    EXPECT_THAT(Screen::TextFaults(), ElementsAre("\"some.lost.key\" is a raw key",
                                                  "\"{0} {1}\" has an unfilled placeholder", "\"far\" is cut off"));
}

TEST_F(Texts, ALongTextIsSplitWithoutLosingAnything) {
    Show(R"(Item { id: pile } QuorInfiniteScrollView { objectName: "view"; contentContainer: pile
                                                       textCellTemplate: QuorTextLegacy {} })");
    // A word with its space is 41 characters long, the unit for the lengths below.
    const QString word = QString(40, u'w') + ' ';
    // A piece holds at most 16000 characters. In the third case the first ends after 390 words,
    // 390 x 41 - 1 = 15989, and the space opens the next piece. A line end is a cut too: 15000
    // letters and the newline make 15001. The emoji takes two code units and would straddle the
    // limit, so the cut comes before it, at 15999.
    const std::pair<QString, std::vector<qsizetype>> cases[] = {
        {"", {}},
        {word.repeated(391).left(16000), {16000}},
        {word.repeated(781).left(32000), {15989, 15990, 21}},
        {QString(15000, u'a') + "\n  " + QString(2000, u'b'), {15001, 2002}},
        {QString(15999, u'a') + "😀#key", {15999, 6}},
    };
    for (const auto& [text, lengths] : cases) {
        Named<QuorInfiniteScrollView>("view")->SetString(text);
        Step();
        std::vector<qsizetype> shown;
        for (const QString& piece : Screen::Texts())
            shown.push_back(piece.size());
        EXPECT_EQ(shown, lengths);
        EXPECT_TRUE(Screen::Texts().join("") == text);
    }
}

TEST_F(Texts, ALongTextWaitsUntilItIsShownAndScrollsToItsLastWord) {
    Show(
        R"(NightBackdrop {} DialogCard { title: "Terms"; height: 900; LongText { objectName: "view"; visible: false } })");
    auto* view = Named<QuorInfiniteScrollView>("view");
    // 1100 lines of 37 characters make 40700, more than two full pieces, so the last words lie in
    // a later one.
    view->SetString(QString("Every word of this is there to read.\n").repeated(1100) + "The end.");
    Step();
    // Being set is not enough: no label is made while the view is hidden.
    EXPECT_THAT(FindAllInChildren<QuorTextLegacy>(view), IsEmpty());

    view->setVisible(true);
    Step(2);
    // Position 0 is the lower end of the scroll range.
    FindInChildren<ScrollRect>(view)->SetVerticalNormalizedPosition(0);
    Step();
    const TextLabel* last = Screen::Labels().back();
    EXPECT_TRUE(last->DisplayText().endsWith("The end."));
    // The drawn letters, not the label's box, have to end at the lower edge of the view, to within
    // 2 units.
    EXPECT_NEAR(last->mapRectToItem(view, last->DrawnRect()).bottom(), view->height(), 2);
    CheckedScreenshot("long-text-end");
}

TEST(InputFilter, AcceptsLettersAndWhatIsAllowed) {
    const auto accepted = [](bool punctuation, bool digits) {
        QString text = "éäあア -中π_#7!";
        return text.removeIf([=](QChar c) { return !TumboInputFilter::IsValidInput(c, punctuation, digits); });
    };
    // Spaces and hyphens pass even with both switches off; the kanji and the Greek letter are
    // refused in every case here.
    EXPECT_EQ(accepted(false, false), "éäあア -");
    // Punctuation lets the exclamation mark through, but not the underscore or the number sign.
    EXPECT_EQ(accepted(true, false), "éäあア -!");
    EXPECT_EQ(accepted(false, true), "éäあア -7");

    QString japanese = "こんにちは、ゆい！げんき？";
    EXPECT_EQ(japanese.removeIf([](QChar c) { return !TumboInputFilter::IsValidInput(c, true, false); }),
              "こんにちは、ゆい！げんき？")
        << "a child's punctuation is kept";
}

} // namespace
} // namespace Quor::Tumbo::Testing
