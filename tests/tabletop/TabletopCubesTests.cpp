// The cubes and the robot on the table: they never overlap, the lift never goes through a cube, and a cube is drawn
// as it lies, as it rolls and as it rides on the lift.

#include "tabletop/TabletopTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace Standin;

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

} // namespace
} // namespace Quor::Tumbo::Testing
