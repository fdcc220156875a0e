/*
 * Puts the robot into and out of the education and SDK modes from the settings and the SDK pop-up,
 * then checks what is sent to the engine and which modal is left on top. The fixture connects a
 * robot before each test. A test then changes the saved device flags, taps a button or delivers an
 * engine message, and reads the record of sent messages. That record keeps growing, so it is
 * cleared before a step whose messages are judged alone.
 */
#include "hub/SettingsTest.h"
#include "hub/settings/modes/SdkStatusTexts.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/commands/DebugConsoleCommands.h"
#include "messages/commands/ModeCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/reports/SdkReports.h"
#include "platform/scene/FrameLoop.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class SettingsModes : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        Connect();
    }

    // Both ages are in seconds, and a negative one means that nothing has come yet: -1 for the
    // command drops its line from the text, and -1 for the message gives "No messages yet".
    static SdkStatus Running(float sinceMessage, float sinceCommand) {
        // 3725 s is 3600 + 2 × 60 + 5 and reads 1:02:05, while 61.5 s keeps its fraction and reads
        // 0:01:01.5.
        return {SdkConnectionStatus("1", "1", 12345, 61.5f, true, false),
                {"Wait", "Drive", "Wave", "?"},
                3,
                3725,
                sinceMessage,
                sinceCommand};
    }
};

TEST_F(SettingsModes, EducationPutsTheCubeDownLowersFullNeedsAndHoldsTheRobot) {
    Device().SetEduModeActivated(true);
    SetNeed(NeedId::Energy, 1);
    // Just short of full, so no command may follow for it, while the two needs at 1 are each
    // lowered to 0.95.
    SetNeed(NeedId::Play, 0.99f);
    SetNeed(NeedId::Repair, 1);
    engine.SetCarriedCube(1);
    Wait(0.2);
    OpenSettings();
    // The hold is the last step of the preparation, so the cube and the needs can be checked as
    // soon as it is sent.
    ASSERT_TRUE(WaitUntil([&] { return !Sent<EnterSdkMode>().empty(); }));
    EXPECT_EQ(engine.ReadWorld().carriedCube, 0);
    EXPECT_THAT(Sent<RunDebugConsoleFuncMessage>(),
                ElementsAre(RunDebugConsoleFuncMessage("DebugSetEnergyLevel", "0.95"),
                            RunDebugConsoleFuncMessage("DebugSetRepairLevel", "0.95")));
    EXPECT_EQ(LastQueued<PlayAnimationTrigger>().trigger(), AnimationTrigger::BlockyardGetInPos);
    EXPECT_THAT(Sent<EnterSdkMode>(), ElementsAre(EnterSdkMode(false)));
    EXPECT_EQ(CurrentRobot()->SavedCubeIDs()[2], Standin::kCubeFactoryIds[2]);

    CloseSettings();
    EXPECT_THAT(Sent<ExitSdkMode>(), ElementsAre(ExitSdkMode(false, true)));

    // Once SDK mode has been accepted, closing the settings leaves the robot on hold.
    Device().SDKActivated = true;
    // Without this, the first EnterSdkMode would satisfy the wait below at once.
    ClearSent();
    OpenSettings();
    ASSERT_TRUE(WaitUntil([&] { return !Sent<EnterSdkMode>().empty(); }));
    CloseSettings();
    EXPECT_THAT(Sent<ExitSdkMode>(), IsEmpty());
}

TEST_F(SettingsModes, APreparationThatIsCutShortNeverHoldsTheRobot) {
    OpenSettings();
    Device().SetEduModeActivated(true);
    Device().SetEduModeActivated(false);
    Wait(5);
    Device().SetEduModeActivated(true);
    CloseSettings();
    Wait(5);
    EXPECT_THAT(Sent<EnterSdkMode>(), IsEmpty());
}

TEST_F(SettingsModes, SdkModeAsksOnlyOnceAndComesEvenIfTheSettingsCloseFirst) {
    Device().SDKActivated = true;
    OpenSettings();
    Screen::ScrollToSetting("enable_sdk_button");
    // With this action swallowed, the animation does not end by itself and the pop-up is held back
    // until CancelAction below.
    engine.Swallow("PlayNeedsGetOutAnimIfNeeded");
    Tap("enable_sdk_button");
    EXPECT_TRUE(Device().IsSDKEnabled);
    CloseSettings();
    EXPECT_EQ(TopModalName(), "");

    CurrentRobot()->CancelAction();
    Wait(1);
    EXPECT_EQ(TopModalName(), "sdk_view");

    // A disconnection closes the pop-up but leaves the mode on, and the settings then bring it back.
    DropRobot();
    EXPECT_EQ(TopModalName(), "");
    Connect();
    OpenSettings();
    Wait(3);
    EXPECT_EQ(TopModalName(), "sdk_view");
}

TEST_F(SettingsModes, TheSdkStatusTellsAnIdleProgramFromAPausedOne) {
    EXPECT_EQ(SdkStatusTexts(Running(2, 4.9f)).output,
              "In SDK mode for 1:02:05\nPrograms run: 3\n\nConnected for 0:01:01.5\nCommands: 12,345\n"
              "Last command: 4.9 s ago\n\nBehavior: Wait\nAction: Drive\nAnim: Wave\n3: ?\n");
    // A command 4.9 s old leaves no mark and one 5 s old counts as idle, so the limit includes 5.
    // A message 6 s old turns the same command age into a pause.
    EXPECT_TRUE(SdkStatusTexts(Running(2, 5)).output.contains("(idle)"));
    EXPECT_TRUE(SdkStatusTexts(Running(6, 5)).output.contains("(paused)"));
    EXPECT_FALSE(SdkStatusTexts(Running(2, -1)).output.contains("Last command"));
    EXPECT_EQ(SdkStatusTexts(Running(-1, -1)).lastMessage, "No messages yet");

    const SdkStatusTexts mismatch({SdkConnectionStatus("1", "2", 0, -1, false, true), {}, 0, 1, 1, -1});
    EXPECT_EQ(mismatch.connection, "Waiting for your program");
    EXPECT_TRUE(mismatch.output.contains("SDK version"));
}

TEST_F(SettingsModes, TheSdkPopUpShowsTheStatusAndCanGoDark) {
    for (const QString locale : {"en-US", "de-DE", "fr-FR", "ja-JP"}) {
        Restart(locale);
        OpenModal(Prefab("SDKModal"));
        Deliver(Running(6, 7));
        EXPECT_TRUE(Screen::Shows("#settings.sdkPanel.sdkConnected.text"));
        CheckedScreenshot("settings-sdk-" + locale);
    }
    Tap("hide_screen_sdk_button");
    EXPECT_THAT(Screen::ButtonIds(), ElementsAre("show_screen_sdk_button"));
    Tap("show_screen_sdk_button");
    EXPECT_FALSE(Screen::FindButton("show_screen_sdk_button"));
}

TEST_F(SettingsModes, ThePhonesMotionIsOneStreamOfWhatWasAskedFor) {
    phone().State().motion = {.hasAccelerometer = true, .acceleration = {0, 0.5f, -1}, .attitude = {4, 1, 2, 3}};
    OpenModal(Prefab("SDKModal"));
    Deliver(EnableDeviceIMUData(true, false, false));
    Deliver(EnableDeviceIMUData(true, false, true));
    EXPECT_EQ(LastSent<IsDeviceIMUSupported>(), IsDeviceIMUSupported(true, false));

    ClearSent();
    Wait(1);
    // The second request came while the first was running. One stream gives about 15 messages in
    // this second, and a second stream beside it would give about 30.
    EXPECT_NEAR(Sent<DeviceAccelerometerValuesRaw>().size(), 15, 2);
    EXPECT_EQ(LastSent<DeviceAccelerometerValuesRaw>(), DeviceAccelerometerValuesRaw(0, 0.5f, -1));
    EXPECT_EQ(LastSent<DeviceGyroValues>(), DeviceGyroValues(4, 1, 2, 3));
    EXPECT_THAT(Sent<DeviceAccelerometerValuesUser>(), IsEmpty());

    Deliver(EnableDeviceIMUData(false, false, false));
    ClearSent();
    Wait(1);
    EXPECT_THAT(Sent<DeviceGyroValues>(), IsEmpty());
}

TEST_F(SettingsModes, TheBackgroundEndsSdkModeAtOnceAndOnlyOnce) {
    engine.Swallow("ExitSdkMode");
    engine.Swallow("StartIdleTimeout", Standin::kAlways);
    OpenModal(Prefab("SDKModal"));
    FrameLoop::SetPaused(true);
    EXPECT_THAT(Standin::Received<ExitSdkMode>(engine), SizeIs(1)) << "it must not wait for a frame to be sent";
    FrameLoop::SetPaused(false);
    // A second trip to the background must add no further idle timeout: the count below covers
    // both pauses and stays at 1.
    FrameLoop::SetPaused(true);
    EXPECT_EQ(std::ranges::count(Sent<StartIdleTimeout>(), StartIdleTimeout(0, 0)), 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing
