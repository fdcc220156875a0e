// Drone mode's driving: the phone's tilt and the speed control become wheel commands, the robot plays each band of
// the speed control, and letting go stops it.

#include "games/DroneModeTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

// Both mappings are plain functions of their arguments, so a game that was never initialised is
// enough here and no robot or screen is needed.
TEST(DroneModeMappings, TiltAndSpeedFollowTheirBands) {
    DroneModeGame game;
    // Nine degrees still gives 0, so a phone held almost level goes straight. Thirty degrees gives
    // half a turn to either side, and sixty degrees gives the full 1. The -2 is in radians, about
    // -115 degrees, and stays at -1 instead of growing past it. NaN must come out as 0, because it
    // would otherwise go on into the wheel commands.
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
    // The share is how far the finger is into its band. Forward starts at 7 and not at 0, and a
    // share of 2 is held to the 120 of a share of 1. Turbo gives 160 even at share 0, Reverse is
    // negative, and Neutral gives 0 whatever the share.
    const std::tuple<SpeedSliderSegment, float, float> speeds[] = {
        {Turbo, 0, 160}, {Forward, 0, 7}, {Forward, 1, 120}, {Forward, 2, 120}, {Reverse, 1, -90}, {Neutral, 1, 0}};
    for (const auto& [segment, share, speed] : speeds)
        EXPECT_FLOAT_EQ(game.CalculateDriveWheelSpeed(segment, share), speed)
            << EnumName(segment).toStdString() << share;
}

// The arguments are the speed now and before, then the turn now and before. A stop is due when
// both present values are near zero and at least one of the earlier ones was not.
TEST(DroneModeStopping, OnlyWhenBothControlsAreLetGoAfterAMove) {
    EXPECT_TRUE(DroneModeDriveTumboState::ShouldStopDriving(0, 50, 0, 0));
    // Small remainders count as let go: a speed of 0.5 and a turn of 0.05 still stop a robot that
    // was turning at 0.4 on the spot.
    EXPECT_TRUE(DroneModeDriveTumboState::ShouldStopDriving(0.5f, 0, 0.05f, 0.4f));
    EXPECT_FALSE(DroneModeDriveTumboState::ShouldStopDriving(0, 0, 0, 0)) << "already still";
    EXPECT_FALSE(DroneModeDriveTumboState::ShouldStopDriving(0, 0, 0.3f, 0)) << "turning on the spot";
    EXPECT_TRUE(DroneModeDriveTumboState::IsUserPointTurning(0, 0.3f));
    // A speed of 0.9 is too little to count as driving, even with the phone fully tilted.
    EXPECT_FALSE(DroneModeDriveTumboState::IsUserDriving(0.9f, 1));
}

TEST_F(DroneMode, TheDrivingLawTightensTheArcWithSpeedAndTilt) {
    Start();
    WaitUntilDriving();
    // A turn to the positive side gives a negative radius and the other side a positive one. At
    // full tilt the radius is 60 at speed 160 but only 7 at speed 7, and half a tilt at 120 gives
    // 150. The speed itself comes back from DriveRobotWheels unchanged.
    const std::tuple<float, float, int> arcs[] = {{120, 0.5f, -150}, {160, 1, -60}, {7, -1, 7}};
    for (const auto& [speed, turn, radius] : arcs) {
        EXPECT_FLOAT_EQ(Drive()->DriveRobotWheels(speed, turn), speed);
        EXPECT_EQ(LastSent<DriveArc>().curvatureRadius_mm(), radius) << speed << " " << turn;
    }
}

TEST_F(DroneMode, TheRobotPlaysEachBandOutAndTheNextOneIn) {
    using enum SpeedSliderSegment;
    using enum AnimationTrigger;
    // This animator is the test's own, beside the game's state machine, so the bands can be
    // changed directly without moving the speed control.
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
    // Each row starts from the band in which the row before left the animator, so their order
    // matters. Turbo has a start animation of its own but afterwards idles in the forward loop.
    const Step steps[] = {{Forward, DroneModeForwardDrivingStart, DroneModeForwardDrivingLoop},
                          {Neutral, DroneModeForwardDrivingEnd, DroneModeIdle},
                          {Reverse, DroneModeBackwardDrivingStart, DroneModeBackwardDrivingLoop},
                          {Forward, DroneModeForwardDrivingStart, DroneModeForwardDrivingLoop},
                          {Turbo, DroneModeTurboDrivingStart, DroneModeForwardDrivingLoop}};
    for (const Step& step : steps) {
        ClearSent();
        animator.PlayTransitionAnimation(step.segment);
        // The idle animation is compared only after the transition has ended, since the state
        // returns to NONE when the start or end animation is done.
        ASSERT_TRUE(WaitUntil(
            [&] { return animator.CurrentState() == DroneModeTransitionAnimator::TransitionAnimationState::NONE; }, 10))
            << EnumName(step.segment).toStdString();
        EXPECT_TRUE(PlayedAnimations().contains(EnumName(step.played))) << EnumName(step.segment).toStdString();
        // This is asked after each step but matters for the fourth, the one step that leaves
        // Reverse: it plays the forward start without the backward end.
        EXPECT_FALSE(PlayedAnimations().contains("DroneModeBackwardDrivingEnd")) << "reverse to forward goes straight";
        EXPECT_EQ(idle(), std::vector{step.idleAfterwards}) << EnumName(step.segment).toStdString();
    }
    // Only the last row enters Turbo, so one start and one finish show that the other bands raise
    // neither event.
    EXPECT_EQ(turboStarted, 1);
    EXPECT_EQ(turboFinished, 1);

    animator.PlayTransitionAnimation(Neutral);
    ASSERT_TRUE(WaitUntil([&] { return idle() == std::vector{DroneModeIdle}; }, 10));
    // Forbidding the idle animation swaps it for the keep-alive one and does not leave the stack
    // empty. Only CleanUp below empties it.
    animator.AllowIdleAnimation(false);
    EXPECT_EQ(idle(), std::vector{DroneModeKeepAlive}) << "while the head moves";
    animator.AllowIdleAnimation(true);
    EXPECT_EQ(idle(), std::vector{DroneModeIdle});
    animator.CleanUp();
    EXPECT_TRUE(idle().empty());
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
    // No finger is on the speed control, so the tilt alone drives: 30 degrees map to a turn of
    // 0.5, and half of 6 is a speed of 3.
    EXPECT_NEAR(turn.speed(), 0.5 * 6, 0.2) << "a turn on the spot";
    EXPECT_EQ(turn.curvatureRadius_mm(), -5) << "to the right";
    EXPECT_GE(Sent<DriveArc>().size(), 2u) << "sent again every tenth of a second";

    HoldSpeed(0.75f);
    Wait(0.3);
    EXPECT_GT(LastSent<DriveArc>().speed(), 7);
    // A radius further below -5 is a wider arc to the same side, since the robot now moves forward
    // while it turns.
    EXPECT_LT(LastSent<DriveArc>().curvatureRadius_mm(), -5);
    EXPECT_FALSE(Panel().ShownContainer()) << "no buttons while the wheels are driven";

    // Near the bottom of the control lies the reverse band. It is sent as DriveWheels instead of
    // DriveArc, with equal speeds on both sides although the phone is still tilted by 30 degrees.
    HoldSpeed(0.05f);
    Wait(0.3);
    const DriveWheels reverse = LastSent<DriveWheels>();
    EXPECT_LT(reverse.lwheel_speed_mmps(), -7);
    EXPECT_EQ(reverse.lwheel_speed_mmps(), reverse.rwheel_speed_mmps()) << "reversing never steers";

    // The phone has to be level before the finger lifts, or letting go would become a turn on the
    // spot and no stop would be due.
    TiltPhone(0);
    Wait(0.3);
    // Drops the reverse commands, so that the DriveWheels found below can only be the stop.
    ClearSent();
    Release();
    Step(2);
    ASSERT_FALSE(Sent<DriveWheels>().empty()) << "the stop goes out at once";
    EXPECT_EQ(LastSent<DriveWheels>().lwheel_speed_mmps(), 0);
    EXPECT_FALSE(Drive()->IsDrivingWheels());
}

TEST_F(DroneMode, OneFingerHoldsTheSpeedWhileAnotherTurnsOnNightVision) {
    Start();
    WaitUntilDriving();
    ASSERT_TRUE(phone().Requests().multiTouch) << "drone mode takes more than one finger";
    const QPointF speed = SpeedPoint(0.8f);
    const QPointF night = CenterOf(Panel().property("nightVisionButton").value<QQuickItem*>());
    // Each call sends just the touches that change. Finger 0 is therefore not mentioned while
    // finger 1 taps, and must still count as down.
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

TEST_F(DroneMode, TheStickySliderLetsGoWhenTheChargerPausesMidDrag) {
    Start();
    WaitUntilDriving();
    HoldSpeed(0.8f);
    Wait(0.3);
    // Goes from no reaction to being placed on the charger while the finger still holds the speed.
    // The wheels are checked before any further step, so the stop has to come from handling the
    // message itself.
    Deliver(ReactionTriggerTransition(ReactionTrigger::NoneTrigger, ReactionTrigger::PlacedOnCharger));
    EXPECT_EQ(LastSent<DriveWheels>().lwheel_speed_mmps(), 0) << "the wheels stop at once";
    EXPECT_FALSE(Speed().Interactable());
    Step(3);
    EXPECT_FALSE(Speed().IsHeld());
    EXPECT_TRUE(Speed().IsNearRestingState());

    // Leaves only the arcs sent after the pause has ended for the loop below.
    ClearSent();
    Deliver(ReactionTriggerTransition(ReactionTrigger::PlacedOnCharger, ReactionTrigger::NoneTrigger));
    MoveTo(SpeedPoint(0.9f)); // the finger is still down, but no longer counts
    Wait(0.5);
    EXPECT_TRUE(Speed().Interactable());
    // Seven is the slowest forward speed, so any arc from the forward or turbo band would fail
    // here. Sending no arc at all passes as well.
    for (const DriveArc& arc : Sent<DriveArc>())
        EXPECT_LT(std::abs(arc.speed()), 7) << "the robot never drives off by itself";
    Release();
}

} // namespace
} // namespace Quor::Tumbo::Testing
