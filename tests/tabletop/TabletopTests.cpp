// The tabletop's buttons and the hand's handling of the cubes and the robot, the lights that it shows, and the
// phone that it stands for.

#include "tabletop/TabletopTest.h"

namespace Quor::Tumbo::Testing {
namespace {

// Every locale meets three window shapes, and Restart() gives each pair a fresh app, so nothing
// carries over from the pair before. The window is resized before the panel opens, so the panel is
// laid out for that shape. Places() is then read before and after the bubble's words change, and
// the two maps have to agree.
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
            // Read after the robot has stood on the table for a second, while the bubble still
            // holds the caption that the panel chose by itself.
            const QMap<QString, QRectF> before = Places();

            // The wordiest of the panel's own captions fits its bubble; the most that the robot can say is cut short
            // there, but moves nothing either.
            QString wordiest;
            for (const char* caption : {"Guarding", "AtTheEdge", "LearningFace", "Hiccuping", "FeelingBroken"}) {
                const QString words = Localization::Get(QString("tabletop.caption.") + caption);
                // Counts characters, not drawn width, and on a tie keeps the caption that came
                // first.
                wordiest = words.size() > wordiest.size() ? words : wordiest;
            }
            const auto* caption = qobject_cast<TextLabel*>(FindByName("tabletop_caption", &Panel()));
            Panel().setProperty("caption", wordiest);
            Wait(0.5);
            EXPECT_FALSE(caption->IsOverflowing()) << caption->DrawnFontSize();
            QString mostWords;
            // The limit is in UTF-8 bytes, so a language with many multi-byte letters needs fewer
            // rounds. A caption of 50 plain letters adds 51 bytes a round and stops after five, at
            // 255. The added space makes the loop end even if the caption were empty.
            while (mostWords.toUtf8().size() < 240)
                mostWords += wordiest + " ";
            Panel().setProperty("caption", mostWords);
            Wait(0.5);
            const QMap<QString, QRectF> after = Places();
            // QRectF compares with a tiny tolerance, so rounding passes while a real shift or
            // change of size fails.
            for (const QString& name : kFixedParts)
                EXPECT_EQ(after[name], before[name]) << name.toStdString();

            // A set keeps each size once: eleven labels drawn at 20 leave one entry, and a single
            // label shrunk to 18 would make it two.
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

// The panel shows only the words of its present state, so the test before this one can't see the
// others. Here one button is given every key in turn, which avoids bringing the robot and the app
// into each state.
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
            // A frame passes before the label is measured, so that the answers are for this key
            // and not for the one before.
            Step();
            const QObject* glyphs = label->findChild<QQuickItem*>();
            EXPECT_FALSE(label->IsOverflowing()) << locale.toStdString() << ": " << label->DisplayText().toStdString();
            EXPECT_NE(glyphs->property("wrapMode").toInt(), 4) // Qt's wrapping anywhere, where a word is too wide
                << locale.toStdString() << ": " << label->DisplayText().toStdString();
        }
    }
}

// Touch is switched off for the app only after the panel is open. Everything below must still
// work, because the panel is the hand on the table and not part of the phone's screen.
TEST_F(OnTheTabletop, CubesAndRobotCanBeHandledEvenWhileTheAppTakesNoTouch) {
    OpenPanel();
    int taps = 0;
    EngineLink::Instance().AddCallback<ObjectTapped>({&owner, [&] { ++taps; }});
    Input::SetTouchEnabled(false);

    Tap(At("cube2"));
    // Read again after the tap, so that the drag is measured from where the cube now stands.
    const QPointF from = At("cube2");
    Drag(from, from + QPointF(-40, 30));
    Wait(1);
    // Exactly one: the tap reached the app as a cube's tap, and the drag that followed did not
    // count as another.
    EXPECT_EQ(taps, 1);
    // The sum of the errors in x and y. A cube that lands 1 off in x and 0.5 off in y gives 1.5
    // and passes.
    EXPECT_LT((At("cube2") - from - QPointF(-40, 30)).manhattanLength(), 2);

    Tap(At("shake"));
    EXPECT_TRUE(engine.ReadWorld().Cube(2).moving);
    Tap(At("lift"));
    EXPECT_TRUE(engine.ReadWorld().lifted);
    Tap(At("faces"));
    EXPECT_EQ(engine.ReadWorld().shownPeople, 2);
    // The same button toggles, so a second tap takes both people away again.
    Tap(At("faces"));
    EXPECT_EQ(engine.ReadWorld().shownPeople, 0);
    Tap(At("background"));
    EXPECT_TRUE(FrameLoop::IsPaused());
    // Undoes the pause before the next step, which lets a frame pass.
    Tap(At("background"));
    // Dropping the Wi-Fi comes last because it takes the robot away, and the steps above need one.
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
    // The colour of a marked ring is taken from the ring itself, so the test holds whatever colour
    // the panel uses. It is then compared with cube 3 twice: different before that cube is
    // dragged, equal after. So a drag counts as handling just as a tap does.
    const QVariant marked = ring(1);
    EXPECT_NE(ring(3), marked);
    Drag(At("cube3"), At("cube3") + QPointF(0, 40));
    Step();
    EXPECT_EQ(ring(3), marked);
    EXPECT_NE(ring(1), marked);
}

TEST_F(OnTheTabletop, TheChargerButtonSaysWhatItWouldDoAndTheBubbleAgreesWithThePhone) {
    OpenPanel();
    // Found anew at each call, so the words are those on show at that moment.
    const auto label = [this] {
        return FindByName("tabletop_charger", &Panel())->findChild<TextLabel*>()->DisplayText();
    };
    const auto caption = [this] {
        return qobject_cast<TextLabel*>(FindByName("tabletop_caption", &Panel()))->DisplayText();
    };
    Wait(0.5);
    ASSERT_TRUE(engine.ReadWorld().onCharger);
    // The button names the action that a tap would take, not the present state: on the charger it
    // offers to take the robot off.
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

TEST_F(OnTheTabletop, ItShowsTheRealLightsInEveryLanguage) {
    for (const QString& locale : kLocales) {
        Restart(locale);
        OpenPanel();
        Cube(1)->SetLEDs(Color::Red());
        engine.PutOnTable(-40, 20);
        Wait(1);

        const QImage window = SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-" + locale);
        // At() gives a place on the canvas, while the grabbed picture is in window pixels, so the
        // point is mapped before it is looked up. Subtracting from y goes up, to the light above
        // the cube's centre.
        const QPointF topLight = PhoneScreen::Get().Canvas()->mapToScene(At("cube1") - QPointF(0, 11));
        // Red, give or take the smoothing of a light that does not fall on whole pixels.
        const QColor light = window.pixelColor(topLight.toPoint());
        EXPECT_TRUE(light.red() > 240 && light.green() < 64 && light.blue() < 64) << light.name().toStdString();
    }
}

TEST_F(OnTheTabletop, AWhiteLightStandsOutFromTheWhiteCube) {
    OpenPanel();
    Cube(1)->SetLEDs(Color::White());
    engine.PutOnTable(-40, 20);
    Wait(1);

    const QImage window = SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-white-light");
    // The grey value, from 0 for black to 255 for white, of the window's pixel at a given distance
    // above the middle of cube 1.
    const auto shade = [&](qreal above) {
        const QPointF at = PhoneScreen::Get().Canvas()->mapToScene(At("cube1") - QPointF(0, above));
        return qGray(window.pixel(at.toPoint()));
    };
    // Down through the top light: bright in its middle, and dark at its rim, which sets it off from the white face.
    EXPECT_GT(shade(11), 230);
    int darkest = 255;
    // Thirteen samples, half a unit apart, from 8 to 14 above the centre. The small step keeps a
    // thin rim from slipping between two samples, and only the darkest of them counts.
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
    // The colours are compared exactly below, which lossy compression would upset, so the camera
    // sends raw pixels.
    engine.SetCameraEncoding(ImageEncoding::RawRGB);
    const auto seesCubeIn = [&](QColor color) {
        camera.CaptureSnapshot();
        // The count is copied before the wait, so only a picture that arrives afterwards ends it
        // and an older one is not searched.
        EXPECT_TRUE(WaitUntil([&, before = pictures] { return pictures > before; }));
        const QImage picture = camera.Image()->Image();
        // Looks at every second pixel of every second row, which still finds any patch of at least
        // two by two pixels.
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                if (picture.pixelColor(x, y) == color)
                    return true;
        return false;
    };
    // Taken from the panel instead of written out, so the check is that table and camera agree.
    const QColor calmBlue = Panel().Cubes()[0]->Lights().front().value<QColor>();
    EXPECT_TRUE(seesCubeIn(calmBlue)) << "the engine's own pattern, which the table shows";

    Cube(1)->SetLEDs(Color::Red());
    Wait(0.5);
    EXPECT_EQ(Panel().Cubes()[0]->Lights().front().value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(seesCubeIn(Qt::red));
    EXPECT_FALSE(seesCubeIn(calmBlue));
}

TEST_F(OnTheTabletop, TheTiltPadTipsThePhoneAndTheHeadlightShows) {
    OpenPanel();
    const QPointF pad = At("tilt_pad");
    // Held down instead of dragged, since letting go levels the phone.
    Press(pad);
    MoveTo(pad + QPointF(60, 0));
    Wait(0.2);
    EXPECT_GT(Phone::Instance().Motion().acceleration.x(), 0.2f) << "the right side goes down";
    EXPECT_GT(Panel().property("tilt").toPointF().x(), 0.2);
    Release();
    Wait(4);
    // Compared with exactly zero: the phone has to arrive at level within the four seconds, not
    // merely come near it.
    EXPECT_EQ(Phone::Instance().Motion().acceleration.x(), 0) << "let go, it levels out";

    robot()->SetNightVision(true);
    robot()->SetHeadAngle(0.5f, {}, QueueActionPosition::NOW, true);
    Wait(2);
    EXPECT_TRUE(FindByName("tabletop_headlight", &Panel())->isVisible());
    // 0.5 radians is about 28.6 degrees, so a head that has gone most of the way passes.
    EXPECT_GT(Panel().property("headDegrees").toFloat(), 20);
    // Raising the head makes the drawn tilt negative, hence the upper bound.
    EXPECT_LT(FindByName("tabletop_drawn_robot", &Panel())->property("headTilt").toReal(), -6)
        << "the drawn head tilts";
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-headlight");
}

TEST_F(OnTheTabletop, ThePictureThatTheAppDrawsOnTheFaceShowsOnTheRobot) {
    OpenPanel();
    engine.PutOnTable(0, 0);
    std::array<std::uint8_t, 1024> picture{};
    // The picture has 64 rows of 16 bytes. Rows 40 to 63 and bytes 4 to 11 fill a block in the
    // middle half of the width, from index 40 * 16 + 4 = 644 to 63 * 16 + 11 = 1019.
    for (int row = 40; row < 64; ++row) // the picture's top rows come last
        for (int byte = 4; byte < 12; ++byte)
            picture[std::size_t(row) * 16 + std::size_t(byte)] = 0xFF;
    robot()->DisplayFaceImage(30000, picture);
    ASSERT_TRUE(WaitUntil([&] { return FindByName("tabletop_face_picture", &Panel())->isVisible(); }, 5));
    Wait(0.5);
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-face-picture");
    // With the half second above, 31.5 seconds have passed since the picture was seen, just beyond
    // the 30000 milliseconds asked for.
    Wait(31);
    EXPECT_FALSE(FindByName("tabletop_face_picture", &Panel())->isVisible()) << "it shows for its 30 seconds";
}

} // namespace
} // namespace Quor::Tumbo::Testing
