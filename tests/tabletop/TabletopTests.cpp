#include "engine/localization/Localization.h"
#include "messages/reports/ActivityReports.h"
#include "messages/shared/Accessories.h"
#include "platform/input/Input.h"
#include "platform/phone/Phone.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/PhoneScreen.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/camera/ImageReceiver.h"
#include "robot/world/LightCube.h"
#include "standin/engine/robot/Geometry.h"
#include "standin/tabletop/Tabletop.h"
#include "support/ui/UiTest.h"
#include "ui/text/TextLabel.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <numbers>

#include <set>

#include <sys/stat.h>

namespace Quor::Tumbo::Testing {
namespace {

using namespace Standin;

/// Stands in for the app's start-up, which a shared project's text is handed to.
class ImportReceiver : public QQuickItem {
    Q_OBJECT
public:
    Q_INVOKABLE void LoadBlockyardFromRawJson(const QString& text) { texts.append(text); }
    QStringList texts;
};

class OnTheTabletop : public UiTest {
protected:
    void OpenPanel() {
        _panel = Tabletop::Open(EngineControl::Load(EngineControl::BuiltLibraryPath()));
        Localization::LoadStrings();
        Connect();
    }

    QPointF At(const QString& name) { return CenterOf(FindByName("tabletop_" + name, _panel)); }
    Tabletop& Panel() const { return *_panel; }
    static RobotPtr robot() { return RobotEngineManager::Instance()->CurrentRobot(); }

    /// Where the table, the cubes and the buttons are in the window.
    QMap<QString, QRectF> Places() {
        QMap<QString, QRectF> places;
        for (const QString& name : kFixedParts) {
            const QQuickItem* part = FindByName("tabletop_" + name, _panel);
            places[name] = part->mapRectToScene(part->boundingRect());
        }
        return places;
    }
    /// The label of each of the panel's buttons.
    std::vector<TextLabel*> ButtonLabels() {
        std::vector<TextLabel*> labels;
        for (const QString& name : kButtons)
            labels.push_back(FindByName("tabletop_" + name, _panel)->findChild<TextLabel*>());
        return labels;
    }

    static inline const QStringList kButtons{"shake", "turn",       "lift",   "charger",    "face",    "faces",
                                             "wifi",  "star_level", "import", "background", "ask_game"};
    static inline const QStringList kFixedParts = kButtons + QStringList{"table", "caption", "cube1", "cube2", "cube3"};

private:
    Tabletop* _panel = nullptr;
};

TEST_F(OnTheTabletop, NothingMovesWhenTheRobotSaysMoreAndEveryButtonSpeaksAtOneSize) {
    const std::pair<const char*, QSize> shapes[] = {{"4x3", {1024, 768}}, {"16x9", {1280, 720}}, {"20x9", {1600, 720}}};
    for (const QString& locale : kLocales) {
        for (const auto& [shape, size] : shapes) {
            SCOPED_TRACE((locale + " " + shape).toStdString());
            Restart(locale);
            PhoneScreen::Get().Resize(size);
            OpenPanel();
            engine.PutOnTable(0, 0);
            Wait(1);
            const QMap<QString, QRectF> before = Places();

            // The wordiest of the panel's own captions fits its bubble; the most that the robot can say is cut short
            // there, but moves nothing either.
            QString wordiest;
            for (const char* caption : {"Guarding", "AtTheEdge", "LearningFace", "Hiccuping", "FeelingBroken"}) {
                const QString words = Localization::Get(QString("tabletop.caption.") + caption);
                wordiest = words.size() > wordiest.size() ? words : wordiest;
            }
            const auto* caption = qobject_cast<TextLabel*>(FindByName("tabletop_caption", &Panel()));
            Panel().setProperty("caption", wordiest);
            Wait(0.5);
            EXPECT_FALSE(caption->IsOverflowing()) << caption->DrawnFontSize();
            QString mostWords;
            while (mostWords.toUtf8().size() < 240)
                mostWords += wordiest + " ";
            Panel().setProperty("caption", mostWords);
            Wait(0.5);
            const QMap<QString, QRectF> after = Places();
            for (const QString& name : kFixedParts)
                EXPECT_EQ(after[name], before[name]) << name.toStdString();

            std::set<int> sizes;
            for (TextLabel* label : ButtonLabels()) {
                sizes.insert(label->DrawnFontSize());
                EXPECT_FALSE(label->IsOverflowing()) << label->DisplayText().toStdString();
                // Qt's text falls back from wrapping at words to wrapping anywhere when a word is wider than its line.
                constexpr int kWrapAnywhere = 4;
                const QObject* glyphs = label->findChild<QQuickItem*>();
                EXPECT_NE(glyphs->property("wrapMode").toInt(), kWrapAnywhere)
                    << "a word is broken: " << label->DisplayText().toStdString();
            }
            EXPECT_EQ(sizes.size(), 1u);
            SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), QString("tabletop-%1-%2").arg(locale, shape));
        }
    }
}

TEST_F(OnTheTabletop, EveryWordThatAButtonCanShowFitsItWholeInEveryLanguage) {
    // Each button's words for each of its states, and those of the hand's gestures, all on one button of the grid.
    const QStringList keys{"shakeCube",      "turnCube",          "liftRobot",     "putRobotDown", "putOnCharger",
                           "takeOffCharger", "showFace",          "hideFace",      "showTwoFaces", "hideFaces",
                           "dropWifi",       "completeStarLevel", "importProject", "leaveApp",     "returnToApp",
                           "askForGame",     "bumpLift",          "wiggleFingers"};
    for (const QString& locale : kLocales) {
        Restart(locale);
        OpenPanel();
        QQuickItem* button = FindByName("tabletop_shake", &Panel());
        auto* label = button->findChild<TextLabel*>();
        for (const QString& key : keys) {
            button->setProperty("text", "#tabletop." + key);
            Step();
            const QObject* glyphs = label->findChild<QQuickItem*>();
            EXPECT_FALSE(label->IsOverflowing()) << locale.toStdString() << ": " << label->DisplayText().toStdString();
            EXPECT_NE(glyphs->property("wrapMode").toInt(), 4) // Qt's wrapping anywhere, where a word is too wide
                << locale.toStdString() << ": " << label->DisplayText().toStdString();
        }
    }
}

TEST_F(OnTheTabletop, CubesAndRobotCanBeHandledEvenWhileTheAppTakesNoTouch) {
    OpenPanel();
    int taps = 0;
    EngineLink::Instance().AddCallback<ObjectTapped>({&owner, [&] { ++taps; }});
    Input::SetTouchEnabled(false);

    Tap(At("cube2"));
    const QPointF from = At("cube2");
    Drag(from, from + QPointF(-40, 30));
    Wait(1);
    EXPECT_EQ(taps, 1);
    EXPECT_LT((At("cube2") - from - QPointF(-40, 30)).manhattanLength(), 2);

    Tap(At("shake"));
    EXPECT_TRUE(engine.ReadWorld().Cube(2).moving);
    Tap(At("lift"));
    EXPECT_TRUE(engine.ReadWorld().lifted);
    Tap(At("faces"));
    EXPECT_EQ(engine.ReadWorld().shownPeople, 2);
    Tap(At("faces"));
    EXPECT_EQ(engine.ReadWorld().shownPeople, 0);
    Tap(At("background"));
    EXPECT_TRUE(FrameLoop::IsPaused());
    Tap(At("background"));
    Tap(At("wifi"));
    Step();
    EXPECT_FALSE(CurrentRobot());
}

TEST_F(OnTheTabletop, TheRingIsOnTheCubeThatWasHandledLast) {
    OpenPanel();
    const auto ring = [this](int cube) {
        return FindByName("tabletop_ring" + QString::number(cube), &Panel())->property("color");
    };
    Tap(At("cube1"));
    Step();
    const QVariant marked = ring(1);
    EXPECT_NE(ring(3), marked);
    Drag(At("cube3"), At("cube3") + QPointF(0, 40));
    Step();
    EXPECT_EQ(ring(3), marked);
    EXPECT_NE(ring(1), marked);
}

TEST_F(OnTheTabletop, CubesAndTheRobotNeverOverlap) {
    OpenPanel();
    engine.PutOnTable(0, 0);
    Wait(0.5);
    const auto apart = [this](int cube, int other) {
        const World world = engine.ReadWorld();
        const TablePose& at = world.Cube(cube).pose;
        const TablePose& from = other ? world.Cube(other).pose : world.pose;
        return std::hypot(at.x - from.x, at.y - from.y);
    };
    // Let go on the robot or half over another cube, a cube moves aside; right over another, it stands on it.
    engine.MoveCube(1, 10, 10);
    engine.MoveCube(2, 150, 0);
    engine.MoveCube(3, 170, 20);
    Wait(0.5);
    EXPECT_GE(apart(1, 0), 61.9f);
    EXPECT_GE(apart(3, 2), kCubeSize - 0.1f);
    engine.MoveCube(3, 151, 1);
    Wait(0.5);
    EXPECT_GT(engine.ReadWorld().Cube(3).height, 0) << "stacked";
    engine.MoveCube(3, 160, -150);
    engine.MoveCube(1, -120, 100);

    // Driving straight at cube 2, the robot stops where its front touches it.
    robot()->DriveStraightAction(100, 200, false);
    Wait(3);
    EXPECT_NEAR(apart(2, 0), 62, 2);
    EXPECT_GT(engine.ReadWorld().Cube(2).pose.x, 149) << "not pushed, nor driven through";
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-touching");
}

TEST_F(OnTheTabletop, TheChargerButtonSaysWhatItWouldDoAndTheBubbleAgreesWithThePhone) {
    OpenPanel();
    const auto label = [this] {
        return FindByName("tabletop_charger", &Panel())->findChild<TextLabel*>()->DisplayText();
    };
    const auto caption = [this] {
        return qobject_cast<TextLabel*>(FindByName("tabletop_caption", &Panel()))->DisplayText();
    };
    Wait(0.5);
    ASSERT_TRUE(engine.ReadWorld().onCharger);
    EXPECT_EQ(label(), "Take off charger");
    // Neither asleep, while the phone counts down its charge, nor charged, while it still needs to charge.
    EXPECT_EQ(caption(), "Tumbo rests on its charger.");

    Tap(At("charger"));
    Wait(0.5);
    EXPECT_FALSE(engine.ReadWorld().onCharger);
    EXPECT_EQ(label(), "Put on charger");
    Tap(At("charger"));
    Wait(0.5);
    EXPECT_TRUE(engine.ReadWorld().onCharger);
}

TEST_F(OnTheTabletop, ATrickThatWaitsForTheHandHasItsButtonAndATrickWithACubeMovesIt) {
    OpenPanel();
    const QQuickItem* gesture = FindByName("tabletop_gesture", &Panel());
    // A mouse area's own switch, which its item's leaves alone.
    const auto offered = [&] { return gesture->property("enabled").toBool(); };
    EXPECT_FALSE(offered());
    robot()->EnableSparkUnlock(UnlockId::FistBump);
    ASSERT_TRUE(WaitUntil(offered, 10));
    EXPECT_EQ(gesture->findChild<TextLabel*>()->DisplayText(), "Bump the lift");
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-fist-bump");
    int ended = 0;
    bool finished = false;
    EngineLink::Instance().AddCallback<ExternalInterface::HardSparkEndedByEngine>(
        {&owner, [&](const ExternalInterface::HardSparkEndedByEngine& end) {
             ++ended;
             finished = end.success();
         }});
    Tap(CenterOf(gesture));
    ASSERT_TRUE(WaitUntil([&] { return ended > 0; }, 10));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(offered());

    // Picking up a cube, the robot drives to the nearest, and the cube rises off the table for a while.
    engine.MoveCube(2, 60, 0);
    robot()->EnableSparkUnlock(UnlockId::PickupCube);
    ASSERT_TRUE(WaitUntil([&] { return engine.ReadWorld().Cube(2).height > 20; }, 15));
    EXPECT_TRUE(Panel().Cubes()[1]->IsRaised());
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-pick-up");
    ASSERT_TRUE(WaitUntil([&] { return ended > 1; }, 15));
    EXPECT_TRUE(finished);
    EXPECT_EQ(engine.ReadWorld().Cube(2).height, 0) << "put down again";
}

TEST_F(OnTheTabletop, ItShowsTheRealLightsInEveryLanguage) {
    for (const QString& locale : kLocales) {
        Restart(locale);
        OpenPanel();
        Cube(1)->SetLEDs(Color::Red());
        engine.PutOnTable(-40, 20);
        Wait(1);

        const QImage window = SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-" + locale);
        const QPointF topLight = PhoneScreen::Get().Canvas()->mapToScene(At("cube1") - QPointF(0, 11));
        // Red, give or take the smoothing of a light that does not fall on whole pixels.
        const QColor light = window.pixelColor(topLight.toPoint());
        EXPECT_TRUE(light.red() > 240 && light.green() < 64 && light.blue() < 64) << light.name().toStdString();
    }
}

TEST_F(OnTheTabletop, ACubeIsDrawnAsItLiesAndVisiblyTipsOverWhileTheRobotRollsIt) {
    OpenPanel();
    engine.PutOnTable(0, 0);
    engine.MoveCube(2, 120, 0);
    Cube(2)->SetLEDs(Color::White());
    Wait(0.5);
    // The drawings of cube 2: "face" for the face that is up, "rising" for the one that comes up as it rolls, and
    // the looks of the face that is up on its "side" or upside down ("bottom").
    const auto shows = [this](const QString& part) { return FindByName("cube2_" + part, &Panel())->isVisible(); };
    const auto picture = [this] {
        const QQuickItem* cube = FindByName("tabletop_cube2", &Panel());
        const QRectF around = cube->mapRectToScene(cube->boundingRect()).adjusted(-30, -30, 30, 30);
        return PhoneScreen::Get().Window()->grabWindow().copy(around.toRect());
    };
    EXPECT_TRUE(shows("face"));
    EXPECT_FALSE(shows("side"));

    robot()->EnableSparkUnlock(UnlockId::RollCube);
    ASSERT_TRUE(WaitUntil([&] { return engine.ReadWorld().Cube(2).tip > 0; }, 15));
    std::vector<QImage> drawings;
    while (engine.ReadWorld().Cube(2).tip > 0 && drawings.size() < 100) {
        if (drawings.empty() || picture() != drawings.back())
            drawings.push_back(picture());
        EXPECT_TRUE(shows("rising"));
        Step();
    }
    EXPECT_GE(drawings.size(), 5u) << "it leans over from frame to frame";
    SaveScreenshot(drawings[drawings.size() / 2], "tabletop-cube-tipping");
    Wait(0.5);
    EXPECT_EQ(engine.ReadWorld().Cube(2).upAxis, int32_t(UpAxis::XNegative)) << "its lights ahead, away from the robot";
    EXPECT_TRUE(shows("side"));
    EXPECT_FALSE(shows("rising"));
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-cube-on-its-side");

    // The hand turns it on: upside down, then upright again.
    Tap(At("cube2"));
    Tap(At("turn"));
    Wait(0.5);
    EXPECT_TRUE(shows("bottom"));
    EXPECT_FALSE(shows("side"));
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-cube-upside-down");
    Tap(At("turn"));
    Wait(0.5);
    EXPECT_FALSE(shows("bottom"));
    EXPECT_EQ(engine.ReadWorld().Cube(2).upAxis, kUpright);
}

TEST_F(OnTheTabletop, ACubeComesToRestClearOfTheLiftAndTheRaisedLiftIsDrawnOverIt) {
    OpenPanel();
    engine.PutOnTable(0, 0);
    Wait(0.5);
    const TablePose start = engine.ReadWorld().pose;
    const QPointF ahead(std::cos(start.angle), std::sin(start.angle)), left(-ahead.y(), ahead.x());
    const QPointF middle(start.x, start.y);
    // In the robot's frame: how far the middle of cube 2 lies from the lift.
    const auto offTheLift = [this] {
        const World world = engine.ReadWorld();
        const float dx = world.Cube(2).pose.x - world.pose.x, dy = world.Cube(2).pose.y - world.pose.y;
        const float along = dx * std::cos(world.pose.angle) + dy * std::sin(world.pose.angle);
        const float across = -dx * std::sin(world.pose.angle) + dy * std::cos(world.pose.angle);
        const float nearAlong = std::clamp(along, kLiftFront - kLiftDepth, kLiftFront);
        return std::hypot(along - nearAlong, std::max(0.0f, std::abs(across) - kLiftHalfWidth));
    };
    // Let go on the lowered lift's corner, a cube comes to rest clear of it.
    const QPointF corner = middle + left * kLiftHalfWidth + ahead * 45;
    engine.MoveCube(2, float(corner.x()), float(corner.y()));
    Wait(0.5);
    EXPECT_GE(offTheLift(), kCubeSize / 2 - 0.6f);

    // Raised higher than a cube, the lift passes over one, and the picture has it over the cube.
    robot()->SetLiftHeight(1);
    Wait(1.5);
    engine.MoveCube(2, float(corner.x()), float(corner.y()));
    Wait(0.5);
    ASSERT_LT(offTheLift(), kCubeSize / 2 - 5);
    const QImage window = SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-lift-over-cube");
    const QPointF onLift = middle + ahead * (kLiftFront - kLiftDepth / 2) + left * (kLiftHalfWidth - 2);
    const QQuickItem* table = FindByName("tabletop_table", &Panel());
    const qreal shown = Panel().ShownWidth();
    const QPointF share(0.5 + onLift.x() / shown, 0.5 - onLift.y() / shown);
    const QPointF pixel = table->mapToScene({share.x() * table->width(), share.y() * table->height()});
    const QRectF cube =
        FindByName("tabletop_cube2", &Panel())->mapRectToScene(FindByName("tabletop_cube2", &Panel())->boundingRect());
    ASSERT_TRUE(cube.contains(pixel)) << "the lift's corner lies over the cube";
    EXPECT_EQ(QColor(window.pixel(pixel.toPoint())), QColor("#FFC53D")) << "the lift's yellow";
}

/// How deep two convex shapes overlap, by the sides of both; 0 or less where they are apart or only touch.
qreal OverlapOf(const QPolygonF& one, const QPolygonF& other) {
    qreal depth = std::numeric_limits<qreal>::max();
    for (const QPolygonF* shape : {&one, &other}) {
        for (qsizetype corner = 0; corner < shape->size(); ++corner) {
            const QPointF side = shape->at((corner + 1) % shape->size()) - shape->at(corner);
            const QPointF across(-side.y(), side.x());
            const qreal length = std::hypot(across.x(), across.y());
            const auto extent = [&](const QPolygonF& polygon) {
                qreal lowest = std::numeric_limits<qreal>::max(), highest = -lowest;
                for (const QPointF& point : polygon) {
                    const qreal along = QPointF::dotProduct(point, across) / length;
                    lowest = std::min(lowest, along);
                    highest = std::max(highest, along);
                }
                return std::pair{lowest, highest};
            };
            const auto [oneLow, oneHigh] = extent(one);
            const auto [otherLow, otherHigh] = extent(other);
            depth = std::min(depth, std::min(oneHigh, otherHigh) - std::max(oneLow, otherLow));
        }
    }
    return depth;
}

/// An item's outline in the window, turned and scaled as it is drawn.
QPolygonF OutlineOf(const QQuickItem* item) {
    const QRectF box = item->boundingRect();
    return {item->mapToScene(box.topLeft()), item->mapToScene(box.topRight()), item->mapToScene(box.bottomRight()),
            item->mapToScene(box.bottomLeft())};
}

// However the robot turns beside cubes, by an action or by the phone's steering, its lowered lift never goes through
// one in any frame, and no cube is moved: the robot backs up as its lift meets a cube, and where it cannot back up it
// stops turning and says so.
TEST_F(OnTheTabletop, TheLiftNeverGoesThroughACubeWhileTheRobotTurns) {
    struct Place {
        int cube;
        float ahead_mm, left_mm;
    };
    struct Case {
        const char* layout;
        float heading; ///< of the robot, from that of the cubes
        std::vector<Place> cubes;
        float turn; ///< by an action; 0 for a spin by the wheels
        bool turnsWhole;
    };
    const Case cases[] = {
        {"a cube against the lift, a quarter turn left", 0, {{2, 62, 0}}, kPi / 2, true},
        {"a cube at its side, turning towards it", 0, {{2, 0, 62}}, kPi / 2, true},
        {"a cube askew at its right, a corner first, turning right", 0.6f, {{2, 13, -69}}, -kPi / 2, true},
        {"cubes ahead and at its side, spun by the wheels", 0, {{2, 62, 0}, {3, -10, -62}}, 0, true},
        {"a cube against the lift and one right behind", 0, {{2, 62, 0}, {3, -62, 0}}, kPi / 2, false},
    };
    OpenPanel();
    const QQuickItem* lift = FindByName("tabletop_lift_bar", &Panel());
    for (const Case& turning : cases) {
        SCOPED_TRACE(turning.layout);
        engine.PutOnTable(0, 0);
        for (const int cube : {1, 2, 3})
            engine.MoveCube(cube, -200.0f + 60.0f * float(cube), 200);
        Wait(0.5);
        const float cubesHeading = engine.ReadWorld().Cube(2).pose.angle;
        robot()->TurnInPlace(Normalized(cubesHeading + turning.heading - engine.ReadWorld().pose.angle), 5, 10);
        Wait(1);
        const TablePose start = engine.ReadWorld().pose;
        for (const Place& place : turning.cubes) {
            const TablePose ahead = Ahead(start, place.ahead_mm);
            engine.MoveCube(place.cube, ahead.x - place.left_mm * std::sin(start.angle),
                            ahead.y + place.left_mm * std::cos(start.angle));
        }
        Wait(0.5);
        const World before = engine.ReadWorld();

        std::optional<bool> succeeded;
        if (turning.turn != 0)
            robot()->TurnInPlace(turning.turn, 2, 10, 0, {&owner, [&](bool success) { succeeded = success; }});
        else
            robot()->DriveWheels(-60, 60);
        qreal deepest = 0;
        for (int frame = 0; frame < 240 && !succeeded; ++frame) {
            Step();
            if (frame == 20 && &turning == cases)
                SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-lift-turning-beside-cube");
            for (const int cube : {1, 2, 3})
                deepest = std::max(deepest,
                                   OverlapOf(OutlineOf(lift),
                                             OutlineOf(FindByName("tabletop_cube" + QString::number(cube), &Panel()))));
        }
        robot()->StopAllMotors();
        // A cube is drawn a little larger than it is, so that one that touches the lift may reach a pixel under it.
        EXPECT_LT(deepest, 1.5) << "pixels of the lift over a cube";
        const World after = engine.ReadWorld();
        for (const int cube : {1, 2, 3})
            EXPECT_EQ(Distance(after.Cube(cube).pose, before.Cube(cube).pose), 0) << "cube " << cube << " moved";
        if (turning.turn != 0) {
            ASSERT_TRUE(succeeded.has_value());
            EXPECT_EQ(*succeeded, turning.turnsWhole);
            EXPECT_EQ(std::abs(Normalized(after.pose.angle - start.angle - turning.turn)) < 0.01f, turning.turnsWhole);
        }
    }
}

TEST_F(OnTheTabletop, AWhiteLightStandsOutFromTheWhiteCube) {
    OpenPanel();
    Cube(1)->SetLEDs(Color::White());
    engine.PutOnTable(-40, 20);
    Wait(1);

    const QImage window = SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-white-light");
    const auto shade = [&](qreal above) {
        const QPointF at = PhoneScreen::Get().Canvas()->mapToScene(At("cube1") - QPointF(0, above));
        return qGray(window.pixel(at.toPoint()));
    };
    // Down through the top light: bright in its middle, and dark at its rim, which sets it off from the white face.
    EXPECT_GT(shade(11), 230);
    int darkest = 255;
    for (qreal above = 8; above <= 14; above += 0.5)
        darkest = std::min(darkest, shade(above));
    EXPECT_LT(darkest, 110);
}

TEST_F(OnTheTabletop, TheCameraSeesACubeInTheLightsThatTheTableShows) {
    OpenPanel();
    engine.PutOnTable(0, 0);
    engine.MoveCube(1, 110, 0);
    ImageReceiver camera("Camera");
    int pictures = 0;
    camera.OnImageReceived += {&owner, [&] { ++pictures; }};
    engine.SetCameraEncoding(ImageEncoding::RawRGB);
    const auto seesCubeIn = [&](QColor color) {
        camera.CaptureSnapshot();
        EXPECT_TRUE(WaitUntil([&, before = pictures] { return pictures > before; }));
        const QImage picture = camera.Image()->Image();
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                if (picture.pixelColor(x, y) == color)
                    return true;
        return false;
    };
    const QColor calmBlue = Panel().Cubes()[0]->Lights().front().value<QColor>();
    EXPECT_TRUE(seesCubeIn(calmBlue)) << "the engine's own pattern, which the table shows";

    Cube(1)->SetLEDs(Color::Red());
    Wait(0.5);
    EXPECT_EQ(Panel().Cubes()[0]->Lights().front().value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(seesCubeIn(Qt::red));
    EXPECT_FALSE(seesCubeIn(calmBlue));
}

TEST_F(OnTheTabletop, WhatTheRobotSaysStandsInABubbleAsItWasTyped) {
    OpenPanel();
    const RobotPtr robot = RobotEngineManager::Instance()->CurrentRobot();
    ASSERT_TRUE(robot);
    robot->SayTextWithEvent("#button.quit <b>now</b>", AnimationTrigger::TumboSaysSpeakLoop);
    ASSERT_TRUE(WaitUntil([this] { return Panel().IsSpeaking(); }, 3));
    Wait(0.2);
    const auto* caption = qobject_cast<TextLabel*>(FindByName("tabletop_caption", &Panel()));
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->DisplayText().contains("#button.quit <b>now</b>")) << caption->DisplayText().toStdString();
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-speaking");
}

TEST_F(OnTheTabletop, JapaneseWordsWithoutSpacesBreakAfterTheirMarksAndStayReadable) {
    Restart("ja-JP");
    OpenPanel();
    const RobotPtr robot = RobotEngineManager::Instance()->CurrentRobot();
    ASSERT_TRUE(robot);
    const auto* caption = qobject_cast<TextLabel*>(FindByName("tabletop_caption", &Panel()));
    ASSERT_TRUE(caption);
    // With marks to break after, and with a long run of kana that has none.
    for (const char* words : {"こんにちは、Yuki！きょうもいっしょに、たくさんあそぼうね。",
                              "こんにちは、Yuki！きょうもいっしょあそぼうね"}) {
        robot->SayTextWithEvent(words, AnimationTrigger::TumboSaysSpeakLoop);
        ASSERT_TRUE(WaitUntil([this] { return Panel().IsSpeaking(); }, 3));
        Wait(0.2);
        // On a few lines, at the size of the panel's buttons, rather than on one line of unreadable letters.
        EXPECT_GE(caption->DrawnFontSize(), 12) << words;
        EXPECT_FALSE(caption->IsOverflowing()) << words;
        SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-speaking-ja");
        ASSERT_TRUE(WaitUntil([this] { return !Panel().IsSpeaking(); }, 30));
    }
    // A tall panel beside a phone of 4:3 gives the words a row of their own, where they are as large as on a wide one.
    PhoneScreen::Get().Resize({1440, 1080});
    robot->SayTextWithEvent("こんにちは、 Yuki！ きょうも いっしょに あそぼうね。",
                            AnimationTrigger::TumboSaysSpeakLoop);
    ASSERT_TRUE(WaitUntil([this] { return Panel().IsSpeaking(); }, 3));
    Wait(0.2);
    EXPECT_GE(caption->DrawnFontSize(), 28);
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-speaking-ja-4x3");
}

TEST_F(OnTheTabletop, TheTiltPadTipsThePhoneAndTheHeadlightShows) {
    OpenPanel();
    const QPointF pad = At("tilt_pad");
    Press(pad);
    MoveTo(pad + QPointF(60, 0));
    Wait(0.2);
    EXPECT_GT(Phone::Instance().Motion().acceleration.x(), 0.2f) << "the right side goes down";
    EXPECT_GT(Panel().property("tilt").toPointF().x(), 0.2);
    Release();
    Wait(4);
    EXPECT_EQ(Phone::Instance().Motion().acceleration.x(), 0) << "let go, it levels out";

    robot()->SetNightVision(true);
    robot()->SetHeadAngle(0.5f, {}, QueueActionPosition::NOW, true);
    Wait(2);
    EXPECT_TRUE(FindByName("tabletop_headlight", &Panel())->isVisible());
    EXPECT_GT(Panel().property("headDegrees").toFloat(), 20);
    EXPECT_LT(FindByName("tabletop_drawn_robot", &Panel())->property("headTilt").toReal(), -6)
        << "the drawn head tilts";
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-headlight");
}
TEST_F(OnTheTabletop, ThePictureThatTheAppDrawsOnTheFaceShowsOnTheRobot) {
    OpenPanel();
    engine.PutOnTable(0, 0);
    std::array<std::uint8_t, 1024> picture{};
    for (int row = 40; row < 64; ++row) // the picture's top rows come last
        for (int byte = 4; byte < 12; ++byte)
            picture[std::size_t(row * 16 + byte)] = 0xFF;
    robot()->DisplayFaceImage(30000, picture);
    ASSERT_TRUE(WaitUntil([&] { return FindByName("tabletop_face_picture", &Panel())->isVisible(); }, 5));
    Wait(0.5);
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-face-picture");
    Wait(31);
    EXPECT_FALSE(FindByName("tabletop_face_picture", &Panel())->isVisible()) << "it shows for its 30 seconds";
}

TEST_F(OnTheTabletop, ItSaysWhatTheRobotDoesInPlainWordsAndWarnsOfTheTablesEdge) {
    OpenPanel();
    const auto caption = [this] {
        return qobject_cast<TextLabel*>(FindByName("tabletop_caption", &Panel()))->DisplayText();
    };
    engine.PutOnTable(0, 0);
    Wait(1);
    const std::pair<AnimationTrigger, QString> acts[] = {
        {AnimationTrigger::CubePouncePounceNormal, "Tumbo pounces!"},
        {AnimationTrigger::MemoryMatchPointCenterFast, "Tumbo points at a cube."},
        {AnimationTrigger::MemoryMatchTumboFollowTapsSoundOnly, "Tumbo watches the cubes."},
        {AnimationTrigger::GameSetupReaction, "Tumbo gets ready to play."},
        {AnimationTrigger::DroneModeBackwardDrivingEnd, "Tumbo is rolling along."},
        {AnimationTrigger::BlockyardSurprise, "Tumbo is surprised!"},
        {AnimationTrigger::BlockyardDancingMambo, "Tumbo dances!"},
        {AnimationTrigger::BlockyardRattleSnake, "Hiss! Tumbo is a rattlesnake."},
        {AnimationTrigger::BlockyardScaryTumbo, "Tumbo plays pretend!"},
        {AnimationTrigger::BlockyardBlink, "Tumbo is playing."},
    };
    for (const auto& [trigger, words] : acts) {
        robot()->SendAnimationTrigger(trigger);
        Wait(0.3);
        EXPECT_EQ(caption(), words);
        Wait(2);
    }
    engine.PutOnTable(240, 0);
    Wait(0.5);
    robot()->DriveStraightAction(50, 100, false);
    Wait(1);
    EXPECT_EQ(caption(), "Whoa! Tumbo is at the edge of the table.");
    EXPECT_EQ(robot()->CurrentReactionTrigger(), ReactionTrigger::CliffDetected);
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-edge");
    // What it says while the warning stands shows beneath it.
    robot()->SayTextWithEvent("hi", AnimationTrigger::TumboSaysSpeakLoop);
    Wait(0.3);
    EXPECT_EQ(caption(), "Whoa! Tumbo is at the edge of the table.\n“hi”");
    EXPECT_TRUE(Panel().IsSpeaking());
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-edge-speaking");
}

TEST_F(OnTheTabletop, TheBubbleFollowsAFaceScanAndATrickFromStartToEnd) {
    OpenPanel();
    const auto caption = [this] {
        return qobject_cast<TextLabel*>(FindByName("tabletop_caption", &Panel()))->DisplayText();
    };
    engine.PutOnTable(0, 0);
    Wait(1);
    robot()->SetFaceToEnroll(0, "Mia");
    Wait(0.5);
    EXPECT_EQ(caption(), "Tumbo is looking for a face.");
    engine.ShowFace(1);
    Wait(0.2);
    EXPECT_EQ(caption(), "Tumbo is learning your face.");
    robot()->CancelFaceEnrollment();
    engine.HideFace();
    Wait(3);

    robot()->ActivateHighLevelActivity(HighLevelActivity::Freeplay);
    robot()->EnableSparkUnlock(UnlockId::RollCube);
    std::set<QString> said;
    // The app's own actions, which hold the trick up, such as a turn towards the child, change nothing, until the
    // robot cheers at the end.
    for (int step = 0; step < 40 && !said.contains("Tumbo cheers!"); ++step) {
        Wait(0.2);
        if (step % 4 == 0)
            robot()->TurnTowardsLastFacePose(1);
        Wait(0.05);
        said.insert(caption());
    }
    EXPECT_FALSE(said.contains("Tumbo is waiting for you."))
        << QStringList(said.begin(), said.end()).join(" / ").toStdString();
    EXPECT_TRUE(said.contains("Tumbo is doing a trick: Roll a Cube")) << said.size();
}

TEST_F(OnTheTabletop, APersonPicksASharedProjectFromTheirDownloadsByTapsAndDoubleClicks) {
    // A home of the test's own, with a shared project in a folder of the downloads and a picture beside it.
    const QString home = Folder() + "/home";
    const QString shared = home + "/Downloads/From Mia/Mia's race.blockyard";
    QDir().mkpath(home + "/Downloads/From Mia");
    QDir().mkpath(home + "/Documents");
    for (const QString& file : {shared, home + "/Downloads/holiday.jpg", home + "/Downloads/notes.txt"}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("BLOCKYARD:%7B%7D");
    }
    // What no project file is, though it is named like one: it would be read without end, or hold the reader.
    ASSERT_TRUE(QFile::link("/dev/zero", home + "/Downloads/zero.blockyard"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(home + "/Downloads/pipe.blockyard"), 0600), 0);
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());

    const auto receiver = std::make_unique<ImportReceiver>();
    receiver->setObjectName("StartupManager");
    receiver->setParentItem(PhoneScreen::Get().Canvas());
    OpenPanel();
    QQuickItem* picker = FindByName("tabletop_picker", &Panel());
    ASSERT_FALSE(picker->isVisible());
    Tap(At("import"));
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->property("folder").toUrl(), QUrl::fromLocalFile(home + "/Downloads"));
    const auto row = [&](const QString& name) { return FindByName("tabletop_picker_row_" + name, picker); };
    ASSERT_TRUE(WaitForOutside([&] { return row("From Mia") != nullptr; }));
    EXPECT_EQ(row("holiday.jpg"), nullptr) << "only project files are offered";
    EXPECT_EQ(row("notes.txt"), nullptr) << "only project files are offered";
    EXPECT_EQ(row("zero.blockyard"), nullptr) << "only plain files are offered";
    EXPECT_EQ(row("pipe.blockyard"), nullptr) << "only plain files are offered";
    EXPECT_EQ(FindByName("tabletop_picker_folder", picker)->property("text").toString(), "Downloads");
    EXPECT_TRUE(FindByName("tabletop_picker_up", picker)->isVisible());
    const auto doubleClick = [&](const QQuickItem* item) {
        Tap(item);
        Press(CenterOf(item));
        Input::SendPointer(QEvent::MouseButtonDblClick, CenterOf(item));
        Release();
    };
    const auto go = [&] { return FindByName("tabletop_picker_go", picker); };
    const auto goText = [&] { return go()->findChild<TextLabel*>()->DisplayText(); };

    // Into a folder and up again, and in once more; the folder that a tap chose says what the button would do.
    doubleClick(row("From Mia"));
    ASSERT_TRUE(WaitForOutside([&] { return row("Mia's race.blockyard") != nullptr; }));
    QQuickItem* up = FindByName("tabletop_picker_up", picker);
    ASSERT_TRUE(up && up->isVisible());
    doubleClick(up);
    ASSERT_TRUE(WaitForOutside([&] { return row("From Mia") != nullptr; }));
    Tap(row("From Mia"));
    EXPECT_EQ(goText(), "Open folder");
    Tap(go());
    ASSERT_TRUE(WaitForOutside([&] { return row("Mia's race.blockyard") != nullptr; }));
    EXPECT_FALSE(go()->property("enabled").toBool()) << "nothing is chosen in a folder just opened";

    // The chosen file stands out, and the button brings it in.
    Tap(row("Mia's race.blockyard"));
    EXPECT_EQ(goText(), "Import");
    EXPECT_TRUE(row("Mia's race.blockyard")->property("isChosen").toBool());
    Wait(0.2);
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-project-picker");
    EXPECT_TRUE(receiver->texts.isEmpty());
    Tap(go());
    EXPECT_EQ(receiver->texts, QStringList{"BLOCKYARD:%7B%7D"});
    EXPECT_FALSE(picker->isVisible());

    // It opens again where it was last, and Cancel brings nothing.
    Tap(At("import"));
    EXPECT_EQ(picker->property("folder").toUrl(), QUrl::fromLocalFile(home + "/Downloads/From Mia"));
    Tap(FindByName("tabletop_picker_cancel", picker));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(receiver->texts.size(), 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing

#include "TabletopTests.moc"
