// Wheels, slide shows, and the small components that give an element one behaviour.

#include "WidgetTest.h"
#include "platform/scene/Coordinates.h"
#include "ui/inputs/InputHelpers.h"
#include "ui/layout/Followers.h"
#include "ui/pickers/WheelDatePicker.h"
#include "ui/pickers/WheelTimePicker.h"
#include "ui/slides/SwipePageIndicator.h"
#include "ui/slides/SwipeSlides.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;

// Wheels are checked by what their rows show. They have five rows, and the third is the selected
// one, so "bcabc" means that "a" is selected.
class Wheels : public WidgetTest {
protected:
    // The height of a row, by which Turn converts rows into a drag distance.
    static constexpr qreal kRow = 96;

    // Each character becomes one entry: splitting at the empty string also yields an empty part at
    // either end, which SkipEmptyParts drops. An empty string thus gives a wheel without entries.
    EndlessWheel* Wheel(const QString& qml, const QString& entries) {
        auto* wheel = Open<EndlessWheel>(TemplateFrom(qml));
        wheel->setPosition({800, 300});
        wheel->Init(entries.split("", Qt::SkipEmptyParts));
        Step();
        return wheel;
    }

    /// From top to bottom, with a dot for a blank.
    static QString Rows(const EndlessWheel* wheel) {
        // Padding to a width of one turns an empty text into a dot and leaves a longer text as it
        // is.
        QString rows;
        for (const WheelItem* item : wheel->Items())
            rows += item->ItemText->DisplayText().leftJustified(1, '.');
        return rows;
    }

    /// Drags towards later entries, and holds still before letting go.
    void Turn(const EndlessWheel* wheel, qreal rows) {
        // Moving up goes towards later entries, so a negative count drags down: -2.4 rows end
        // 230.4 below the start, reached in 40 small moves.
        const QPointF start = CenterOf(wheel);
        Press(start);
        for (int i = 1; i <= 40; ++i)
            MoveTo(start - QPointF(0, rows * kRow * i / 40));
        // Holding still lets the speed of the drag die away, so the wheel snaps to the nearest row
        // instead of running on; the longer wait leaves time for that.
        Wait(0.5);
        Release();
        Wait(1.5);
    }

    // Index 2 is the middle one of five rows, so this holds for wheels of that size. Half a unit
    // of tolerance allows for rounding.
    static bool IsAtRest(const EndlessWheel* wheel) {
        return QLineF(CenterOf(wheel->Items()[2]), CenterOf(wheel)).length() < 0.5;
    }
};

TEST_F(Wheels, AnEndlessOneWrapsAndSnaps) {
    EndlessWheel* wheel = Wheel("RoundWheel {}", "abc");
    EXPECT_EQ(Rows(wheel), "bcabc");
    QList<int> heard;
    wheel->ValueChange += {&owner, [&](int index, TumboText*) { heard << index; }};
    // From "a" the wheel goes back over "c" (2) to "b" (1). The 0.4 of a row left over is less
    // than half, so it falls back to "b", and the last report repeats the entry on which it rests.
    Turn(wheel, -2.4);
    EXPECT_EQ(Rows(wheel), "cabca");
    EXPECT_THAT(heard, ElementsAre(2, 1, 1));
    EXPECT_TRUE(IsAtRest(wheel));

    // A quick drag without a hold throws the wheel. The drag itself covers about three rows (300 /
    // 96), so more than five new reports on top of the three before show that it ran on.
    Drag(CenterOf(wheel), CenterOf(wheel) - QPointF(0, 300), 0.1);
    Wait(4);
    EXPECT_GT(heard.size(), 8);
    EXPECT_EQ(heard.back(), wheel->SelectedItem());
    EXPECT_TRUE(IsAtRest(wheel));
}

TEST_F(Wheels, ABoundedOneHasBlanksBeyondItsEndsHoweverItGetsThere) {
    EndlessWheel* wheel = Wheel("RangeWheel {}", "abcdef");
    EXPECT_EQ(Rows(wheel), "..abc");
    // "a" is the first entry, so a turn further back has nowhere to go and the wheel returns.
    Turn(wheel, -2);
    EXPECT_EQ(Rows(wheel), "..abc");
    wheel->Select(5);
    EXPECT_EQ(Rows(wheel), "def..");
    Turn(wheel, 2);
    EXPECT_EQ(Rows(wheel), "def..");
    // From "f" at index 5, 2.2 rows back is 2.8, which snaps to 3, the "d".
    Turn(wheel, -2.2);
    EXPECT_EQ(Rows(wheel), "bcdef");
    // A throw from "d" would pass the first entry, as 400 is more than four rows; it has to stop
    // with "a" in the middle.
    Drag(CenterOf(wheel), CenterOf(wheel) + QPointF(0, 400), 0.1);
    Wait(2);
    EXPECT_EQ(Rows(wheel), "..abc");
    EXPECT_TRUE(IsAtRest(wheel));
}

TEST_F(Wheels, ATapOnARowSelectsIt) {
    // The tapped row moves to the middle. Row 3 of "bcabc" is the "b" under the selected "a",
    // which gives "cabca"; row 1 is the "c" above it, which gives "abcab". In the last case row 1
    // is a blank, and nothing moves.
    for (const auto& [qml, rows, tapped, after] : {std::tuple{"RoundWheel {}", "bcabc", 3, "cabca"},
                                                   {"RoundWheel {}", "bcabc", 1, "abcab"},
                                                   {"RangeWheel {}", "..abc", 4, "abc.."},
                                                   {"RangeWheel {}", "..abc", 1, "..abc"}}) {
        EndlessWheel* wheel = Wheel(qml, "abc");
        ASSERT_EQ(Rows(wheel), rows);
        QList<int> heard;
        wheel->ValueChange += {&owner, [&](int index, TumboText*) { heard << index; }};
        Tap(wheel->Items()[tapped]);
        Wait(1);
        EXPECT_EQ(Rows(wheel), after) << qml << " row " << tapped;
        // The comparison yields 0 or 1: exactly one report if the rows changed, none if they did
        // not.
        EXPECT_EQ(heard.size(), QString(after) != rows) << "a blank is no entry";
        EXPECT_TRUE(IsAtRest(wheel));
        // All wheels open at the same position, so this one has to be gone before the next is
        // tapped.
        Destroy(wheel);
        Step();
    }
}

TEST_F(Wheels, AnEmptyOneIsBlankAndAnEvenOneGainsARow) {
    log.AllowQtWarning("itemCount can not be even. Changing it to 5");
    for (const char* qml : {"RoundWheel { itemCount: 4 }", "RangeWheel {}"}) {
        EndlessWheel* wheel = Wheel(qml, "");
        // Any report fails the test. The handler is still attached when SetData fills the wheel,
        // so that has to be silent as well.
        wheel->ValueChange += {&owner, [] { ADD_FAILURE(); }};
        wheel->Select(3);
        Turn(wheel, 2);
        EXPECT_EQ(Rows(wheel), ".....");
        EXPECT_EQ(wheel->SelectedItem(), WheelItem::kBlank);
        wheel->SetData({"a"});
        EXPECT_EQ(wheel->CurrentValue(), "a");
    }
}

TEST_F(Wheels, ADatePickerOffersOnlyDaysThatExistInItsYears) {
    auto* picker = Open<WheelDatePicker>(TemplateFrom("DateWheels { x: 400; y: 300; minYear: 1900; maxYear: 2020 }"));
    int changes = 0;
    picker->ValueChange += {&owner, [&] { ++changes; }};
    // The last year offered is the one before maxYear, so 2020 becomes 2019, where February ends
    // on the 28th. A year before minYear is raised to it, and 29 February stays in 2016, a leap
    // year.
    for (const auto& [set, picked] : {std::pair{DateTime(1985, 12, 31), "1985-12-31"},
                                      {DateTime(2020, 2, 29), "2019-02-28"},
                                      {DateTime(1800, 7, 31), "1900-07-31"},
                                      {DateTime(2016, 2, 29), "2016-02-29"}}) {
        picker->SetDate(set);
        EXPECT_EQ(picker->date().ToString("yyyy-MM-dd"), picked);
        // Setting a date moves up to three wheels but must be reported once; exchange also resets
        // the count for the next case.
        EXPECT_EQ(std::exchange(changes, 0), 1);
    }
    // One year back from 29 February 2016 is a year without that day, so the day has to give way
    // to the 28th.
    Turn(Part<EndlessWheel>(picker, "year"), -1.2);
    EXPECT_EQ(picker->date().ToString("yyyy-MM-dd"), "2015-02-28");
    EXPECT_GT(changes, 0);
}

TEST_F(Wheels, PickersSpeakThePlayersLanguage) {
    Restart("fr-FR");
    Show(R"(NightBackdrop {} Card { x: 60; y: 240; width: 1040; height: 600
            DateWheels { id: date; anchors.centerIn: parent; maxYear: 2031 } WheelDatePickerDemo { datePicker: date } }
            TimeWheels { objectName: "time"; x: 1280; y: 300 })");
    auto* time = Named<WheelTimePicker>("time");
    int changes = 0;
    time->ValueChange += {&owner, [&] { ++changes; }};
    time->SetTime(TimeSpan(7, 0, 30));
    EXPECT_EQ(changes, 1);
    // Going back from minute 0 wraps to 59 without touching the hour, so 7:00 becomes 7:59 and not
    // 6:59. The 30 seconds that were set are gone from the result.
    Turn(Part<EndlessWheel>(time, "minute"), -1.2);
    EXPECT_EQ(time->time(), TimeSpan(7, 59, 0));
    EXPECT_TRUE(Screen::Shows("juillet"));
    CheckedScreenshot("widgets-pickers");
}

TEST_F(Wheels, AJapaneseDateRunsYearMonthDayEachWithItsSign) {
    Restart("ja-JP");
    auto* picker = Open<WheelDatePicker>(TemplateFrom("DateWheels { x: 200; y: 300; maxYear: 2031 }"));
    picker->SetDate(DateTime(2016, 2, 29));
    Step();
    const auto left = [&](const char* wheel) { return Part<EndlessWheel>(picker, wheel)->mapToScene({}).x(); };
    EXPECT_LT(left("year"), left("month"));
    EXPECT_LT(left("month"), left("day"));
    // The wheels offer the bare numbers; each sign stands after its wheel.
    for (const char* shown : {"2016", "2月", "29", "年", "日"})
        EXPECT_TRUE(Screen::Shows(shown)) << shown;
    // Looks for an item whose whole text is the sign, so "2月" would not match "月". A missing sign
    // gives -1, which fails the checks that it stands to the right of its wheel.
    const auto signAt = [&](const char* sign) {
        const auto items = picker->findChildren<QQuickItem*>();
        const auto found =
            std::ranges::find_if(items, [&](QQuickItem* item) { return item->property("text").toString() == sign; });
        return found == items.end() ? -1.0 : (*found)->mapToScene({}).x();
    };
    EXPECT_LT(left("year"), signAt("年"));
    EXPECT_LT(signAt("年"), left("month"));
    EXPECT_LT(left("day"), signAt("日"));
    EXPECT_EQ(picker->date().ToString("yyyy-MM-dd"), "2016-02-29");
    CheckedScreenshot("widgets-date-ja-JP");
}

// Slides write their own index, so the texts on the screen tell which one is showing, while
// `created` keeps the order in which they were made.
class Slides : public WidgetTest {
protected:
    SwipeSlides* SlideShow(int count, const QString& settings = {}) {
        Show("NightBackdrop {} SlideShow { objectName: 'show'; anchors.centerIn: parent; " + settings + " }");
        auto* show = Named<SwipeSlides>("show");
        // Has to be attached before Initialize, which makes the first slide.
        show->OnSlideCreated += {&owner, [this](QQuickItem* slide, int index) {
                                     FindInChildren<TumboText>(slide)->SetText(QString("Slide %1").arg(index));
                                     created << index;
                                 }};
        show->Initialize(QList<Template>(
            count, TemplateFrom("Card { anchors.fill: parent; TitleLabel { anchors.centerIn: parent } }")));
        Step();
        return show;
    }

    // A slide that does not exist counts as out of view, so this also serves shows that drop their
    // hidden slides.
    static bool IsInView(SwipeSlides* show, int index) {
        const QQuickItem* slide = show->GetSlideInstanceAt(index);
        return slide && slide->isVisible() && std::abs(CenterOf(slide).x() - CenterOf(show).x()) < 0.5;
    }

    QList<int> created;
};

TEST_F(Slides, MoveOneAtATimeBetweenTheirEnds) {
    SwipeSlides* show = SlideShow(3);
    EXPECT_EQ(Screen::WhyUntappable("back_button"), "it is disabled");
    CheckedScreenshot("widgets-slides");
    // The second tap comes while the first move is still under way and must not add another, so
    // the show ends at slide 1.
    Tap("next_button");
    Tap("next_button");
    Wait(1);
    EXPECT_THAT(Screen::Texts(), ElementsAre("Slide 1"));
    Tap("next_button");
    // The width changes in the middle of a move, which must still end with the slide centred in
    // the new width.
    show->setWidth(900);
    Wait(1);
    EXPECT_TRUE(IsInView(show, 2));
    EXPECT_EQ(Screen::WhyUntappable("next_button"), "it is disabled");
    EXPECT_THAT(created, ElementsAre(0, 1, 2));

    // Three slides have the indices 0 to 2, so 3 is the first one out of range, both for the show
    // and for its page indicator.
    log.ExpectError("out of bounds: 3");
    show->GoToIndex(3);
    log.ExpectError("index out of range");
    FindInChildren<SwipePageIndicator>(show)->SetCurrentPage(3);
}

TEST_F(Slides, UncachedOnesExistOnlyWhileTheyAreShown) {
    SwipeSlides* show = SlideShow(14, "cacheSlides: false; numbered: true");
    show->GoToIndex(5);
    Wait(1);
    EXPECT_TRUE(IsInView(show, 5));
    EXPECT_EQ(show->GetSlideInstanceAt(0), nullptr);
    EXPECT_THAT(Screen::Texts(), ElementsAre("Slide 5", "6 / 14"));
    CheckedScreenshot("widgets-slides-numbered");
    Tap("back_button");
    Wait(1);
    // The jump from 0 to 5 makes none of the slides between them, and going back makes slide 4
    // anew.
    EXPECT_THAT(created, ElementsAre(0, 5, 4));
}

TEST_F(Slides, NoneMakeNothingAndAuthoredOnesNeedNoCall) {
    // The move runs on a show without slides and must not try to make one.
    SlideShow(0, "cacheSlides: false")->TransitionRight();
    EXPECT_TRUE(created.empty());

    Show("SlideShow { slidePrefabs: Component { BodyLabel { text: 'Only' } } }");
    EXPECT_TRUE(Screen::Shows("Only"));
    EXPECT_EQ(Screen::WhyUntappable("next_button"), "it is disabled");
}

using SmallWidgets = WidgetTest;

TEST_F(SmallWidgets, FollowAndFitOtherElements) {
    Show(R"(Item { id: lead; objectName: "lead"; width: 100; height: 60 }
        Item { objectName: "left"; SnapWithElement { targetRectElement: lead } }
        Item { objectName: "right"; SnapWithElement { targetRectElement: lead; snapMode: SnapWithElement.RIGHT } }
        Item { objectName: "below"; StayBelow { followedRectElement: lead; offset: Qt.point(1, 2) } }
        BodyLabel { objectName: "label"; width: 50; text: "Several words"; TextFitter {} }
        RowLayout { Item { objectName: "cell"; Layout.minimumWidth: 1; ParentLayoutContentSizeFitter { objectName: "fitter" } } })");
    Step(2);
    int resizes = 0;
    Named<ParentLayoutContentSizeFitter>("fitter")->OnResizedParent += {&owner, [&] { ++resizes; }};
    Named("fitter")->setSize({300, 40});
    SetAnchoredPosition(Named("lead"), {10, 20});
    Step(2);
    // The lead stands at 10 and is 100 wide: 10 - 100 = -90 for the left one and 10 + 100 = 110
    // for the right one.
    EXPECT_EQ(AnchoredPosition(Named("left")), QPointF(-90, 20));
    EXPECT_EQ(AnchoredPosition(Named("right")), QPointF(110, 20));
    EXPECT_EQ(AnchoredPosition(Named("below")), QPointF(11, -28));
    const auto* label = Named<TextLabel>("label");
    EXPECT_EQ(label->size(), QSizeF(label->PreferredWidth() + 5, label->PreferredHeight() + 5));
    EXPECT_EQ(Named("cell")->size(), QSizeF(300, 40));
    EXPECT_EQ(resizes, 1);

    // The followers outlive what they follow, and their next frames have to cope with a missing
    // target.
    Destroy(Named("lead"));
    Step(2);
}

TEST_F(SmallWidgets, SpinFillAndBlurTheirParent) {
    Show(R"(TumboImage { objectName: "image"; solid: true; width: 200; height: 100
        Spinner { spinSpeed: 90 } BlurFilter {} FillTweenAnim { duration_sec: 1; delay_sec: 0.5; startFillAmount: 0.2 } })");
    auto* image = Named<TumboImage>("image");
    // After about a second the spinner has made its 90 degrees. The fill has waited 0.5 seconds
    // and is halfway through its run; 0.8 is more than the 0.6 of an even run from 0.2 to 1, so it
    // starts fast and slows down.
    Step(59);
    EXPECT_NEAR(LocalRotation(image), 90, 0.1);
    EXPECT_NEAR(image->FillAmount(), 0.8, 0.02);
    // Hiding and showing starts the fill over, delay included, so a few frames later it still has
    // its start amount.
    image->setVisible(false);
    image->setVisible(true);
    Step(15);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.2f);

    // The spread is 2 divided by the size: 2 / 200 = 0.01 and 2 / 100 = 0.02. At a width of 400 it
    // halves, and a height of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(image->GetMaterial()->GetVector("_Spread"), QVector4D(0.01f, 0.02f, 0, 0));
    image->setSize({400, 0});
    EXPECT_EQ(image->GetMaterial()->GetVector("_Spread"), QVector4D(0.005f, 0, 0, 0));
}

TEST_F(SmallWidgets, ANameFieldTakesOnlyLettersThatItCanDraw) {
    Show(R"(TextBox { id: box; objectName: "box"
        TumboNameFilter { objectName: "filter"; nameInputField: box } InputFieldEventListeners { objectName: "ears" } })");
    auto* box = Named<InputField>("box");
    QString heard;
    Named<InputFieldEventListeners>("ears")->onSelect = {&owner, [&] { heard += "in "; }};
    Named<InputFieldEventListeners>("ears")->onDeselect = {&owner, [&] { heard += "out"; }};
    Tap(box);
    // The digit, the exclamation mark, the kanji, the Greek and the Thai letter are dropped; the
    // accented letter, the hyphen, the space and the kana stay.
    Type("Zoé-2 さ!山πก");
    EXPECT_EQ(box->Text(), "Zoé- さ");
    // The rule goes with the filter: a digit, refused before, is accepted afterwards.
    Destroy(Named("filter"));
    Step();
    Type("7");
    EXPECT_EQ(box->Text(), "Zoé- さ7");
    box->DeactivateInputField();
    EXPECT_EQ(heard, "in out");
}

} // namespace
} // namespace Quor::Tumbo::Testing
