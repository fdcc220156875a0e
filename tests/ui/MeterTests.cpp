// Meters, bars, the counters of items, and the pictures of cubes.

#include "WidgetTest.h"
#include "data/save/DataPersistenceManager.h"
#include "messages/reports/CubeReports.h"
#include "messages/reports/ProgressReports.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/TumboPalette.h"
#include "platform/scene/Coordinates.h"
#include "robot/world/LightCube.h"
#include "ui/cubes/CubePalette.h"
#include "ui/cubes/LightCubeSprite.h"
#include "ui/images/TumboImage.h"
#include "ui/inputs/Toggle.h"
#include "ui/labels/SparksLabel.h"
#include "ui/meters/NeedsMeter.h"
#include "ui/meters/ProgressBar.h"
#include "ui/meters/SegmentedBar.h"

#include <QQmlListReference>

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;

class Meters : public WidgetTest {
protected:
    /// A meter 200 by 100 that rises green, falls red and rests blue, with a burst that peaks halfway.
    NeedsMeter* Meter(const QString& settings = {}, const QString& fill = {}) {
        // The first placeholder takes settings of the meter itself, the second takes fill settings
        // that the mask and the glow share. The null among the end caps checks that the meter gets
        // by with a gap in that list.
        return Open<NeedsMeter>(TemplateFrom(QString(R"(NeedsMeter {
            imageFillMask: mask; imageFillGlow: glow; imageBurst: burst; imageEndCaps: [null, cap]
            increasingColor: "lime"; decreasingColor: "red"; normalColor: "blue"
            burstCurve: [{time: 0, value: 0}, {time: 0.5, value: 1}, {time: 1, value: 0}]
            %1
            TumboImage { id: mask; objectName: "mask"; %2 }
            TumboImage { id: glow; objectName: "glow"; width: 200; height: 100; %2 }
            TumboImage { id: burst; objectName: "burst" }
            TumboImage { id: cap; objectName: "cap" }
        })")
                                                 .arg(settings, fill)));
    }

    // The name is looked up in the open scene and the result is dereferenced unchecked, so a meter
    // must be open, and no more than one, for the name to mean one picture.
    static TumboImage& Image(const QString& name) { return *Named<TumboImage>(name); }

    // Writes a bar as text, one letter for each live segment: X for lit and a dot for unlit, so
    // that "X..." is one of four.
    static QString Lit(SegmentedBar* bar) {
        QString lit;
        for (const Toggle* segment : FindAllInChildren<Toggle>(bar)) {
            // A segment may show its state by its picture as well as by its toggle; one that is on
            // but has an "off" picture counts as unlit.
            const auto* image = qobject_cast<TumboImage*>(segment->Graphic());
            // Segments taken away stay among the children until they are deleted, so they are
            // skipped here.
            if (!segment->IsDestroyed())
                lit += segment->IsOn() && !(image && image->Sprite().path().contains("off")) ? 'X' : '.';
        }
        return lit;
    }
};

TEST_F(Meters, AProgressBarEasesToItsTargetAndSaysSoOnce) {
    auto* bar = Open<ProgressBar>(TemplateFrom("LoadingBar { normalColor: 'blue' }"));
    int completions = 0;
    bar->ProgressUpdateCompleted += {&owner, [&] { ++completions; }};
    bar->SetTargetAndAnimate(0.8f);
    Step(15);
    // After 15 steps the bar has done three quarters of the way, 0.75 * 0.8 = 0.6, as a quadratic
    // ease-out has at half its time; a linear one would be elsewhere.
    EXPECT_NEAR(bar->CurrentValue(), 0.6f, 1e-4);
    EXPECT_EQ(completions, 0);
    Wait(1);
    EXPECT_EQ(completions, 1);

    // In floats, 0.3 + (0.1 - 0.3) is not 0.1.
    bar->SetValueInstant(0.3f);
    bar->SetTargetAndAnimate(0.1f);
    Wait(0.6);
    EXPECT_EQ(bar->CurrentValue(), 0.1f);
    EXPECT_EQ(Part<TumboImage>(bar, "filledForegroundImage")->GetColor(), Color::Blue());
    // The ease to 0.8, the jump to 0.3 and the ease to 0.1 make three: a value set at once is
    // reported as well, while the reset below is not.
    EXPECT_EQ(completions, 3);

    bar->ResetProgress();
    EXPECT_EQ(completions, 3);
    // A value above the range is cut to 1 and leaves one entry in the log.
    bar->SetValueInstant(1.5f);
    EXPECT_EQ(bar->CurrentValue(), 1);
    EXPECT_EQ(log.Count("ProgressBar.SetTarget.OutOfRange"), 1);
}

TEST_F(Meters, AProgressBarTakesANewTargetFromItsOwnEventAndCarriesItsEndCap) {
    // The bar is 200 wide so that the cap's place can be read off the value.
    auto* bar = Open<ProgressBar>(TemplateFrom(R"(LoadingBar { width: 200; useEndCap: true; endCap: cap
        Item { transformOrigin: Item.Left; Item { id: cap; objectName: "cap"; width: 20 } } })"));
    EXPECT_FALSE(Named("cap")->isVisible());
    // Sets a new target from within the completion event. The condition ends the chain: it holds
    // at 0.25 and no longer at 0.5, where a further target would set off the event again and
    // again.
    bar->ProgressUpdateCompleted +=
        {&owner, [&] { bar->CurrentValue() < 0.5f ? bar->SetTargetAndAnimate(0.5f) : void(); }};
    bar->SetTargetAndAnimate(0.25f);
    // Long enough for both eases, to 0.25 and on to 0.5.
    Wait(1.2);
    EXPECT_TRUE(Named("cap")->isVisible());
    // Half of the width of 200. The cap shows between the ends alone: it is hidden on the empty
    // bar above and on the full one below.
    EXPECT_EQ(LocalPosition(Named("cap")).x(), 100);
    bar->SetValueInstant(1);
    EXPECT_FALSE(Named("cap")->isVisible());
}

TEST_F(Meters, ANeedsMeterBurstsAfterEveryRiseAndAfterNothingElse) {
    NeedsMeter* meter = Meter("maskFillMin: 0.2; maskFillMax: 0.9");
    // Two rises, one fall and two targets equal to the present value, one of which is reached
    // after earlier animations have run.
    for (const auto& [from, to] : {std::pair{0.3f, 0.7f}, {0.3f, 0.1f}, {0.1f, 0.33f}, {0.37f, 0.37f}, {0.6f, 0.6f}}) {
        SCOPED_TRACE(to);
        meter->SetValueInstant(from);
        meter->SetTargetAndAnimate(to);
        Step(30);
        // Three quarters of the way after 30 steps: from 0.3 to 0.7 that is 0.3 + 0.4 * 0.75 =
        // 0.6.
        EXPECT_NEAR(meter->CurrentValue(), from + (to - from) * 0.75f, 1e-4);
        // The colour tells the direction while the value moves. QML's "lime" is the full green
        // that Color::Green stands for.
        EXPECT_EQ(Image("glow").GetColor(), to > from ? Color::Green() : to < from ? Color::Red() : Color::Blue());
        // The burst waits for the end of the rise and is still fully transparent here.
        EXPECT_EQ(Image("burst").GetColor().a, 0);
        Step(60);
        // The mask maps 0 to 1 onto 0.2 to 0.9, so a target of 0.7 fills 0.2 + 0.7 * 0.7 = 0.69.
        EXPECT_FLOAT_EQ(Image("mask").FillAmount(), 0.2f + to * 0.7f);
        EXPECT_EQ(Image("glow").GetColor(), Color::Blue());
        // The comparison serves as a number: 1 after a rise, when the burst is near its peak, and
        // 0 otherwise. The tolerance allows for a step more or less on the curve.
        EXPECT_NEAR(Image("burst").GetColor().a, to > from, 0.05);
        EXPECT_EQ(Image("cap").GetColor(), Image("burst").GetColor());
    }
}

TEST_F(Meters, ANeedsMeterMapsItsValueOntoTheGlowAndTheCaps) {
    NeedsMeter* meter = Meter("glowFillMin: 0.1; glowFillMax: 0.5; glowFillSnapValueIfAtMax: 0.75");
    EXPECT_FALSE(Image("glow").isVisible());
    // The glow maps 0 to 1 onto 0.1 to 0.5, so 0.5 gives 0.1 + 0.5 * 0.4 = 0.3. The 1.5 is cut to
    // 1, and at the maximum the snap value of 0.75 replaces the 0.5. The cap is hidden close to
    // either end.
    for (const auto& [value, glow, hasCap] :
         {std::tuple{0.005f, 0.102f, false}, {0.5f, 0.3f, true}, {1.5f, 0.75f, false}}) {
        meter->SetValueInstant(value);
        EXPECT_FLOAT_EQ(Image("glow").FillAmount(), glow);
        EXPECT_EQ(Image("cap").isVisible(), hasCap);
    }
    EXPECT_EQ(log.Count("NeedsMeter.SetTarget.OutOfRange"), 1);

    // At a value of 0.25 a straight fill ends a quarter of the glow's length from its middle, 50
    // of 200 or 25 of 100, and the cap is moved without a turn. A radial fill leaves the cap in
    // the middle and turns it: 90 is a quarter of 360, and 225 is 180 and a quarter of 180.
    for (const auto& [fill, position, angle] : {
             std::tuple{"fillOrigin: 1", QPointF(-50, 0), 0.f},
             {"fillMethod: TumboImage.Vertical", QPointF(0, 25), 0.f},
             {"fillMethod: TumboImage.Radial180; fillOrigin: 1", QPointF(), -225.f},
             {"fillMethod: TumboImage.Radial360; fillClockwise: false", QPointF(), 90.f},
         }) {
        // The old meter has to be gone before the next one opens, as both have a picture named
        // "cap" and the lookup goes by name.
        Destroy(meter);
        Step();
        meter = Meter({}, fill);
        meter->SetValueInstant(0.25f);
        EXPECT_EQ(AnchoredPosition(&Image("cap")), position) << fill;
        EXPECT_EQ(LocalRotation(&Image("cap")), angle) << fill;
    }
}

TEST_F(Meters, ThePlayMeterFollowsItsNeedWithASound) {
    Step(2); // the engine's own first report
    ReportNeeds(0.5f);
    auto* meter = Open<NeedsMeter>(TemplateFrom("PlayMeter {}"));
    EXPECT_EQ(meter->CurrentValue(), 0.5f);
    // Two reports follow each other with no frame between them. Each has its sound, while the
    // meter ends at the last value.
    ReportNeeds(0.75f);
    ReportNeeds(0.25f);
    Wait(1.1);
    EXPECT_EQ(meter->CurrentValue(), 0.25f);
    EXPECT_THAT(TakeSounds(), ElementsAre("Play__Sfx__Nurture_Meter_Up_Disconnected", "Play__Sfx__Nurture_Meter_Down"));

    Connect();
    ReportNeeds(0.5f);
    // Drops the sounds of connecting and of the report of 0.5, so that the list below holds the
    // next two alone.
    TakeSounds();
    ReportNeeds(0.9f);
    ReportNeeds(0.1f);
    EXPECT_THAT(TakeSounds(), ElementsAre("Play__Sfx__Nurture_Meter_Up", "Play__Sfx__Nurture_Meter_Down_Connected"));

    int cancels = 0;
    auto& statistics = DataPersistenceManager::Instance().Profile().TrickStatistics;
    // Keeps the count as it is reported rather than adding up calls, so the check below is on the
    // stored statistic.
    statistics.GetSparkableThingStat(SparkableThings::TumboSays).OnCanceledChange +=
        {&owner, [&](int n) { cancels = n; }};
    Type("sad");
    EXPECT_EQ(cancels, 1);
}

TEST_F(Meters, ASegmentedBarGrowsShrinksAndClamps) {
    // The second bar brings a toggle of its own and an item that is no toggle in its container.
    // The number of segments must come out right in spite of both.
    for (const char* qml : {"CountPips {}", R"(SegmentedBar { segmentPrefab: Toggle {} segmentContainer: row
                                                              Row { id: row; Toggle {} Item {} } })"}) {
        auto* bar = Open<SegmentedBar>(TemplateFrom(qml));
        bar->SetMaximumSegments(4);
        bar->SetCurrentNumSegments(1);
        Step();
        EXPECT_EQ(Lit(bar), "X...");
        bar->SetMaximumSegments(-1);
        // No step has passed since the change, so this relies on Lit leaving out segments that are
        // destroyed but not yet deleted.
        EXPECT_EQ(Lit(bar), "");
        bar->SetMaximumSegments(3);
        Step();
        // Five of three lights all three and is logged.
        bar->SetCurrentNumSegments(5);
        EXPECT_EQ(Lit(bar), "XXX");
    }
    // Once for each of the two bars.
    EXPECT_EQ(log.Count("SegmentedBar.SetMaximumSegments.NegativeSegments"), 2);
    EXPECT_EQ(log.Count("SegmentedBar.SetCurrentSegments.OutOfRange"), 2);
}

// The shorthands lead to the saved profile, which the counters on screen follow; a test changes
// the save and then reads the texts.
class Counters : public WidgetTest {
protected:
    static DataPersistenceManager& Save() { return DataPersistenceManager::Instance(); }
    static Inventory& Items() { return Save().Profile().Inventory; }
};

TEST_F(Counters, FollowTheirOwnItemAndBurstAtAGain) {
    Items().SetItemAmount("spark", 1200);
    Show("SparksCounter { objectName: 'sparks' } ItemCounter { y: 200 }");
    const Animator* burst = FindInChildren<Animator>(Named("sparks"));
    EXPECT_THAT(Screen::Texts(), ElementsAre("1,200", "0"));

    // Neither a loss of sparks nor a gain of another item may start the burst of the spark
    // counter.
    Items().RemoveItemAmount("spark", 1000);
    Items().AddItemAmount("treat", 3);
    Step();
    EXPECT_EQ(burst->CurrentStateName(), "Idle");
    // The burst flies the counter's own stars: stars made for each one would leave their pictures with the renderer
    // until it next draws.
    const auto stars = [&] { return FindAllInChildren<TumboImage>(const_cast<Animator*>(burst)); };
    // The list holds pointers, so comparing it later shows that the very same objects are there,
    // not merely as many.
    const auto starsAtRest = stars();
    EXPECT_EQ(starsAtRest.size(), 7u);
    Items().AddItemAmount("spark", 5);
    Step();
    EXPECT_EQ(burst->CurrentStateName(), "SparksBurstAnimation");
    // 1200 - 1000 + 5 = 205, and the gain of treats shows in the other counter alone.
    EXPECT_THAT(Screen::Texts(), ElementsAre("205", "3"));
    EXPECT_EQ(Save().DisplayedSparks(), 205);
    EXPECT_EQ(stars(), starsAtRest);
    Wait(1);
    EXPECT_EQ(stars(), starsAtRest);
}

TEST_F(Counters, TheSparksOfAWaitingCrateAreHeldBack) {
    // What is displayed and what is owned part ways here: 20 on screen against 70 in the
    // inventory, with a new star level outstanding. The counter must stay at 20 even when the
    // inventory grows to 75.
    Save().SetDisplayedSparks(20);
    Save().AddNewStarLevel({});
    Items().SetItemAmount("spark", 70);
    Show("SparksCounter {}");
    Items().AddItemAmount("spark", 5);
    EXPECT_THAT(Screen::Texts(), ElementsAre("20"));

    // Sparks awarded in freeplay are added to the displayed number, 20 + 5 = 25, without a look at
    // the 75 owned.
    Deliver(ExternalInterface::FreeplaySparksAwarded{5, ""});
    EXPECT_THAT(Screen::Texts(), ElementsAre("25"));
    EXPECT_THAT(TakeSounds(), ElementsAre("Play__Sfx__Spark_Gain"));
    // 25 + INT_MAX does not fit an int; the display stops at the largest value and does not wrap
    // to a negative one.
    Deliver(ExternalInterface::FreeplaySparksAwarded{INT_MAX, ""});
    EXPECT_THAT(Screen::Texts(), ElementsAre("2,147,483,647"));
    // Once the crate's reward has been shown, the counter goes back to what is owned.
    SparksLabel::CrateSparksRewardDisplayed();
    EXPECT_THAT(Screen::Texts(), ElementsAre("75"));
}

TEST_F(Counters, AnIncompleteTemplateIsReportedAndStillCounts) {
    // The errors are announced before the template is opened, as some come up while it is being
    // built: it has no animator, and its item is one that the game does not know.
    for (const char* error : {"AnimatorCreatePartNull", "SparksLabel.HandleItemValueChanged.NoAnimator", "pebble"})
        log.ExpectError(error);
    Show(R"(SparksLabel { sparkItemId: "pebble"; countLabel: count; itemIcon: icon
                          BodyLabel { id: count } TumboImage { id: icon; objectName: "icon" } })");
    Items().AddItemAmount("pebble", 2);
    EXPECT_THAT(Screen::Texts(), ElementsAre("2"));
    // The icon is switched off, yet the label goes on counting.
    EXPECT_FALSE(Named<TumboImage>("icon")->IsComponentEnabled());
}

class CubeSprites : public WidgetTest {
protected:
    void SetUpUi(const QString& locale) override {
        WidgetTest::SetUpUi(locale);
        // The palette holds the templates that Sprite opens, so it is loaded with every set-up,
        // and the two steps give it time to arrive before a test asks for it.
        CubePalette::LoadCubePalette("basic_ui_prefabs");
        Step(2);
    }

    LightCubeSprite* Sprite() { return Open<LightCubeSprite>(CubePalette::Instance()->TopDownLightCubeSpritePrefab()); }

    // Reads a list property of the sprite by its QML name and writes one colour per picture in
    // list order. A hidden picture is "off", which is not the same as a visible black one,
    // "#000000".
    static QString Colors(LightCubeSprite* sprite, const char* list = "lightSpritesClockwise") {
        QStringList colors;
        const QQmlListReference images(sprite, list);
        for (int i = 0; i < images.count(); ++i) {
            const auto* image = qobject_cast<TumboImage*>(images.at(i));
            colors << (image->isVisible() ? image->GetColor().ToQColor().name() : "off");
        }
        return colors.join(' ');
    }
};

TEST_F(CubeSprites, RepeatTheirColoursAndIgnoreWhatNamesNoLight) {
    LightCubeSprite* sprite = Sprite();
    // Two colours for four lights repeat in turn, and black hides its picture.
    sprite->SetColors(std::array{Color::Red(), Color::Black()});
    // From here to the index 4, nothing names a light: the lists are empty and the indexes lie
    // outside 0 to 3. The colours set above must survive all of it.
    sprite->SetColors({});
    sprite->SetColorsBasedOnLights(std::span<const LightState>());
    sprite->SetColorsBasedOnLights(std::span<const ObjectLights::Light>());
    sprite->SetLightSpriteColor(-1, Color::Blue());
    sprite->SetLightSpriteColor(4, Color::Blue());
    EXPECT_EQ(Colors(sprite), "#ff0000 off #ff0000 off");
    // The signal pictures get a paler red: 0x33 is 51 of 255, a fifth of the way to white.
    EXPECT_EQ(Colors(sprite, "lightSpritesSignalClockwise"), "#ff3333 off #ff3333 off");

    sprite->SetIcon(ObjectType::Block_LIGHTCUBE_GHOST);
    EXPECT_FALSE(Part<TumboImage>(sprite, "cubeIcon")->isVisible());

    const CubePalette* first = CubePalette::Instance();
    // A second palette does not displace the first, whose pointer is still the one returned.
    CubePalette::SetInstance(std::make_shared<CubePalette>());
    EXPECT_EQ(CubePalette::Instance(), first);
}

TEST_F(CubeSprites, MirrorEitherTheAppsLightsOrTheEngines) {
    Connect();
    LightCubeSprite* sprite = Sprite();
    // Sends an engine report for one cube in which every light is black but the first, whose off
    // colour is a dark red. A sprite that follows the engine is thus easy to tell from one that
    // follows the app's colours.
    const auto report = [&](int cube) {
        ExternalInterface::CubeLightsStateTransition message;
        message.SetFactoryID(Cube(cube)->FactoryID());
        for (LightState& light : message.lights()) {
            light.SetOnColor(TumboPalette::ToUShort(Color::Black()));
            light.SetOffColor(light.onColor());
        }
        message.lights()[0].SetOffColor(TumboPalette::ToUShort({0.6f, 0, 0}));
        Deliver(message);
    };

    // Outside freeplay the sprite takes the colours set by the app, so the report that follows
    // leaves it green.
    sprite->FollowLightCube(Cube(1), /*isFreeplay=*/false);
    Cube(1)->SetLEDs(Color::Green());
    report(1);
    EXPECT_EQ(Colors(sprite), "#00ff00 #00ff00 #00ff00 #00ff00");

    // In freeplay it is the other way round: the blue set by the app is ignored, and so is the
    // report for cube 1, as the sprite now follows cube 2. Changing cubes has also cleared the
    // green.
    sprite->FollowLightCube(Cube(2), /*isFreeplay=*/true);
    Cube(1)->SetLEDs(Color::Blue());
    Cube(2)->SetLEDs(Color::Blue());
    report(1);
    EXPECT_EQ(Colors(sprite), "off off off off");
    report(2);
    // The dark red of 0.6 is shown at full brightness, and the other lights are visible in black,
    // not hidden.
    EXPECT_EQ(Colors(sprite), "#ff0000 #000000 #000000 #000000");

    sprite->StopFollowLightCube();
    // A report after the end of following must not light the sprite again.
    report(2);
    EXPECT_EQ(Colors(sprite), "off off off off");
}

TEST_F(CubeSprites, AreDrawnWithTheMetersAndCounters) {
    DataPersistenceManager::Instance().Profile().Inventory.SetItemAmount("spark", 115);
    Show(R"(NightBackdrop {}
        Column { x: 64; y: 44; spacing: 44
            Row { spacing: 32; SparksCounter {} ItemCounter {} CountPips { objectName: "pips" } }
            Row { spacing: 32; NeedBar { need: "Repair" } NeedBar { need: "Energy"; bubbling: true } NeedBar {} }
            LoadingBar { objectName: "bar" }
            Row { objectName: "cubes"; spacing: 50; Repeater { model: 6; Item { width: 250; height: 250 } } }
        })");
    const CubePalette& palette = *CubePalette::Instance();
    const Template views[] = {palette.TopDownLightCubeSpritePrefab(), palette.IsometricLightCubeSpritePrefab(),
                              palette.UpsideDownLightCubeSpritePrefab()};
    const CubePalette::CubeColor colors[] = {palette.OffColor(),   palette.InViewColor(),      palette.OutOfViewColor(),
                                             palette.ErrorColor(), palette.CubeUprightColor(), palette.ReadyColor()};
    // Six sprites cover three views with two colours each: i / 2 picks the view and i % 3 + 1 the
    // icon, so the fourth sprite (i = 3) has the second view and the first icon.
    for (int i = 0; i < 6; ++i) {
        auto* sprite = Scene::Instantiate<LightCubeSprite>(views[i / 2], Named("cubes")->childItems()[i]);
        sprite->SetIcon(ObjectType(i % 3 + 1));
        sprite->SetColor(colors[i].uiLightColor);
    }
    Named<SegmentedBar>("pips")->SetMaximumSegments(5);
    Named<SegmentedBar>("pips")->SetCurrentNumSegments(3);
    Named<ProgressBar>("bar")->SetValueInstant(0.02f);
    const auto meters = FindAllInChildren<NeedsMeter>(Scene::Root());
    meters[0]->SetValueInstant(0.55f);
    meters[1]->SetTargetAndAnimate(0.8f);
    Wait(1);
    // The third meter starts a second after the second one, so the picture catches the two at
    // different stages.
    meters[2]->SetTargetAndAnimate(0.35f);
    Wait(1);
    DataPersistenceManager::Instance().Profile().Inventory.AddItemAmount("spark", 5);
    // A short wait after the gain, so that the picture is taken soon after the counter's burst has
    // begun.
    Wait(0.2);
    CheckedScreenshot("widgets-meters");
}

} // namespace
} // namespace Quor::Tumbo::Testing
