/*
 * Tests the cube settings: the tiles that flash a cube, the choice between a fixed and an
 * automatic pool, the classroom reconnection, and the screen that swaps one cube for another. The
 * taps go through the user interface, while the engine of the fixture removes cubes, fails
 * commands or leaves them unanswered. Results are read from the cube lights, the last messages
 * sent and the listeners on the pool tracker. The swap tests build on the same connected robot and
 * add a spare cube that competes for slot 1.
 */
#include "hub/SettingsTest.h"
#include "hub/settings/cubes/swap/CubeConnectionWidget.h"
#include "hub/settings/cubes/swap/CubeLabelWidget.h"
#include "messages/commands/CubePoolCommands.h"
#include "messages/commands/LightCommands.h"
#include "messages/commands/StorageCommands.h"
#include "robot/pool/BlockPoolTracker.h"
#include "robot/world/LightCube.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/inputs/Toggle.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using Standin::kCubeFactoryIds;
using ::testing::IsEmpty;

class SettingsCubes : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        Connect();
    }

    // Looks at the first light alone and reads it through the cube, so the cube must be connected
    // when this is called.
    bool IsFlashing(int number) { return Cube(number)->GetLEDs()[0] == Color::White(); }
};

TEST_F(SettingsCubes, ATileFollowsItsCubeAndFlashesItUntilThreeSecondsAfterTheLastTap) {
    OpenSettings();
    Tap("flash_cube_2_button");
    Wait(2);
    Tap("flash_cube_2_button");
    Wait(2.8);
    // Here 4.8 s have passed since the first tap but only 2.8 s since the second, so the later tap
    // has started the three seconds again. At 3.2 s the flashing is over.
    EXPECT_TRUE(IsFlashing(2));
    EXPECT_FALSE(IsFlashing(1));
    Wait(0.4);
    EXPECT_FALSE(IsFlashing(2));

    Tap("flash_cube_2_button");
    // The cube goes while it is flashing, and the wait outlasts the three seconds, so the end of
    // the flashing has to cope with a cube that is gone.
    engine.RemoveCube(2);
    Wait(4);
    EXPECT_FALSE(Screen::FindButton("flash_cube_2_button")->Interactable());

    engine.ReturnCube(2);
    Tap("flash_cube_2_button");
    EXPECT_TRUE(IsFlashing(2));
    // Closing must stop the flashing at once, without waiting for the three seconds.
    CloseSettings();
    EXPECT_FALSE(IsFlashing(2));
}

TEST_F(SettingsCubes, KeepingTheSameCubesIsTheOppositeOfTheAutomaticPool) {
    // The toggle shows the manual setting, while the message carries the automatic pool, so the
    // two always have opposite values in this test.
    Profile().IsManualBlockPoolEnabled = false;
    OpenSettings();
    EXPECT_FALSE(PanelOf<Toggle>()->IsOn());
    EXPECT_TRUE(LastSent<BlockPoolEnabledMessage>().enabled());
    Tap(PanelOf<Toggle>());
    EXPECT_FALSE(LastSent<BlockPoolEnabledMessage>().enabled());

    // After the restart the choice must come from the saved profile and be sent to the new
    // connection too.
    Restart();
    Connect();
    OpenSettings();
    EXPECT_TRUE(PanelOf<Toggle>()->IsOn());
    EXPECT_FALSE(LastSent<BlockPoolEnabledMessage>().enabled());
}

TEST_F(SettingsCubes, IdentifyingWithoutACubeExplainsWhatToDo) {
    for (int cube = 1; cube <= 3; ++cube)
        engine.RemoveCube(cube);
    Wait(1);
    OpenSettings();
    TapSetting("identify_cubes_button");
    EXPECT_EQ(TopModalName(), "identify_cube_alert");
    CheckedScreenshot("settings-no-cubes");
}

TEST_F(SettingsCubes, AClassroomReconnectsItsStoredCubesAndLightsThemForTenSeconds) {
    Device().SetEduModeActivated(true);
    OpenSettings();
    Manager().BlockPoolTracker()->DisconnectFromSpecificCube(kCubeFactoryIds[0]);
    Wait(2);
    ASSERT_EQ(CurrentRobot()->LightCubes().size(), 2u);

    TapSetting("auto_connect_button");
    Tap("confirm_view_button");
    Wait(9.5);
    // The stored cube comes back without the pool being reset.
    EXPECT_THAT(Sent<BlockPoolResetMessage>(), IsEmpty());
    EXPECT_EQ(Cube(1)->FactoryID(), kCubeFactoryIds[0]);
    EXPECT_EQ(LastSent<EnableLightStates>(), EnableLightStates(true, -1));
    // This makes 10.5 s since the confirmation, just past the ten seconds for which the lights are
    // held.
    Wait(1);
    EXPECT_EQ(LastSent<EnableLightStates>(), EnableLightStates(false, -1));

    // The robot may go at any point of this.
    TapSetting("auto_connect_button");
    Tap("confirm_view_button");
    DropRobot();
    // Outlasts the ten seconds, so that whatever is due at their end runs without a robot.
    Wait(11);
    CloseSettings();
}

/// The stand-in's spare cube is a second cube 1.
class SettingsCubeSwap : public SettingsCubes {
protected:
    static constexpr std::uint32_t kFirst = kCubeFactoryIds[0];
    static constexpr std::uint32_t kSpare = kCubeFactoryIds[3];

    void OpenScreen() {
        screen = OpenModal(Prefab("SettingsAdvancedCubeConnection"));
        Wait(2.6);
    }

    // Leaves the confirmation open with the spare already in slot 1, so the caller must confirm,
    // cancel or close it. The swap therefore happens before the player is asked, and cancelling
    // has to undo it.
    void SwapInTheSpare() {
        Tap("nearby_cube_button");
        ASSERT_TRUE(WaitUntil([] { return TopModalName() == "connect_to_cube_modal"; }, 5));
        Settle();
        ASSERT_EQ(Cube(1)->FactoryID(), kSpare);
    }

    bool IsDimmed() { return screen->property("backgroundDimmer").value<QQuickItem*>()->isVisible(); }
    // Slots count from 0 while cubes count from 1, so slot 0 belongs to cube 1.
    std::size_t LabelCount(int slot) {
        return FindAllInChildren<CubeLabelWidget>(FindAllInChildren<CubeConnectionWidget>(screen).at(slot)).size();
    }
    int PoolListeners() { return Manager().BlockPoolTracker()->OnBlockDataConnectionChanged.Count(); }

    QPointer<BaseModal> screen;
};

TEST_F(SettingsCubeSwap, AConfirmedSwapStaysAndListsTheOldCube) {
    OpenScreen();
    EXPECT_EQ(LabelCount(0), 1u);
    EXPECT_EQ(LabelCount(1) + LabelCount(2), 0u);
    SwapInTheSpare();
    EXPECT_TRUE(IsFlashing(1));
    EXPECT_EQ(LastSent<EnableLightStates>(), EnableLightStates(false, 1));

    Tap("button_connect");
    Wait(2);
    EXPECT_FALSE(IsFlashing(1));
    EXPECT_EQ(LastSent<EnableLightStates>(), EnableLightStates(true, 1));
    EXPECT_EQ(Cube(1)->FactoryID(), kSpare);
    // The count is the same as before the swap, but the label is now that of the old cube, as the
    // next check shows.
    EXPECT_EQ(LabelCount(0), 1u);
    EXPECT_TRUE(Screen::Shows(QString::number(kFirst)));

    Tap("connected_cube_1_button");
    EXPECT_TRUE(IsFlashing(1));
    TapAndSettle("default_close_view_button");
    EXPECT_FALSE(IsFlashing(1));
    EXPECT_FALSE(LastSent<SendAvailableObjects>().enable());
}

TEST_F(SettingsCubeSwap, CancellingGoesBackToWhatTheSlotHadBefore) {
    OpenScreen();
    SwapInTheSpare();
    Tap("button_cancel");
    Wait(3);
    EXPECT_EQ(Cube(1)->FactoryID(), kFirst);
    EXPECT_FALSE(IsDimmed());

    // Now the slot is empty before the swap. Cancelling must then leave it empty, with two cubes
    // and no connect message, and not bring back an earlier cube.
    engine.RemoveCube(1);
    Wait(1);
    SwapInTheSpare();
    ClearSent();
    Tap("button_cancel");
    Wait(3);
    EXPECT_EQ(CurrentRobot()->LightCubes().size(), 2u);
    EXPECT_THAT(Sent<ConnectToSpecificCube>(), IsEmpty());
}

TEST_F(SettingsCubeSwap, AConfirmationThatIsForcedClosedGivesTheLightsBack) {
    OpenScreen();
    SwapInTheSpare();
    // Closes the confirmation without either button, and the robot must still get its light
    // control back.
    Ui().CurrentModal()->ForceCloseModal();
    Settle();
    EXPECT_FALSE(IsFlashing(1));
    EXPECT_EQ(LastSent<EnableLightStates>(), EnableLightStates(true, 1));
}

TEST_F(SettingsCubeSwap, AFailedOrUnansweredStepDropsTheRestAndLeavesNoListener) {
    OpenScreen();
    const int listeners = PoolListeners();
    // The engine never answers, so only a time limit can end the step. It is still waiting at 5.9
    // s, with one extra listener, and has given up by 7.4 s without trying to connect.
    engine.Swallow("DisconnectFromSpecificCube");
    Tap("nearby_cube_button");
    Wait(5.9);
    EXPECT_TRUE(IsDimmed());
    EXPECT_EQ(PoolListeners(), listeners + 1);
    Wait(1.5);
    EXPECT_FALSE(IsDimmed());
    EXPECT_EQ(PoolListeners(), listeners);
    EXPECT_THAT(Sent<ConnectToSpecificCube>(), IsEmpty());

    // A failure is answered, unlike a swallowed command. The screen stays on top, and no
    // confirmation opens.
    engine.Fail("ConnectToSpecificCube");
    Tap("nearby_cube_button");
    Wait(3);
    EXPECT_FALSE(IsDimmed());
    EXPECT_EQ(Ui().CurrentModal(), screen);

    engine.Swallow("ConnectToSpecificCube");
    Tap("nearby_cube_button");
    Wait(1);
    EXPECT_EQ(PoolListeners(), listeners + 1);
    // Closing the screen in the middle of a step must remove the listener as well, since no answer
    // will come to do it.
    screen->CloseDialogImmediately();
    Step();
    EXPECT_EQ(PoolListeners(), listeners);
}

TEST_F(SettingsCubeSwap, WithoutARobotItDoesNothing) {
    OpenScreen();
    DropRobot();
    ClearSent();
    Tap("nearby_cube_button");
    Step(5);
    EXPECT_FALSE(IsDimmed());
    screen->CloseDialogImmediately();
    Step();

    ClearSent();
    // Opened with no robot from the start, the screen lists nothing and does not ask for available
    // cubes.
    OpenScreen();
    EXPECT_EQ(LabelCount(0), 0u);
    EXPECT_THAT(Sent<SendAvailableObjects>(), IsEmpty());
}

} // namespace
} // namespace Quor::Tumbo::Testing
