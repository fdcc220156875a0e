// Drone mode: the child drives the robot with the phone's tilt and the panel's controls, watching its camera.

#include "data/save/DataPersistenceManager.h"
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
namespace {

using namespace ExternalInterface;

constexpr const char* kDrone = R"({"_ChallengeID": "DroneModeGame", "_ChallengeType": "Activity",
    "_ChallengeTitleLocKey": "unlockable.Explorer.Title", "_UnlockId": {"Value": "DroneModeGame"},
    "GetInAnimTrigger": {"Value": "DroneModeGetIn"},
    "ChallengeConfig": {"$type": "Quor.Tumbo.DroneModeConfig",
        "_LiftCubeButtonData": {"_ButtonTextLocKey": "droneMode.button.liftCube"},
        "_RollCubeButtonData": {"_ButtonTextLocKey": "droneMode.button.rollCube"},
        "_DropCubeButtonData": {"_ButtonTextLocKey": "droneMode.button.dropCube"},
        "_StackCubeButtonData": {"_ButtonTextLocKey": "droneMode.button.stackCube"},
        "_SayNameButtonData": {"_ButtonTextLocKey": "droneMode.button.sayName"},
        "_ReactToPetButtonData": {"_ButtonTextLocKey": "droneMode.button.reactToPet"}}})";

const std::string kLocks[] = {"app_minigame", "drone_mode_driving", "drone_mode_idle"};

class DroneMode : public GameTest {
protected:
    void SetUpUi(const QString& locale) override {
        DroneModeGame::RegisterConfig();
        GameTest::SetUpUi(locale);
        Runtime::Install<IGameScreenOpener>(std::make_shared<SharedMinigameScreenOpener>());
    }

    void Start(bool instructionsSeen = true) {
        DataPersistenceManager::Instance().Profile().DroneModeInstructionsSeen = instructionsSeen;
        game = Scene::Instantiate<DroneModeGame>(Bundled("minigame_data_prefabs", "DroneModeGame"));
        game->InitializeChallenge(Challenge(kDrone));
        WaitForStart();
        Settle();
        Tap("drone_mode_instructions_continue_button");
        if (!WaitUntil([this] { return Drive() && Drive()->Panel(); }, 5))
            throw std::runtime_error("The panel did not open.");
        Settle();
    }
    /// Until the get-in animation has ended and input is on.
    void WaitUntilDriving() {
        if (!WaitUntil([this] { return Drive()->Animator() && Speed().Interactable(); }, 10))
            throw std::runtime_error("Driving did not start.");
    }

    DroneModeDriveTumboState* Drive() const {
        return game ? dynamic_cast<DroneModeDriveTumboState*>(game->Machine().GetCurrState()) : nullptr;
    }
    DroneModeControlsSlide& Panel() const { return *Drive()->Panel(); }
    TumboStickySlider& Speed() const { return *Panel().property("speedThrottle").value<TumboStickySlider*>(); }

    /// The phone's right side down by that many degrees.
    void TiltPhone(float degrees) {
        const float radians = qDegreesToRadians(degrees);
        phone().State().motion = {.hasAccelerometer = true, .acceleration = {std::sin(radians), 0, -std::cos(radians)}};
    }
    /// Puts the finger on the speed control there, lifting it first if it was down.
    void HoldSpeed(float share) {
        if (Speed().IsPointerDown())
            Release();
        Press(SpeedPoint(share));
        Step(2);
    }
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
        const Standin::TablePose ahead = Standin::Ahead(engine.ReadWorld().pose, distance_mm);
        engine.MoveCube(3, ahead.x, ahead.y);
    }

    void Quit() {
        Tap("open_quit_game_confirm_view_button");
        Settle();
        Tap("confirm_button");
        ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
        Step(3);
    }

    QPointer<DroneModeGame> game;
};

TEST(DroneModeMappings, TiltAndSpeedFollowTheirBands) {
    DroneModeGame game;
    const std::pair<float, float> tilts[] = {{0, 0},
                                             {qDegreesToRadians(9.f), 0},
                                             {qDegreesToRadians(30.f), 0.5f},
                                             {qDegreesToRadians(-30.f), -0.5f},
                                             {qDegreesToRadians(60.f), 1},
                                             {-2, -1},
                                             {std::nanf(""), 0}};
    for (const auto& [pitch, turn] : tilts)
        EXPECT_NEAR(game.MapDevicePitchToTurnDirection(pitch), turn, 1e-5) << pitch;
    // A phone without a reading gives 0 / 0.
    EXPECT_EQ(game.MapDevicePitchToTurnDirection(std::atan(0.f / std::sqrt(0.f))), 0);

    using enum SpeedSliderSegment;
    const std::tuple<SpeedSliderSegment, float, float> speeds[] = {
        {Turbo, 0, 160}, {Forward, 0, 7}, {Forward, 1, 120}, {Forward, 2, 120}, {Reverse, 1, -90}, {Neutral, 1, 0}};
    for (const auto& [segment, share, speed] : speeds)
        EXPECT_FLOAT_EQ(game.CalculateDriveWheelSpeed(segment, share), speed)
            << EnumName(segment).toStdString() << share;
}

TEST(DroneModeStopping, OnlyWhenBothControlsAreLetGoAfterAMove) {
    EXPECT_TRUE(DroneModeDriveTumboState::ShouldStopDriving(0, 50, 0, 0));
    EXPECT_TRUE(DroneModeDriveTumboState::ShouldStopDriving(0.5f, 0, 0.05f, 0.4f));
    EXPECT_FALSE(DroneModeDriveTumboState::ShouldStopDriving(0, 0, 0, 0)) << "already still";
    EXPECT_FALSE(DroneModeDriveTumboState::ShouldStopDriving(0, 0, 0.3f, 0)) << "turning on the spot";
    EXPECT_TRUE(DroneModeDriveTumboState::IsUserPointTurning(0, 0.3f));
    EXPECT_FALSE(DroneModeDriveTumboState::IsUserDriving(0.9f, 1));
}

TEST_F(DroneMode, TheDrivingLawTightensTheArcWithSpeedAndTilt) {
    Start();
    WaitUntilDriving();
    const std::tuple<float, float, int> arcs[] = {{120, 0.5f, -150}, {160, 1, -60}, {7, -1, 7}};
    for (const auto& [speed, turn, radius] : arcs) {
        EXPECT_FLOAT_EQ(Drive()->DriveRobotWheels(speed, turn), speed);
        EXPECT_EQ(LastSent<DriveArc>().curvatureRadius_mm(), radius) << speed << " " << turn;
    }
}

TEST_F(DroneMode, TheRobotPlaysEachBandOutAndTheNextOneIn) {
    using enum SpeedSliderSegment;
    using enum AnimationTrigger;
    DroneModeTransitionAnimator animator(CurrentRobot());
    int turboStarted = 0, turboFinished = 0;
    animator.OnTurboTransitionAnimationStarted += {&owner, [&] { ++turboStarted; }};
    animator.OnTurboTransitionAnimationFinished += {&owner, [&] { ++turboFinished; }};
    const auto idle = [&] { return animator.IdleAnimationStack(); };
    EXPECT_EQ(idle(), std::vector{DroneModeIdle});

    struct Step {
        SpeedSliderSegment segment;
        AnimationTrigger played;
        AnimationTrigger idleAfterwards;
    };
    const Step steps[] = {{Forward, DroneModeForwardDrivingStart, DroneModeForwardDrivingLoop},
                          {Neutral, DroneModeForwardDrivingEnd, DroneModeIdle},
                          {Reverse, DroneModeBackwardDrivingStart, DroneModeBackwardDrivingLoop},
                          {Forward, DroneModeForwardDrivingStart, DroneModeForwardDrivingLoop},
                          {Turbo, DroneModeTurboDrivingStart, DroneModeForwardDrivingLoop}};
    for (const Step& step : steps) {
        ClearSent();
        animator.PlayTransitionAnimation(step.segment);
        ASSERT_TRUE(WaitUntil(
            [&] { return animator.CurrentState() == DroneModeTransitionAnimator::TransitionAnimationState::NONE; }, 10))
            << EnumName(step.segment).toStdString();
        EXPECT_TRUE(PlayedAnimations().contains(EnumName(step.played))) << EnumName(step.segment).toStdString();
        EXPECT_FALSE(PlayedAnimations().contains("DroneModeBackwardDrivingEnd")) << "reverse to forward goes straight";
        EXPECT_EQ(idle(), std::vector{step.idleAfterwards}) << EnumName(step.segment).toStdString();
    }
    EXPECT_EQ(turboStarted, 1);
    EXPECT_EQ(turboFinished, 1);

    animator.PlayTransitionAnimation(Neutral);
    ASSERT_TRUE(WaitUntil([&] { return idle() == std::vector{DroneModeIdle}; }, 10));
    animator.AllowIdleAnimation(false);
    EXPECT_EQ(idle(), std::vector{DroneModeKeepAlive}) << "while the head moves";
    animator.AllowIdleAnimation(true);
    EXPECT_EQ(idle(), std::vector{DroneModeIdle});
    animator.CleanUp();
    EXPECT_TRUE(idle().empty());
}

// The driving screen is built out of sight while the child reads the safe-play slide, and continuing shows that one.
TEST_F(DroneMode, TheDrivingScreenIsBuiltWhileTheSafePlaySlideIsReadAndContinuingShowsIt) {
    DataPersistenceManager::Instance().Profile().DroneModeInstructionsSeen = true;
    game = Scene::Instantiate<DroneModeGame>(Bundled("minigame_data_prefabs", "DroneModeGame"));
    game->InitializeChallenge(Challenge(kDrone));
    WaitForStart();
    Settle();
    Wait(0.1);
    const QPointer<DroneModeControlsSlide> built = FindInChildren<DroneModeControlsSlide>(PhoneScreen::Get().Canvas());
    ASSERT_TRUE(built);
    EXPECT_FALSE(built->isVisible());
    EXPECT_FALSE(built->IsActiveAndEnabled()) << "it starts only when it is shown";

    Tap("drone_mode_instructions_continue_button");
    ASSERT_TRUE(WaitUntil([this] { return Drive() && Drive()->Panel(); }, 5));
    EXPECT_EQ(Drive()->Panel(), built.data());
    EXPECT_TRUE(built->IsActiveAndEnabled());
    Settle();
    EXPECT_EQ(FindAllInChildren<DroneModeControlsSlide>(PhoneScreen::Get().Canvas()).size(), 1u);
}

TEST_F(DroneMode, TheFirstDriveTeachesTheControlsOnceAndWaitsForEachSlide) {
    Start(false);
    ASSERT_TRUE(WaitUntil([this] { return Panel().HowToPlayModal() != nullptr; }, 5));
    Settle();
    DroneModeHowToPlayModal& modal = *Panel().HowToPlayModal();
    auto* next = modal.property("nextSlideButton").value<TumboButton*>();
    EXPECT_FALSE(next->Interactable()) << "the first slide's animation plays out first";
    EXPECT_EQ(Speed().Value(), Speed().property("restingSliderValue").toFloat());
    for (int slide = 0; slide < 3; ++slide) {
        ASSERT_TRUE(WaitUntil([&] { return next->Interactable(); }, 10)) << slide;
        Tap("drone_mode_how_to_play_next_slide_button");
    }
    Settle();
    EXPECT_FALSE(Panel().HowToPlayModal());
    EXPECT_TRUE(DataPersistenceManager::Instance().Profile().DroneModeInstructionsSeen);

    // From the how-to-play button the slides stand still, and its close button stores nothing more.
    Tap("drone_mode_how_to_play_button");
    Settle();
    ASSERT_TRUE(Panel().HowToPlayModal());
    EXPECT_TRUE(next = Panel().HowToPlayModal()->property("nextSlideButton").value<TumboButton*>());
    EXPECT_TRUE(next->Interactable());
    Tap("default_close_view_button");
    Settle();
    EXPECT_FALSE(Panel().HowToPlayModal());
}

TEST_F(DroneMode, TiltSteersTheSpeedControlDrivesAndLettingGoStops) {
    Start();
    WaitUntilDriving();
    EXPECT_TRUE(Holds("drone_mode_driving"));
    EXPECT_TRUE(LastSent<EnableDroneMode>().isStarted());
    ClearSent();

    TiltPhone(30);
    Wait(0.3);
    const DriveArc turn = LastSent<DriveArc>();
    EXPECT_NEAR(turn.speed(), 0.5 * 6, 0.2) << "a turn on the spot";
    EXPECT_EQ(turn.curvatureRadius_mm(), -5) << "to the right";
    EXPECT_GE(Sent<DriveArc>().size(), 2u) << "sent again every tenth of a second";

    HoldSpeed(0.75f);
    Wait(0.3);
    EXPECT_GT(LastSent<DriveArc>().speed(), 7);
    EXPECT_LT(LastSent<DriveArc>().curvatureRadius_mm(), -5);
    EXPECT_FALSE(Panel().ShownContainer()) << "no buttons while the wheels are driven";

    HoldSpeed(0.05f);
    Wait(0.3);
    const DriveWheels reverse = LastSent<DriveWheels>();
    EXPECT_LT(reverse.lwheel_speed_mmps(), -7);
    EXPECT_EQ(reverse.lwheel_speed_mmps(), reverse.rwheel_speed_mmps()) << "reversing never steers";

    TiltPhone(0);
    Wait(0.3);
    ClearSent();
    Release();
    Step(2);
    ASSERT_FALSE(Sent<DriveWheels>().empty()) << "the stop goes out at once";
    EXPECT_EQ(LastSent<DriveWheels>().lwheel_speed_mmps(), 0);
    EXPECT_FALSE(Drive()->IsDrivingWheels());
}

TEST_F(DroneMode, QuittingWhileTurningLeavesMotorsHeadlightAndLocksOff) {
    Start();
    WaitUntilDriving();
    Tap("night_vision_toggle_button");
    EXPECT_TRUE(LastSent<SetHeadlight>().enable());
    EXPECT_TRUE(engine.ReadWorld().headlight);
    TiltPhone(40);
    Wait(0.5);
    ASSERT_TRUE(Holds("drone_mode_idle"));
    ClearSent();

    Quit();
    EXPECT_EQ(LastSent<ImageRequest>().mode(), ImageSendMode::Off) << "the camera's stream ends";
    EXPECT_FALSE(Sent<StopAllMotors>().empty());
    EXPECT_FALSE(LastSent<EnableDroneMode>().isStarted());
    EXPECT_FALSE(LastSent<SetHeadlight>().enable());
    for (const std::string& lock : kLocks)
        EXPECT_FALSE(Holds(lock)) << lock;
    EXPECT_FALSE(engine.ReadWorld().headlight);
}

TEST_F(DroneMode, OneFingerHoldsTheSpeedWhileAnotherTurnsOnNightVision) {
    Start();
    WaitUntilDriving();
    ASSERT_TRUE(phone().Requests().multiTouch) << "drone mode takes more than one finger";
    const QPointF speed = SpeedPoint(0.8f);
    const QPointF night = CenterOf(Panel().property("nightVisionButton").value<QQuickItem*>());
    const auto fingers = [this](std::initializer_list<Input::Finger> touches) {
        Input::SendTouches(touches);
        Step(2);
    };
    fingers({{0, speed, QEventPoint::Pressed}});
    ASSERT_TRUE(Speed().IsPointerDown());
    fingers({{1, night, QEventPoint::Pressed}});
    fingers({{1, night, QEventPoint::Released}});
    EXPECT_TRUE(engine.ReadWorld().headlight);
    EXPECT_TRUE(Speed().IsPointerDown()) << "the first finger still holds the speed";
    fingers({{0, speed, QEventPoint::Released}});
    EXPECT_FALSE(Speed().IsPointerDown());
}

TEST_F(DroneMode, QuittingDuringTheGetInNeverTurnsDroneModeOn) {
    Start();
    Wait(0.5); // the shared screen's own quit button has gone
    ASSERT_FALSE(Drive()->Animator());
    Quit();
    Wait(5);
    EXPECT_TRUE(Sent<EnableDroneMode>().empty() || !LastSent<EnableDroneMode>().isStarted());
    for (const std::string& lock : kLocks)
        EXPECT_FALSE(Holds(lock)) << lock;
}

TEST_F(DroneMode, TheStickySliderLetsGoWhenTheChargerPausesMidDrag) {
    Start();
    WaitUntilDriving();
    HoldSpeed(0.8f);
    Wait(0.3);
    Deliver(ReactionTriggerTransition(ReactionTrigger::NoneTrigger, ReactionTrigger::PlacedOnCharger));
    EXPECT_EQ(LastSent<DriveWheels>().lwheel_speed_mmps(), 0) << "the wheels stop at once";
    EXPECT_FALSE(Speed().Interactable());
    Step(3);
    EXPECT_FALSE(Speed().IsHeld());
    EXPECT_TRUE(Speed().IsNearRestingState());

    ClearSent();
    Deliver(ReactionTriggerTransition(ReactionTrigger::PlacedOnCharger, ReactionTrigger::NoneTrigger));
    MoveTo(SpeedPoint(0.9f)); // the finger is still down, but no longer counts
    Wait(0.5);
    EXPECT_TRUE(Speed().Interactable());
    for (const DriveArc& arc : Sent<DriveArc>())
        EXPECT_LT(std::abs(arc.speed()), 7) << "the robot never drives off by itself";
    Release();
}

TEST_F(DroneMode, TheCameraMarksWhatTheRobotSeesAndNightVisionHidesIt) {
    Start();
    WaitUntilDriving();
    engine.ShowFace();
    DroneModeCameraFeed& camera = *Panel().CameraFeed();
    ASSERT_TRUE(WaitUntil([&] { return camera.ReticleCount() > 0 && camera.CurrentlyFocusedObject(); }, 5));
    QQuickItem* row = Panel().ShownContainer();
    ASSERT_TRUE(row) << "buttons for what is in focus";
    // A row's buttons are made when it is first shown, with what they were told while it was hidden: here each needs
    // what is in focus, so each may be tapped.
    const std::map<QString, QString> labels = {
        {"lift_cube_button", "droneMode.button.liftCube"}, {"roll_cube_button", "droneMode.button.rollCube"},
        {"drop_cube_button", "droneMode.button.dropCube"}, {"stack_cube_button", "droneMode.button.stackCube"},
        {"say_name_button", "droneMode.button.sayName"},   {"react_to_pet_button", "droneMode.button.reactToPet"}};
    const auto actions = FindAllInChildren<DroneModeActionButton>(row);
    ASSERT_FALSE(actions.empty());
    for (const DroneModeActionButton* action : actions) {
        TumboButton* button = action->Button();
        ASSERT_TRUE(button && button->Label());
        const QString name = button->LumEventButtonName();
        ASSERT_TRUE(labels.contains(name)) << name.toStdString();
        EXPECT_EQ(button->Label()->Key(), labels.at(name));
        EXPECT_TRUE(button->Interactable()) << name.toStdString();
    }

    Tap("night_vision_toggle_button");
    Step(2);
    EXPECT_EQ(camera.ReticleCount(), 0);
    EXPECT_FALSE(camera.CurrentlyFocusedObject());
    EXPECT_FALSE(Panel().ShownContainer());
    const auto modes = Sent<EnableVisionMode>();
    ASSERT_FALSE(modes.empty());
    EXPECT_FALSE(modes.back().enable());

    Tap("night_vision_toggle_button");
    ASSERT_TRUE(WaitUntil([&] { return camera.ReticleCount() > 0 && camera.CurrentlyFocusedObject(); }, 5));
}

TEST_F(DroneMode, ACubeThatLeavesTheViewTakesItsLabelAndButtonsWithIt) {
    Start();
    WaitUntilDriving();
    PutOnlyCube3Ahead(140);
    DroneModeCameraFeed& camera = *Panel().CameraFeed();
    ASSERT_TRUE(WaitUntil([&] { return camera.CurrentlyFocusedObject() && Panel().ShownContainer(); }, 5));
    auto* frame = camera.property("focusedObjectFrameImage").value<QQuickItem*>();
    ASSERT_TRUE(frame && frame->isVisible());
    Screenshot("drone-cube-in-view");

    // The robot turns away from it.
    TiltPhone(40);
    Wait(3);
    TiltPhone(0);
    ASSERT_TRUE(WaitUntil([&] { return !camera.CurrentlyFocusedObject(); }, 5)) << "the cube is still in focus";
    Step(3);
    EXPECT_FALSE(frame->isVisible()) << "its label";
    EXPECT_FALSE(Panel().ShownContainer()) << "its buttons";
    Screenshot("drone-cube-gone");
}

TEST_F(DroneMode, OnAWidePhoneTheWholePictureIsShownWithTheCubeWhoseButtonsAreOffered) {
    PhoneScreen::Get().Resize({1600, 720});
    Start();
    WaitUntilDriving();
    // The head a little up, as it comes from looking for faces, and a cube on the floor a hand ahead: it lies in the
    // lower part of the picture.
    Panel().property("headTiltSlider").value<Slider*>()->SetValue(12);
    PutOnlyCube3Ahead(200);
    DroneModeCameraFeed& camera = *Panel().CameraFeed();
    ASSERT_TRUE(WaitUntil([&] { return camera.CurrentlyFocusedObject() && Panel().ShownContainer(); }, 5));
    Wait(2);

    const QRectF screen = camera.boundingRect();
    auto* picture = camera.property("cameraFeedImage").value<QQuickItem*>();
    ASSERT_TRUE(picture);
    const QRectF shown = picture->mapRectToItem(&camera, picture->boundingRect());
    EXPECT_GE(shown.top(), screen.top() - 0.5);
    EXPECT_LE(shown.bottom(), screen.bottom() + 0.5);
    const QRectF frame = camera.FocusedFrame();
    EXPECT_TRUE(screen.contains(frame)) << "the cube lies off the screen, from " << frame.top() << " to "
                                        << frame.bottom() << " of " << screen.height();
    CheckedScreenshot("drone-cube-in-view-20x9");
}

TEST_F(DroneMode, StackPutsTheCarriedCubeOnTheOneInView) {
    Start();
    WaitUntilDriving();
    // Cube 1 lies nearest before the robot and cube 2 beyond it; cube 3 is behind.
    const Standin::TablePose at = engine.ReadWorld().pose;
    const Standin::TablePose near = Standin::Ahead(at, 130), far = Standin::Ahead(at, 280),
                             behind = Standin::Ahead(at, -250);
    engine.MoveCube(1, near.x, near.y);
    engine.MoveCube(2, far.x, far.y);
    engine.MoveCube(3, behind.x, behind.y);
    DroneModeCameraFeed& camera = *Panel().CameraFeed();
    // The number of the cube in focus, 0 for none or another thing.
    const auto focused = [&] {
        const auto cube = std::dynamic_pointer_cast<LightCube>(camera.CurrentlyFocusedObject());
        for (int number = 1; cube && number <= 3; ++number) {
            if (engine.ReadWorld().Cube(number).objectId == cube->ID())
                return number;
        }
        return 0;
    };
    ASSERT_TRUE(WaitUntil([&] { return focused() == 1 && Panel().ShownContainer(); }, 5));

    Tap("lift_cube_button");
    ASSERT_TRUE(WaitUntil([&] { return engine.ReadWorld().carriedCube == 1 && Speed().Interactable(); }, 15));
    // The cube in the lift is out of the camera's sight, so the focus is on the one beyond it.
    ASSERT_TRUE(WaitUntil([&] { return focused() == 2; }, 5)) << "focus on " << focused();
    Screenshot("drone-cube-carried");

    Tap("stack_cube_button");
    ASSERT_TRUE(WaitUntil([&] { return engine.ReadWorld().carriedCube == 0 && Speed().Interactable(); }, 15));
    const Standin::World world = engine.ReadWorld();
    EXPECT_NEAR(world.Cube(1).height, Standin::kCubeSize, 1) << "on top of cube 2";
    EXPECT_LT(std::hypot(world.Cube(1).pose.x - world.Cube(2).pose.x, world.Cube(1).pose.y - world.Cube(2).pose.y), 5);
    Screenshot("drone-cube-stacked");
}

TEST_F(DroneMode, TheBatteryStopsShowingChargingOnceTheRobotLeavesItsCharger) {
    engine.PutOnCharger();
    engine.SetBatteryVoltage(4.1f); // steady, as a full battery reads both on the charger and off it
    Step(3);
    Start();
    auto* battery = FindInChildren<BatteryWidget>(PhoneScreen::Get().Canvas());
    ASSERT_TRUE(battery);
    ASSERT_TRUE(WaitUntil([&] { return battery->GetBatteryState() == BatteryWidget::Charging; }, 3));
    engine.PutOnTable(400, 400);
    EXPECT_TRUE(WaitUntil([&] { return battery->GetBatteryState() != BatteryWidget::Charging; }, 3));
}

TEST_F(DroneMode, TheDeveloperInformationShowsTheTextsAndTheCamerasOwnPicture) {
    DataPersistenceManager::Instance().Data().DebugPrefs.ShowDroneModeDebugInfo = true;
    Start();
    WaitUntilDriving();
    Wait(1);
    // The camera view's own picture is the first; the developer's is the other.
    const auto pictures = FindAllInChildren<RawImage>(&Panel());
    ASSERT_EQ(pictures.size(), 2u);
    const RawImage* picture = pictures.back();
    EXPECT_TRUE(picture->GetTexture()) << "the camera's picture";
    EXPECT_TRUE(Panel().TiltText()->isVisible());
    EXPECT_FALSE(Panel().DebugText()->Text().isEmpty()) << "the robot's animations";
}

TEST_F(DroneMode, OnAnIPhoneXThePanelAndTheHowToPlayMakeRoomForTheNotch) {
    // Where the controls that make room stand, on a phone of that model.
    const auto placesOn = [this](const QString& model) {
        phone().State().device.model = model;
        Start(false);
        if (!WaitUntil([this] { return Panel().HowToPlayModal() != nullptr; }, 5))
            throw std::runtime_error("The how-to-play did not open.");
        Settle();
        std::vector<QPointF> places{AnchoredPosition(&Speed()),
                                    AnchoredPosition(Panel().property("nightVisionButton").value<QQuickItem*>())};
        for (QQuickItem* item :
             Panel().HowToPlayModal()->property("iPhoneXPositioningToMoveList").value<QList<QQuickItem*>>())
            places.push_back(AnchoredPosition(item));
        return places;
    };
    const std::vector<QPointF> usual = placesOn("Stand-in phone");
    Panel().HowToPlayModal()->CloseDialogImmediately();
    Quit();

    const std::vector<QPointF> onIPhoneX = placesOn("iPhone10,3");
    Wait(1);
    CheckedScreenshot("drone-iphonex-how-to-play");
    ASSERT_EQ(onIPhoneX.size(), usual.size());
    ASSERT_GT(usual.size(), 2u) << "the how-to-play moves some of its pieces";
    EXPECT_EQ(onIPhoneX[0], QPointF(328, usual[0].y()));
    EXPECT_EQ(onIPhoneX[1], QPointF(320, usual[1].y()));
    for (std::size_t piece = 2; piece < usual.size(); ++piece)
        EXPECT_EQ(onIPhoneX[piece], usual[piece] + QPointF(130, 0)) << piece;
    Panel().HowToPlayModal()->CloseDialogImmediately();
    engine.ShowFace();
    WaitUntilDriving();
    Wait(1);
    CheckedScreenshot("drone-iphonex-panel");
}

class DroneModeGallery : public DroneMode, public ::testing::WithParamInterface<QString> {
protected:
    QString Locale() const override { return GetParam(); }
};

TEST_P(DroneModeGallery, ShowsTheSafePlaySlideTheHowToPlayAndThePanelByDayAndNight) {
    const QString name = "drone-" + GetParam().left(2);
    DataPersistenceManager::Instance().Profile().DroneModeInstructionsSeen = false;
    game = Scene::Instantiate<DroneModeGame>(Bundled("minigame_data_prefabs", "DroneModeGame"));
    game->InitializeChallenge(Challenge(kDrone));
    WaitForStart();
    Settle();
    Wait(1);
    CheckedScreenshot(name + "-safe-play");
    Tap("drone_mode_instructions_continue_button");
    ASSERT_TRUE(WaitUntil([this] { return Drive() && Drive()->Panel() && Panel().HowToPlayModal(); }, 5));
    Settle();
    Wait(1);
    CheckedScreenshot(name + "-how-to-play");
    for (int slide = 0; slide < 2; ++slide) {
        Tap("drone_mode_how_to_play_next_slide_button");
        Settle();
        Wait(1);
    }
    CheckedScreenshot(name + "-how-to-play-cubes");
    Panel().HowToPlayModal()->CloseDialogImmediately();
    engine.ShowFace();
    WaitUntilDriving();
    Wait(1);
    for (const auto& [shape, size] : {std::pair{"4x3", QSize(1280, 960)}, std::pair{"20x9", QSize(1600, 720)}}) {
        PhoneScreen::Get().Resize(size);
        Wait(0.5);
        CheckedScreenshot(name + "-day-" + shape);
        Tap("night_vision_toggle_button");
        Wait(0.5);
        CheckedScreenshot(name + "-night-" + shape);
        Tap("night_vision_toggle_button");
    }
    Tap("open_quit_game_confirm_view_button");
    Settle();
    EXPECT_TRUE(Screen::Shows("#droneMode.quitView.description")) << "it says what stopping does";
    CheckedScreenshot(name + "-quit");
    Tap("cancel_button");
}

INSTANTIATE_TEST_SUITE_P(Locales, DroneModeGallery, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return info.param.left(2).toStdString(); });

} // namespace
} // namespace Quor::Tumbo::Testing
