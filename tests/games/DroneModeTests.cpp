// Drone mode: the child drives the robot with the phone's tilt and the panel's controls, watching its camera. Here
// the slides, the first drive, quitting, the actions and the looks; the driving and the camera have files of their own.

#include "games/DroneModeTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

// The locks that both quitting tests expect to be released afterwards. One left behind would go on
// holding back the robot after the game.
const std::string kLocks[] = {"app_minigame", "drone_mode_driving", "drone_mode_idle"};

// The driving screen is built out of sight while the child reads the safe-play slide, and continuing shows that one.
TEST_F(DroneMode, TheDrivingScreenIsBuiltWhileTheSafePlaySlideIsReadAndContinuingShowsIt) {
    // These are Start's steps written out, since Start would tap the continue button and pass over
    // the moment under test.
    DataPersistenceManager::Instance().Profile().DroneModeInstructionsSeen = true;
    game = Scene::Instantiate<DroneModeGame>(Bundled("minigame_data_prefabs", "DroneModeGame"));
    game->InitializeChallenge(Challenge(kDrone));
    WaitForStart();
    Settle();
    Wait(0.1);
    // The drive state has no panel to ask yet, so the slide is looked for below the canvas. The
    // guarded pointer would turn null if this slide were thrown away and another built in its
    // place.
    const QPointer<DroneModeControlsSlide> built = FindInChildren<DroneModeControlsSlide>(PhoneScreen::Get().Canvas());
    ASSERT_TRUE(built);
    EXPECT_FALSE(built->isVisible());
    EXPECT_FALSE(built->IsActiveAndEnabled()) << "it starts only when it is shown";

    Tap("drone_mode_instructions_continue_button");
    ASSERT_TRUE(WaitUntil([this] { return Drive() && Drive()->Panel(); }, 5));
    EXPECT_EQ(Drive()->Panel(), built.data());
    EXPECT_TRUE(built->IsActiveAndEnabled());
    Settle();
    // Exactly one slide shows that continuing took the prepared one and did not build a second
    // beside it.
    EXPECT_EQ(FindAllInChildren<DroneModeControlsSlide>(PhoneScreen::Get().Canvas()).size(), 1u);
}

TEST_F(DroneMode, TheFirstDriveTeachesTheControlsOnceAndWaitsForEachSlide) {
    Start(false);
    ASSERT_TRUE(WaitUntil([this] { return Panel().HowToPlayModal() != nullptr; }, 5));
    Settle();
    DroneModeHowToPlayModal& modal = *Panel().HowToPlayModal();
    auto* next = modal.property("nextSlideButton").value<TumboButton*>();
    EXPECT_FALSE(next->Interactable()) << "the first slide's animation plays out first";
    // While the modal is open the speed control stays at its resting value.
    EXPECT_EQ(Speed().Value(), Speed().property("restingSliderValue").toFloat());
    for (int slide = 0; slide < 3; ++slide) {
        // Each slide holds its button back until it may be left, so a tap made without this wait
        // could be lost. The third tap closes the modal and stores that the instructions were
        // seen.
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
    // The first modal is gone and its button with it, so the pointer has to be set again before it
    // is used.
    EXPECT_TRUE(next = Panel().HowToPlayModal()->property("nextSlideButton").value<TumboButton*>());
    EXPECT_TRUE(next->Interactable());
    Tap("default_close_view_button");
    Settle();
    EXPECT_FALSE(Panel().HowToPlayModal());
}

TEST_F(DroneMode, QuittingWhileTurningLeavesMotorsHeadlightAndLocksOff) {
    Start();
    WaitUntilDriving();
    Tap("night_vision_toggle_button");
    EXPECT_TRUE(LastSent<SetHeadlight>().enable());
    EXPECT_TRUE(engine.ReadWorld().headlight);
    TiltPhone(40);
    Wait(0.5);
    // Makes sure the lock is really held while turning. Otherwise its absence after quitting would
    // prove nothing.
    ASSERT_TRUE(Holds("drone_mode_idle"));
    // From here on the messages come from quitting, so the headlight message checked below cannot
    // be the one that switched it on.
    ClearSent();

    Quit();
    EXPECT_EQ(LastSent<ImageRequest>().mode(), ImageSendMode::Off) << "the camera's stream ends";
    EXPECT_FALSE(Sent<StopAllMotors>().empty());
    EXPECT_FALSE(LastSent<EnableDroneMode>().isStarted());
    EXPECT_FALSE(LastSent<SetHeadlight>().enable());
    for (const std::string& lock : kLocks)
        EXPECT_FALSE(Holds(lock)) << lock;
    // The message alone is not enough: the engine's own state has to show the light off too.
    EXPECT_FALSE(engine.ReadWorld().headlight);
}

TEST_F(DroneMode, QuittingDuringTheGetInNeverTurnsDroneModeOn) {
    Start();
    Wait(0.5); // the shared screen's own quit button has gone
    // No animator yet means that the get-in animation is still running, which is the moment this
    // test wants to quit in.
    ASSERT_FALSE(Drive()->Animator());
    Quit();
    // Leaves time for a late end of the get-in animation, which must not switch drone mode on for
    // a game that has gone.
    Wait(5);
    // Either nothing was sent, or the last word was off. The emptiness is asked first, so LastSent
    // is only reached when there is a message.
    EXPECT_TRUE(Sent<EnableDroneMode>().empty() || !LastSent<EnableDroneMode>().isStarted());
    for (const std::string& lock : kLocks)
        EXPECT_FALSE(Holds(lock)) << lock;
}

TEST_F(DroneMode, StackPutsTheCarriedCubeOnTheOneInView) {
    Start();
    WaitUntilDriving();
    // Cube 1 lies nearest before the robot and cube 2 beyond it; cube 3 is behind.
    const Standin::TablePose at = engine.ReadWorld().pose;
    // The first two cubes stand in one line, 150 apart, so lifting the near one uncovers the far
    // one. The negative distance puts cube 3 behind the robot.
    const Standin::TablePose near = Standin::Ahead(at, 130), far = Standin::Ahead(at, 280),
                             behind = Standin::Ahead(at, -250);
    engine.MoveCube(1, near.x, near.y);
    engine.MoveCube(2, far.x, far.y);
    engine.MoveCube(3, behind.x, behind.y);
    DroneModeCameraFeed& camera = *Panel().CameraFeed();
    // The number of the cube in focus, 0 for none or another thing.
    const auto focused = [&] {
        // The focus may also be a thing that is no light cube or nothing at all. The cast then
        // gives null, the loop does not run, and the answer is 0.
        const auto cube = std::dynamic_pointer_cast<LightCube>(camera.CurrentlyFocusedObject());
        for (int number = 1; cube && number <= 3; ++number) {
            if (engine.ReadWorld().Cube(number).objectId == cube->ID())
                return number;
        }
        return 0;
    };
    // The buttons depend on what is in focus, so both are awaited before the tap on lift.
    ASSERT_TRUE(WaitUntil([&] { return focused() == 1 && Panel().ShownContainer(); }, 5));

    Tap("lift_cube_button");
    // The action is over only when the speed control takes input again, not already when the cube
    // is in the lift.
    ASSERT_TRUE(WaitUntil([&] { return engine.ReadWorld().carriedCube == 1 && Speed().Interactable(); }, 15));
    // The cube in the lift is out of the camera's sight, so the focus is on the one beyond it.
    ASSERT_TRUE(WaitUntil([&] { return focused() == 2; }, 5)) << "focus on " << focused();
    Screenshot("drone-cube-carried");

    Tap("stack_cube_button");
    // A carried cube of 0 means that the lift is empty again.
    ASSERT_TRUE(WaitUntil([&] { return engine.ReadWorld().carriedCube == 0 && Speed().Interactable(); }, 15));
    const Standin::World world = engine.ReadWorld();
    // One cube size of height says that cube 1 is raised by a cube. The next check, with the
    // centres less than 5 apart, says that it is cube 2 it stands on.
    EXPECT_NEAR(world.Cube(1).height, Standin::kCubeSize, 1) << "on top of cube 2";
    EXPECT_LT(std::hypot(world.Cube(1).pose.x - world.Cube(2).pose.x, world.Cube(1).pose.y - world.Cube(2).pose.y), 5);
    Screenshot("drone-cube-stacked");
}

TEST_F(DroneMode, TheBatteryStopsShowingChargingOnceTheRobotLeavesItsCharger) {
    // The robot is on the charger before the game starts, so the battery display has a charging
    // state to leave.
    engine.PutOnCharger();
    engine.SetBatteryVoltage(4.1f); // steady, as a full battery reads both on the charger and off it
    Step(3);
    Start();
    auto* battery = FindInChildren<BatteryWidget>(PhoneScreen::Get().Canvas());
    ASSERT_TRUE(battery);
    // Charging has to be seen first, or the check at the end would pass without any change.
    ASSERT_TRUE(WaitUntil([&] { return battery->GetBatteryState() == BatteryWidget::Charging; }, 3));
    engine.PutOnTable(400, 400);
    EXPECT_TRUE(WaitUntil([&] { return battery->GetBatteryState() != BatteryWidget::Charging; }, 3));
}

TEST_F(DroneMode, TheDeveloperInformationShowsTheTextsAndTheCamerasOwnPicture) {
    // Set before Start, so that the panel is already built with the developer information on.
    DataPersistenceManager::Instance().Data().DebugPrefs.ShowDroneModeDebugInfo = true;
    Start();
    WaitUntilDriving();
    Wait(1);
    // The camera view's own picture is the first; the developer's is the other.
    const auto pictures = FindAllInChildren<RawImage>(&Panel());
    // Has to stop the test when it fails, since the last picture is taken from this list right
    // after.
    ASSERT_EQ(pictures.size(), 2u);
    const RawImage* picture = pictures.back();
    EXPECT_TRUE(picture->GetTexture()) << "the camera's picture";
    EXPECT_TRUE(Panel().TiltText()->isVisible());
    EXPECT_FALSE(Panel().DebugText()->Text().isEmpty()) << "the robot's animations";
}

TEST_F(DroneMode, OnAnIPhoneXThePanelAndTheHowToPlayMakeRoomForTheNotch) {
    // Where the controls that make room stand, on a phone of that model.
    const auto placesOn = [this](const QString& model) {
        // The model is set before the game starts, because the panel and the modal are placed when
        // they are built. The result holds the speed control first, the night vision button
        // second, and then the modal's pieces in the order of its own list.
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
    // The modal lies over the panel and has to go before the quit button can be tapped. The second
    // run then starts with a new game.
    Panel().HowToPlayModal()->CloseDialogImmediately();
    Quit();

    const std::vector<QPointF> onIPhoneX = placesOn("iPhone10,3");
    Wait(1);
    CheckedScreenshot("drone-iphonex-how-to-play");
    // The comparisons below go by index, so both lists must be equally long.
    ASSERT_EQ(onIPhoneX.size(), usual.size());
    ASSERT_GT(usual.size(), 2u) << "the how-to-play moves some of its pieces";
    // The two controls of the panel get a fixed x on this phone and keep their y.
    EXPECT_EQ(onIPhoneX[0], QPointF(328, usual[0].y()));
    EXPECT_EQ(onIPhoneX[1], QPointF(320, usual[1].y()));
    // The modal's pieces are moved by an offset instead: one that usually stands at (10, 20) would
    // be at (140, 20).
    for (std::size_t piece = 2; piece < usual.size(); ++piece)
        EXPECT_EQ(onIPhoneX[piece], usual[piece] + QPointF(130, 0)) << piece;
    Panel().HowToPlayModal()->CloseDialogImmediately();
    engine.ShowFace();
    WaitUntilDriving();
    Wait(1);
    CheckedScreenshot("drone-iphonex-panel");
}

// Runs the same tour once for each locale. The parameter replaces the fixture's locale, so the
// interface is already set up in that language when the test begins.
class DroneModeGallery : public DroneMode, public ::testing::WithParamInterface<QString> {
protected:
    QString Locale() const override { return GetParam(); }
};

TEST_P(DroneModeGallery, ShowsTheSafePlaySlideTheHowToPlayAndThePanelByDayAndNight) {
    // The first two letters of the locale keep the pictures of the languages apart, for example
    // drone-de for de-DE.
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
    // Two taps lead from the first slide to the third, the one about the cubes. A third tap would
    // close the modal before its picture is taken.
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
    // The panel is resized while it is open, so these pictures also cover the change of layout.
    // Night vision is switched on and off again in each round, so that the second shape starts by
    // day as well.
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
    // Cancelling closes the question and leaves the game running.
    Tap("cancel_button");
}

// GoogleTest allows only letters, digits and underscores in these names, so the part of a locale
// after its hyphen is cut off. Names must also be unique, so two locales with the same first two
// letters could not both be listed.
INSTANTIATE_TEST_SUITE_P(Locales, DroneModeGallery, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return info.param.left(2).toStdString(); });

} // namespace
} // namespace Quor::Tumbo::Testing
