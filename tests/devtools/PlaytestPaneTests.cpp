/*
 * Covers the panes that act on the robot and its cubes, from driving by hand to wiping its data.
 * Taps on controls become messages or actions, which the tests read back, and answers from the
 * simulated engine show in status texts or cube lights after a wait. Simulated cubes raise the
 * same static tap event as the others, so a listener can't tell them apart. One test without the
 * fixture checks the pure calculation of a light's colour at a given time.
 */
#include "data/save/DataPersistenceManager.h"
#include "devtools/hubpanes/DataPersistencePane.h"
#include "devtools/playtest/DebugCube.h"
#include "devtools/playtest/MockRobotTray.h"
#include "devtools/playtest/TestTapPane.h"
#include "messages/actions/MotionActions.h"
#include "messages/commands/BackupCommands.h"
#include "messages/commands/CubePoolCommands.h"
#include "messages/commands/MotorCommands.h"
#include "platform/graphics/TumboPalette.h"
#include "robot/mock/MockRobot.h"
#include "robot/world/LightCube.h"
#include "support/devtools/DebugMenuTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

class PlaytestPanes : public DebugMenuTest {
protected:
    // The first light speaks for the whole cube.
    Color LightOf(int cube) { return UIntToColor(Cube(cube)->Lights()[0].OnColor()); }
    static Color UIntToColor(std::uint32_t value) { return TumboPalette::UIntToColor(value); }
};

TEST_F(PlaytestPanes, HoldingLeftTurnsTheRobotUntilLetGoAndTheHeadSliderIsInDegrees) {
    OpenPane("Remote control");
    ClearSent();
    // The press and the release send one message each. The wheels first run against each other,
    // left at -100 and right at 100, which turns the robot to the left on the spot; then both go
    // to 0. Without the second message it would keep turning.
    Press(CenterOf(Control("remote_left")));
    Step();
    Release();
    Step();
    const auto drives = Sent<DriveWheels>();
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(std::pair(drives[0].lwheel_speed_mmps(), drives[0].rwheel_speed_mmps()), std::pair(-100.0f, 100.0f));
    EXPECT_EQ(std::pair(drives[1].lwheel_speed_mmps(), drives[1].rwheel_speed_mmps()), std::pair(0.0f, 0.0f));

    QQuickItem* head = Control("remote_head");
    // Dragged far past the end, so the slider stops at its maximum of 45. The action takes
    // radians: 45 × π / 180 is 0.785398.
    Drag(CenterOf(head), CenterOf(head) + QPointF(2000, 0));
    EXPECT_EQ(head->property("value").toDouble(), 45);
    EXPECT_NEAR(LastQueued<SetHeadAngle>().angle_rad(), 0.785398f, 1e-5f);
}

TEST_F(PlaytestPanes, RestoreOffersNoBackupFirstAndAWipeShowsWhatTheEngineSays) {
    OpenPane("Restore");
    ClearSent();
    Wait(0.2);
    EXPECT_EQ(Control("restore_backups")->property("model").toStringList(), QStringList{"0"});
    TapControl("restore_wipe");
    // Read before any frame has passed, while the answer is still due.
    EXPECT_EQ(TextOf("restore_status"), "Waiting... ");
    EXPECT_TRUE(DataPersistenceManager::Instance().Profile().FirstTimeUserFlow);
    Wait(1.5);
    EXPECT_EQ(TextOf("restore_status"), "Success! Robot Data cleared");
    EXPECT_EQ(Control("restore_status")->property("color").value<QColor>(), QColor::fromRgbF(0, 1, 0, 1));

    // Set before the tap, so that the next wipe is answered with a failure.
    engine.Fail("WipeRobotGameData");
    TapControl("restore_wipe");
    Wait(1.5);
    EXPECT_EQ(TextOf("restore_status"), "Error: Robot Data clear failed!");
}

TEST_F(PlaytestPanes, EachTapColoursTheCubeInTurnAndATapFromAnUnknownCubeIsOnlyCounted) {
    auto* pane = dynamic_cast<TestTapPane*>(OpenPane("Tap test"));
    Wait(0.2);
    EXPECT_EQ(TextOf("tap_intensity"), "70");
    // The cycle has four steps, red, green, blue and black; the fifth tap proves that it starts
    // again at red.
    const std::vector<Color> expected{Color::Red(), Color::Green(), Color::Blue(), Color::Black(), Color::Red()};
    for (const Color& colour : expected) {
        engine.TapCube(2);
        Wait(0.1);
        EXPECT_EQ(LightOf(2), colour);
    }
    // Raised directly, since there is no cube 99 to tap. Counting it must not depend on finding
    // the cube.
    LightCube::TappedAction(99, 1, 0);
    EXPECT_EQ(pane->CubeTappedAmount().at(99), 1);

    Tap("debug_menu_back_button");
    Step(2);
    // The last tap left the cube red, so black can only come from leaving the pane.
    EXPECT_EQ(LightOf(2), Color::Black());
}

// A pattern lists the on and off colours, then the milliseconds on, off, fading on and fading off.
// With 500 on and 500 off the cycle is 1000, so 2499 falls on 499, still on, and 2500 on 500, just
// off. With 100, 100, 0 and 100 the cycle is 300: 150 is halfway from red to blue, and 350 falls
// on 50, on again. A pattern of no length has no cycle to divide by and shows the on colour.
TEST(DebugCubeLights, FollowTheLightsPatternThroughItsCycle) {
    struct Case {
        LightPattern pattern;
        std::uint64_t at;
        Color shown;
    };
    // Red, green, blue and alpha from the highest byte to the lowest, so both colours are opaque.
    const std::uint32_t red = 0xFF0000FF;
    const std::uint32_t blue = 0x0000FFFF;
    const Case cases[] = {
        {{red, blue, 500, 500, 0, 0}, 2000, Color::Red()},
        {{red, blue, 500, 500, 0, 0}, 2499, Color::Red()},
        {{red, blue, 500, 500, 0, 0}, 2500, Color::Blue()},
        {{red, blue, Light::FOREVER, 500, 0, 0}, 2700, Color::Red()},
        {{red, blue, 0, 0, 0, 0}, 3, Color::Red()},
        // Halfway through the fade off; a fade on of no length is over at once.
        {{red, blue, 100, 100, 0, 100}, 150, Color(0.5f, 0, 0.5f)},
        {{red, blue, 100, 100, 0, 100}, 350, Color::Red()},
    };
    for (const Case& test : cases) {
        Light light;
        light.SetPattern(test.pattern);
        EXPECT_EQ(DebugCube::ColorAt(light, test.at), test.shown) << test.at;
    }
}

TEST_F(PlaytestPanes, ASecondTrayOfSimulatedCubesReplacesTheFirst) {
    MockRobot robot(1);
    // Guarded, because the second tray destroys this one and the test has to see it go.
    const QPointer<MockRobotTray> first = Open<MockRobotTray>(Bundled<Template>("debug_prefabs", "MockRobotTray"));
    first->Initialize(robot);
    auto* second = Open<MockRobotTray>(Bundled<Template>("debug_prefabs", "MockRobotTray"));
    second->Initialize(robot);
    Step();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(MockRobotTray::Instance(), second);
    // Still three after both trays were initialised with the same robot: the second set takes the
    // place of the first and is not added to it.
    EXPECT_EQ(robot.LightCubes().size(), 3u);
    EXPECT_EQ(second->SpawnedCubes().at(2)->Cube(), robot.LightCubes().at(2));

    std::vector<int> taps;
    const QObject listener;
    LightCube::TappedAction += {&listener, [&](int id, int, float) { taps.push_back(id); }};
    robot.LightCubes().at(1)->SetLEDs(Color::Green());
    Tap(Named("debug_cube_3"));
    EXPECT_EQ(taps, std::vector{3});
    Step();
    Screenshot("debug-mock-cubes");
}

TEST_F(PlaytestPanes, TheCubePoolHidesWeakObjectsBelowItsFilter) {
    OpenPane("Cube pool");
    Wait(1.5);
    EXPECT_EQ(TextOf("pool_filter"), "58");
    const auto buttons = Named("pool_available")->findChildren<QQuickItem*>(QRegularExpression("^object_"));
    ASSERT_FALSE(buttons.isEmpty());
    // Dereferenced without a check, so an object with this reading must be among those found
    // during the wait.
    QQuickItem* weak = *std::ranges::find_if(
        buttons, [](QQuickItem* button) { return button->property("text").toString().endsWith("RSSI: 105"); });
    // A higher number means a weaker signal here: 105 lies beyond the filter of 58 and is hidden,
    // and raising the filter to 110 lets it in.
    EXPECT_FALSE(weak->isVisible());
    TypeInto("pool_filter", "110");
    EXPECT_TRUE(weak->isVisible());
}

TEST_F(PlaytestPanes, ResettingEverythingWaitsForTheWipeThenStartsAfreshWithTheMenuClosed) {
    DataPersistenceManager::Instance().Profile().Inventory.SetItemAmount("spark", 5);
    // Set to false first, so that finding it true at the end proves the profile was made afresh.
    DataPersistenceManager::Instance().Profile().FirstTimeUserFlow = false;
    auto* pane = dynamic_cast<DataPersistencePane*>(OpenPane("Save data"));
    ClearSent();
    TapControl("save_reset_everything");
    // The second tap falls while the pane is waiting and must not send another wipe.
    TapControl("save_reset_everything");
    EXPECT_TRUE(pane->IsWaiting());
    EXPECT_EQ(Sent<WipeRobotGameData>().size(), 1u);
    EXPECT_EQ(TextOf("save_status"), "THINKING. Stop touching things.");
    // The menu closes during this wait, so the pane pointer must not be used after it.
    Wait(1.5);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(DataPersistenceManager::Instance().Profile().FirstTimeUserFlow);
    EXPECT_EQ(Sent<BlockPoolResetMessage>().size(), 1u);
}

} // namespace
} // namespace Quor::Tumbo::Testing
