// Drone mode's camera: what the robot sees is marked in its picture, with the buttons that it offers.

#include "games/DroneModeTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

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

TEST_F(DroneMode, TheChargerInViewGetsItsReticleAndLabel) {
    Start();
    WaitUntilDriving();
    // The child turns the robot round to face its charger, a hand ahead, with the cubes behind it.
    for (int cube : {1, 2, 3})
        engine.MoveCube(cube, 230, cube * 120 - 240);
    engine.PutOnTable(0, 0);
    TiltPhone(40);
    const Standin::TablePose charger = engine.ReadWorld().charger.pose;
    ASSERT_TRUE(WaitUntil([&] { return std::abs(Standin::Bearing(engine.ReadWorld().pose, charger)) < 0.1f; }, 10));
    TiltPhone(0);
    DroneModeCameraFeed& camera = *Panel().CameraFeed();
    ASSERT_TRUE(WaitUntil([&] { return camera.CurrentlyFocusedObject() != nullptr; }, 5))
        << "no reticle on the charger";
    EXPECT_EQ(camera.CurrentlyFocusedObject()->ReticleLabelLocKey(), "droneMode.chargerReticleLabel");
    auto* label = camera.property("focusedObjectTextLabel").value<QuorTextLegacy*>();
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->Text(), Localization::Get("droneMode.chargerReticleLabel"));
    Screenshot("drone-charger-in-view");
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

} // namespace
} // namespace Quor::Tumbo::Testing
