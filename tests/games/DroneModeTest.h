/*
 * Brings a drone mode game up to its driving screen and gives the tests short ways to steer it.
 * Start must come first, because it creates the game and taps past the safe-play slide until the
 * drive state has its panel. WaitUntilDriving then waits out the get-in animation, and only after
 * that do tilt and speed control reach the wheels. The helpers look up the current state and its
 * controls anew at each call, so they follow the game as it changes state. Quit goes through the
 * confirmation dialog and waits until the game object is gone.
 */
#pragma once

// The fixture of the drone mode tests: a game that has been started, its drive state and its panel.

#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "games/components/BatteryWidget.h"
#include "games/drone/DroneModeActionButton.h"
#include "games/drone/DroneModeCameraFeed.h"
#include "games/drone/DroneModeControlsSlide.h"
#include "games/drone/DroneModeGame.h"
#include "games/drone/DroneModeHowToPlayModal.h"
#include "games/drone/DroneModeStates.h"
#include "games/drone/DroneModeTransitionAnimator.h"
#include "games/screen/SharedMinigameScreen.h"
#include "messages/commands/ActionQueueCommands.h"
#include "messages/commands/FaceCommands.h"
#include "messages/commands/ImageCommands.h"
#include "messages/commands/LightCommands.h"
#include "messages/commands/ModeCommands.h"
#include "messages/commands/MotorCommands.h"
#include "messages/reports/BehaviorReports.h"
#include "platform/input/Input.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/PhoneScreen.h"
#include "robot/world/LightCube.h"
#include "standin/engine/robot/Geometry.h"
#include "support/games/GameTest.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/RawImage.h"
#include "ui/inputs/Slider.h"
#include "ui/inputs/TumboStickySlider.h"
#include "ui/text/QuorTextLegacy.h"

#include <QtMath>

#include <map>

namespace Quor::Tumbo::Testing {

// The least a challenge needs here: its id, type, title and get-in animation, and the drone mode
// config with one text key for each action button. SetUpUi calls RegisterConfig before a test can
// hand this text to Challenge.
inline constexpr const char* kDrone = R"({"_ChallengeID": "DroneModeGame", "_ChallengeType": "Activity",
    "_ChallengeTitleLocKey": "unlockable.Explorer.Title", "_UnlockId": {"Value": "DroneModeGame"},
    "GetInAnimTrigger": {"Value": "DroneModeGetIn"},
    "ChallengeConfig": {"$type": "Quor.Tumbo.DroneModeConfig",
        "_LiftCubeButtonData": {"_ButtonTextLocKey": "droneMode.button.liftCube"},
        "_RollCubeButtonData": {"_ButtonTextLocKey": "droneMode.button.rollCube"},
        "_DropCubeButtonData": {"_ButtonTextLocKey": "droneMode.button.dropCube"},
        "_StackCubeButtonData": {"_ButtonTextLocKey": "droneMode.button.stackCube"},
        "_SayNameButtonData": {"_ButtonTextLocKey": "droneMode.button.sayName"},
        "_ReactToPetButtonData": {"_ButtonTextLocKey": "droneMode.button.reactToPet"}}})";

class DroneMode : public GameTest {
protected:
    void SetUpUi(const QString& locale) override {
        DroneModeGame::RegisterConfig();
        GameTest::SetUpUi(locale);
        Runtime::Install<IGameScreenOpener>(std::make_shared<SharedMinigameScreenOpener>());
    }

    // With false the profile says that the instructions were never seen, so the how-to-play modal
    // opens over the panel. The flag is written before the game exists, and each call sets it
    // afresh, whatever an earlier game stored.
    void Start(bool instructionsSeen = true) {
        DataPersistenceManager::Instance().Profile().DroneModeInstructionsSeen = instructionsSeen;
        game = Scene::Instantiate<DroneModeGame>(Bundled("minigame_data_prefabs", "DroneModeGame"));
        game->InitializeChallenge(Challenge(kDrone));
        WaitForStart();
        Settle();
        Tap("drone_mode_instructions_continue_button");
        // A failure throws, because an ASSERT would only leave this helper and the test would go
        // on to dereference a missing panel.
        if (!WaitUntil([this] { return Drive() && Drive()->Panel(); }, 5))
            throw std::runtime_error("The panel did not open.");
        Settle();
    }
    /// Until the get-in animation has ended and input is on.
    void WaitUntilDriving() {
        // The animator is null until the get-in has ended, so it is asked for before the speed
        // control.
        if (!WaitUntil([this] { return Drive()->Animator() && Speed().Interactable(); }, 10))
            throw std::runtime_error("Driving did not start.");
    }

    // Null before Start, after the game is destroyed, and while the game is in another state than
    // driving.
    DroneModeDriveTumboState* Drive() const {
        return game ? dynamic_cast<DroneModeDriveTumboState*>(game->Machine().GetCurrState()) : nullptr;
    }
    // Dereferences the drive state without a check, so it may be used only between Start and Quit,
    // as may Speed, which goes through it.
    DroneModeControlsSlide& Panel() const { return *Drive()->Panel(); }
    TumboStickySlider& Speed() const { return *Panel().property("speedThrottle").value<TumboStickySlider*>(); }

    /// The phone's right side down by that many degrees.
    void TiltPhone(float degrees) {
        const float radians = qDegreesToRadians(degrees);
        // Zero degrees is a phone lying flat with gravity at (0, 0, -1). Thirty degrees give about
        // (0.5, 0, -0.87), and a negative angle tips the other side down.
        phone().State().motion = {.hasAccelerometer = true, .acceleration = {std::sin(radians), 0, -std::cos(radians)}};
    }
    /// Puts the finger on the speed control there, lifting it first if it was down.
    void HoldSpeed(float share) {
        if (Speed().IsPointerDown())
            Release();
        Press(SpeedPoint(share));
        Step(2);
    }
    // Share 0 is the lower end of the control's travel and 1 the upper, in canvas coordinates
    // where y grows downwards. With a height of 400 and an inset of 50, a share of 0.75 lies 50 +
    // 0.75 * 300 = 275 above the bottom edge.
    QPointF SpeedPoint(float share) const {
        const QRectF box = Speed().mapRectToItem(PhoneScreen::Get().Canvas(), Speed().boundingRect());
        const qreal inset = Speed().property("inset").toReal();
        return {box.center().x(), box.bottom() - inset - share * (box.height() - 2 * inset)};
    }
    bool Holds(const std::string& lock) { return std::ranges::count(engine.HeldLocks(), lock) > 0; }
    /// Only cube 3 lies before the robot; the others lie in the corners on either side of the charger, out of its way.
    void PutOnlyCube3Ahead(float distance_mm) {
        for (int cube : {1, 2})
            engine.MoveCube(cube, -220, cube == 1 ? 220 : -220);
        // Measured from the robot's pose at this moment, so a robot that moves afterwards no
        // longer has the cube straight ahead.
        const Standin::TablePose ahead = Standin::Ahead(engine.ReadWorld().pose, distance_mm);
        engine.MoveCube(3, ahead.x, ahead.y);
    }

    void Quit() {
        Tap("open_quit_game_confirm_view_button");
        Settle();
        Tap("confirm_button");
        // A failed ASSERT leaves only Quit, not the test that called it.
        ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
        Step(3);
    }

    // Becomes null by itself when the game is destroyed, which is how Quit sees that the game has
    // ended.
    QPointer<DroneModeGame> game;
};

} // namespace Quor::Tumbo::Testing
