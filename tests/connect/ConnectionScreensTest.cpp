/*
 * Tries the parts that bring a robot and its cubes into the app: the ping, the search, the
 * firmware update, the cube pop-up and the template that loads on demand. Each test sets what the
 * phone, engine or robot answers, lets time pass with `Wait`, and then reads the screen, the cube
 * lights or the messages sent. The results depend on time, so the waits stand just before or just
 * after the moment when something should change. The search takes its answer from the ping object
 * that it is given, so the ping has to exist first.
 */
#include "connect/flow/OnDemandTemplate.h"
#include "connect/screens/PullCubeTabModal.h"
#include "connect/screens/StepScreens.h"
#include "connect/screens/UpdateFirmwareScreen.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/reports/StorageReports.h"
#include "messages/shared/Accessories.h"
#include "robot/IRobot.h"
#include "robot/world/LightCube.h"
#include "support/ui/UiTest.h"
#include "ui/cubes/CubePalette.h"
#include "ui/meters/ProgressBar.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

class ConnectionScreens : public UiTest {
protected:
    static constexpr const char* kBundle = "needs_hub_connection";

    void SetPingAnswered(bool answers) { phone().State().wifi.robotAnswersPing = answers; }

    // The palette is loaded, and given a step, before the pop-up opens. The QPointer turns null
    // when the pop-up is destroyed, so tests can tell a closed one without touching freed memory.
    QPointer<PullCubeTabModal> OpenCubes() {
        CubePalette::LoadCubePalette("basic_ui_prefabs");
        Step();
        return OpenModal<PullCubeTabModal>(Bundled(kBundle, "PullCubeTabModal"));
    }
    bool IsBlinkingGreen(int cube) { return Cube(cube)->Lights()[0].OnColor() == 0x00FF00FF; }
};

TEST_F(ConnectionScreens, ThePingFollowsThePhoneAcrossRunsUntilItIsPaused) {
    auto* ping = Scene::Create<PingStatus>();
    EXPECT_TRUE(ping->GetPingStatus());
    // After 25 seconds a change in the phone's answer is still noticed within a tenth of a second,
    // so the ping does not stop by itself.
    Wait(25);
    SetPingAnswered(false);
    Wait(0.1);
    EXPECT_FALSE(ping->GetPingStatus());

    SetPingAnswered(true);
    ping->RestartPing(); // a second run beside the first would outlast the pause
    ping->PausePing();
    Wait(25);
    EXPECT_FALSE(ping->GetPingStatus());
    // The restart asks at once: the answer is true here without any wait, although the pause had
    // kept the old one for 25 seconds.
    ping->RestartPing();
    EXPECT_TRUE(ping->GetPingStatus());
}

TEST_F(ConnectionScreens, TheSearchChecksEveryThreeSecondsAndGivesUpAtTheSixth) {
    struct Case {
        double answersAfter;
        double endsAfter;
        bool success;
    };
    auto* ping = Scene::Create<PingStatus>();
    // Checks fall at 3, 6, 9, 12, 15 and 18 seconds. An answer from second 4 misses the first
    // check and is found at 6; one from second 16 is found by the last. At 19 the search has
    // already given up at 18, and the late answer changes nothing.
    for (const Case& expected : {Case{0, 3, true}, {4, 6, true}, {16, 18, true}, {19, 18, false}}) {
        // The case before has left the ping answered, which would let this search succeed at its
        // first check.
        SetPingAnswered(false);
        auto* screen = Scene::Create<SearchForTumboScreen>();
        screen->Initialize(ping);
        const double start = Time::PreciseNow();
        std::vector<std::pair<double, bool>> reports;
        screen->OnScreenComplete +=
            {screen, [&](bool found) { reports.emplace_back(Time::PreciseNow() - start, found); }};
        Wait(expected.answersAfter);
        SetPingAnswered(true);
        Wait(10);

        // The extra ten seconds would have shown a second report, had the search gone on after its
        // end.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NEAR(reports[0].first, expected.endsAfter, 0.2);
        EXPECT_EQ(reports[0].second, expected.success);
        // The handler refers to this pass's local variables, so the screen has to go before they
        // do.
        Destroy(screen);
    }
}

TEST_F(ConnectionScreens, TheFirmwareBarKeepsItsLastTenthForTheRestart) {
    engine.Swallow("UpdateFirmware");
    auto* screen = Open<UpdateFirmwareScreen>(Bundled(kBundle, "UpdateFirmwareScreen"));
    const ProgressBar* bar = FindInChildren<ProgressBar>(screen);
    std::vector<bool> outcomes;
    screen->FirmwareUpdateDone += {screen, [&](bool success) { outcomes.push_back(success); }};
    Step();

    // Both sub-stages report 100 percent. Init does not move the bar, and a complete Flash fills
    // nine tenths of it.
    for (const auto& [subStage, shown] :
         {std::pair{FirmwareUpdateSubStage::Init, 0.f}, {FirmwareUpdateSubStage::Flash, 0.9f}}) {
        Deliver(FirmwareUpdateProgress(FirmwareUpdateStage::Flashing, subStage, "", 100));
        Wait(1);
        EXPECT_FLOAT_EQ(bar->CurrentValue(), shown);
    }

    Deliver(FirmwareUpdateComplete(FirmwareUpdateResult::Success, ""));
    Wait(1.8);
    EXPECT_TRUE(Sent<StartIdleTimeout>().empty());
    // A second result during the delay is ignored: the delay runs on, and the only outcome is
    // still the first one, true.
    Deliver(FirmwareUpdateComplete(FirmwareUpdateResult::Failed_NoResponse, ""));
    Wait(3.2);
    // Five seconds after the success (1.8 + 3.2) half of the ten-second delay is over, so the bar
    // shows 0.9 + 0.1 / 2 = 0.95. The idle timeout is sent when the delay ends.
    EXPECT_NEAR(bar->CurrentValue(), 0.95, 0.01);
    EXPECT_TRUE(screen->DoneUpdateDelayInProgress());
    Wait(5.1);
    EXPECT_EQ(Sent<StartIdleTimeout>(), std::vector{StartIdleTimeout(-1, 0)});
    EXPECT_EQ(outcomes, std::vector{true});
}

TEST_F(ConnectionScreens, CubesAreConfirmedOneAtATimeAndThenThePopUpCloses) {
    const RobotPtr robot = Connect();
    const auto modal = OpenCubes();
    // Each pass begins with as many green cubes as its number, from none to three, and then waits
    // a little longer than one confirmation takes. The continue button stays away, because the
    // pop-up closes itself once all three are confirmed.
    for (int confirmed = 0; confirmed <= 3; ++confirmed) {
        EXPECT_EQ(IsBlinkingGreen(1) + IsBlinkingGreen(2) + IsBlinkingGreen(3), confirmed);
        EXPECT_FALSE(modal->IsClosed());
        EXPECT_FALSE(Screen::FindButton("pull_cube_tab_continue_button"));
        Wait(1.55);
    }
    Settle();
    EXPECT_FALSE(modal);
    EXPECT_FALSE(IsBlinkingGreen(1) || IsBlinkingGreen(2) || IsBlinkingGreen(3));
}

TEST_F(ConnectionScreens, ACubeThatIsLostBeforeItsConfirmationDoesNotCount) {
    Connect();
    const auto modal = OpenCubes();
    // The cube goes before its turn, so two confirmations are all there can be. The continue
    // button then appears as a way out, between 14 and 15.5 seconds after this.
    engine.RemoveCube(1);
    Wait(14);
    EXPECT_TRUE(IsBlinkingGreen(2) && IsBlinkingGreen(3));
    EXPECT_FALSE(Screen::FindButton("pull_cube_tab_continue_button"));
    Wait(1.5);
    EXPECT_TRUE(Screen::FindButton("pull_cube_tab_continue_button"));

    // The returned cube completes the set, and the pop-up closes without a tap.
    engine.ReturnCube(1);
    EXPECT_TRUE(WaitUntil([&] { return !modal; }, 10));
}

TEST_F(ConnectionScreens, TheCubePopUpNeedsNoRobotAndIgnoresACubeWithoutAnIcon) {
    Connect();
    Deliver(ObjectConnectionState(9, 0xC0BE0009, ObjectType::Block_LIGHTCUBE_GHOST, true));
    engine.RemoveCube(3);
    const auto modal = OpenCubes();
    Wait(8);
    EXPECT_FALSE(modal->IsClosed());
    EXPECT_EQ(log.Count("PullCubeTabView.ProcessNewObject"), 2);

    // The pop-up outlives its robot: its button still works, and below it can even be opened and
    // closed with no robot connected.
    DropRobot();
    Tap("pull_cube_tab_continue_button", 16);
    Settle();
    EXPECT_FALSE(modal);
    OpenCubes()->CloseDialogImmediately();
}

TEST_F(ConnectionScreens, AnOnDemandTemplateGivesItsBundleBackEvenIfItGoesFirst) {
    const AssetBundleAssetLink link(AssetBundleNames::home_view_prefabs, "NeedsUnconnectedView");
    const auto references = [&] { return AssetBundleManager::Instance()->ReferenceCount(link.AssetBundle()); };
    {
        OnDemandTemplate view;
        view.Load(link, {});
        // Loading the same link twice must hold one reference, not two, or the one given back at
        // the end of the scope would leave the bundle loaded.
        view.Load(link, {});
        Wait(0.2);
        EXPECT_EQ(references(), 1);
    }
    EXPECT_EQ(references(), 0);
    // The temporary dies at the end of this statement, while its load may still be under way. The
    // wait lets that load finish, and it must not leave a reference behind.
    OnDemandTemplate().Load(link, {});
    Wait(0.2);
    EXPECT_EQ(references(), 0);
}

} // namespace
} // namespace Quor::Tumbo::Testing
