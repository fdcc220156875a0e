/*
 * Plays the explorer game and free time on a simulated robot, with the table shown beside the
 * phone. Input goes in as taps, held arrow keys and a dragged cube, and the results are read back
 * from the engine's world: heading, carried cube, headlight and held locks. The first journey
 * quits in the middle of a turn to see that nothing of the game stays behind on the robot.
 */
#include "games/drone/DroneModeGame.h"
#include "games/drone/DroneModeStates.h"
#include "hub/world/NeedsHub_2018.h"
#include "platform/scene/PhoneScreen.h"
#include "standin/engine/robot/Geometry.h"
#include "support/app/Journey.h"

#include <QKeyEvent>
#include <QQuickItem>

namespace Quor::Tumbo::Testing {
namespace {

class DroneJourney : public Journey {
protected:
    // Gives the driving state, or null when there is no hub, another game or none runs, or the
    // game is in another state. That makes it fit for polling; ask again each time, since the
    // state lives no longer than its game.
    static DroneModeDriveTumboState* Drive() {
        const NeedsHub_2018* hub = NeedsHub_2018::Instance();
        auto* game = hub ? qobject_cast<DroneModeGame*>(hub->GetChallengeInstance()) : nullptr;
        return game ? dynamic_cast<DroneModeDriveTumboState*>(game->Machine().GetCurrState()) : nullptr;
    }

    /// Its card is the first of the carousel.
    void TapExplorerCard() {
        const QString card = "large_start_activity_buttonunlockable.Explorer.Title";
        SwipeUntilTappable(card, {{800, 700}, {1100, 700}}, 5);
        Tap(card);
    }

    /// A key held down on the desktop, as a person tips the phone.
    static void Key(Qt::Key key, bool isDown) {
        QKeyEvent event(isDown ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier);
        // The event is handled before this call returns, so it may live on the stack.
        QCoreApplication::sendEvent(PhoneScreen::Get().Window(), &event);
    }

    static QQuickItem* OnTabletop(const QString& name) {
        QQuickItem* item = FindByName(name, PhoneScreen::Get().Window()->contentItem());
        if (!item)
            throw std::runtime_error("The tabletop is not shown.");
        return item;
    }

    /// Drags cube 1 to lie that far straight ahead of the robot.
    void DragCubeAhead(float distance_mm) {
        constexpr float kShownHalfSize = Standin::kTableHalfWidth + Standin::kCubeSize;
        const Standin::TablePose to = Standin::Ahead(engine.ReadWorld().pose, distance_mm);
        QQuickItem* cube = OnTabletop("tabletop_cube1");
        QQuickItem* view = cube->parentItem();
        // Turns table coordinates into a share of the view. The table's middle (0, 0) gives (0.5,
        // 0.5); a point half of kShownHalfSize along both axes gives (0.75, 0.25), as y grows
        // upwards on the table but downwards on the screen.
        const QPointF share(0.5 + to.x / (2 * kShownHalfSize), 0.5 - to.y / (2 * kShownHalfSize));
        Drag(CenterOf(cube), view->mapToItem(PhoneScreen::Get().Canvas(),
                                             QPointF(share.x() * view->width(), share.y() * view->height())));
    }

    bool Holds(const std::string& lock) { return std::ranges::count(engine.HeldLocks(), lock) > 0; }
};

TEST_F(DroneJourney, APlayerLearnsTheControlsDrivesLiftsACubeAndQuitsWhileTurning) {
    options.showsTabletop = true;
    BeFreshInstall();
    BeReturningUser();
    ConnectToHub();
    Wait(8);
    TapExplorerCard();
    Tap("drone_mode_instructions_continue_button", 30);
    WaitForText("#droneMode.howToPlay.steer");
    Wait(1);
    Screenshot("drone-journey-how-to-play");
    for (int slide = 0; slide < 3; ++slide)
        Tap("drone_mode_how_to_play_next_slide_button", 15);
    WaitFor("driving", [] { return Drive() && Drive()->Animator(); });

    // The right arrow tips the phone, and the robot turns on the spot.
    const float heading = engine.ReadWorld().pose.angle;
    Key(Qt::Key_Right, true);
    Wait(1.5);
    Key(Qt::Key_Right, false);
    // Either direction counts. The angle is in radians, so 0.02 is a little over one degree.
    WaitFor("the turn", [&] { return std::abs(engine.ReadWorld().pose.angle - heading) > 0.02f; });
    // A state that has gone away also ends the wait, which keeps the lambda from reaching through
    // null.
    WaitFor(
        "the phone to level out", [] { return !Drive() || Drive()->TargetTurnDirection() == 0; }, 10);

    // A cube put before the robot can be lifted.
    DragCubeAhead(120);
    Tap("lift_cube_button", 20);
    WaitFor(
        "the cube in the lift", [&] { return engine.ReadWorld().carriedCube != 0; }, 40);
    Screenshot("drone-journey-carrying");

    Tap("night_vision_toggle_button", 20);
    WaitFor("the headlight", [&] { return engine.ReadWorld().headlight; });
    Screenshot("drone-journey-night");

    // The key stays down through both taps and is let go only after the quit is confirmed, so the
    // game ends while it is still being steered.
    Key(Qt::Key_Left, true);
    Wait(0.5);
    Tap("open_quit_game_confirm_view_button");
    Tap("confirm_button");
    Key(Qt::Key_Left, false);
    WaitForHub();
    Wait(1);
    // The headlight was switched on above and never switched off by hand, so leaving the game has
    // to do it. The locks must be given back too, or they would outlast the game that took them.
    EXPECT_FALSE(engine.ReadWorld().headlight);
    for (const char* lock : {"app_minigame", "drone_mode_driving", "drone_mode_idle"})
        EXPECT_FALSE(Holds(lock)) << lock;
}

TEST_F(DroneJourney, APlayerWatchesFreeTimeAndComesBackToTheHub) {
    options.showsTabletop = true;
    BeFreshInstall();
    BeReturningUser();
    ConnectToHub();
    Wait(4);
    Tap("open_free_play_button");
    WaitForText("#freeplay.title");
    Wait(6);
    Screenshot("free-play-journey");
    // No button is tapped to leave free time; the spell in the background alone has to lead back
    // to the hub.
    SpendInBackground(2);
    WaitForHub();
}

} // namespace
} // namespace Quor::Tumbo::Testing
