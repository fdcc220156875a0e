/*
 * Changes settings as a returning user and checks each change where it takes effect: in messages
 * to the robot, in the cubes' lights and connections, in the saved data or on the screen. Each
 * test starts with BootToSettings. Tests of what lasts boot again midway and read back what the
 * first run stored.
 */
#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "hub/settings/SettingsModal.h"
#include "messages/commands/ModeCommands.h"
#include "messages/commands/MotorCommands.h"
#include "messages/commands/StorageCommands.h"
#include "robot/RobotEngineManager.h"
#include "support/app/Journey.h"
#include "support/hub/SettingsScreen.h"
#include "ui/buttons/TumboRadioButton.h"
#include "ui/inputs/Slider.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

class SettingsJourney : public Journey {
protected:
    void BootToSettings() {
        BeReturningUser();
        Boot();
        ConnectToHub();
        OpenSettings();
    }

    // Works from the hub and from the start screen, as both have the settings button. It returns
    // once the mute button is there, so a caller can tap a setting at once.
    void OpenSettings() {
        Tap("settings_button");
        WaitForButton("settings_mute_robot");
    }

    // The button must exist before it can be scrolled to, and be scrolled to before it is tapped,
    // since a long list may hold it out of reach.
    void TapSetting(const QString& automationId) {
        WaitFor(automationId, [&] { return Screen::FindButton(automationId); });
        Screen::ScrollToSetting(automationId);
        Tap(automationId);
    }

    // The default is long enough to confirm; a hold of 4 seconds is used below as one that is too
    // short.
    void HoldToConfirm(double seconds = 5.3) {
        WaitForButton("confirm_hold_button");
        Press(CenterOf(Screen::FindButton("confirm_hold_button")));
        Wait(seconds);
        Release();
    }

    static SaveData& Saved() { return DataPersistenceManager::Instance().Data(); }
    // Looks in the topmost modal, so the settings must not be covered when this is called.
    static Slider* MusicSlider() { return FindInChildren<Slider>(Ui().CurrentModal()); }
};

TEST_F(SettingsJourney, TheVolumesSurviveARestart) {
    BootToSettings();
    Tap("settings_low_robot_volume");
    // A tap on the slider's centre sets it to about 0.5, the value expected after the restart.
    Tap(CenterOf(MusicSlider()));

    Boot();
    OpenSettings(); // from the start screen
    EXPECT_TRUE(
        dynamic_cast<TumboRadioButton&>(*Screen::FindButton("settings_low_robot_volume")).ShowPressedStateOnRelease());
    EXPECT_NEAR(MusicSlider()->Value(), 0.5, 0.02);
    Tap("default_close_view_button");
    // Forgets what was sent so far, so that only a volume sent by the coming connection can end
    // the wait below.
    ClearSent();
    Tap("connect_button");
    WaitFor("the stored volume to reach the robot", [&] {
        const auto volumes = Sent<SetRobotVolume>();
        return !volumes.empty() && volumes.back().volume() == 0.2f;
    });
}

TEST_F(SettingsJourney, CubesAreIdentifiedAndReconnected) {
    // Red is the highest byte and alpha the lowest, so 0xFF0000FF is opaque red, while 0x0000FFFF
    // would be blue.
    constexpr Standin::LightColor kRed = 0xFF0000FF;
    const auto cubesThat = [&](auto condition) { return std::ranges::count_if(engine.ReadWorld().cubes, condition); };
    const auto isRed = [&](const Standin::Accessory& cube) { return cube.lights[0] == kRed; };

    BootToSettings();
    Tap("identify_cubes_button");
    Tap("cube_light_button_red");
    WaitFor(
        "three red cubes", [&] { return cubesThat(isRed) == 3; }, 1);
    Tap("done_view_button");
    WaitForButton("auto_connect_button");
    Wait(0.2);
    // The wait ends early with true if even one cube turns red again, so the test passes only when
    // a whole second goes by without it.
    EXPECT_FALSE(WaitUntil([&] { return cubesThat(isRed) > 0; }, 1));

    Tap("auto_connect_button");
    Tap("confirm_view_button");
    // The list must be seen empty first; otherwise the count of three below would also hold if the
    // cubes had never been let go.
    WaitFor("the cubes to part", [] { return CurrentRobot()->LightCubes().empty(); });
    WaitForButton("flash_cube_3_button");
    EXPECT_EQ(cubesThat(&Standin::Accessory::connected), 3);

    Tap("cube_help_button");
    WaitForText("#cubeHelp.pullTab");
    Wait(1);
    Screenshot("settings-cube-help");
    const SettingsModal* settings = FindInChildren<SettingsModal>(Scene::Root());
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->IsCovered()) << "the help lies over the settings, not over the hub";
    // Closes the help alone: the settings beneath must still be there with their button.
    Ui().CurrentModal()->HandleUserClose();
    WaitForButton("auto_connect_button");
}

TEST_F(SettingsJourney, ASwipeLeadsToTheBatteriesAndToSleep) {
    BootToSettings();
    SwipeUntilTappable("settings_sleep_tumbo_button", {{1500, 260}, {500, 260}, 1.5}, 5);
    WaitForText("#settings.batteryPanel.high");
    Screenshot("settings-batteries");
    Tap("settings_sleep_tumbo_button");
    Tap("confirm_sleep_button");
    WaitForButton("connect_button");
    EXPECT_FALSE(engine.ReadWorld().connected);
}

TEST_F(SettingsJourney, VersionsAndSmallPrintCanBeRead) {
    BootToSettings();
    WaitForText("0A1B2C3D");
    EXPECT_FALSE(Screen::Texts().contains("-"));

    TapSetting("acknowledgements_link");
    // Each notice is waited for before the next page is asked for, so their order here is the
    // order of the pages. The last one stands after the loop because no further page is turned.
    for (const char* notice : {"The Qt Company", "Open Font License", "Motoya", "Bootstrap", "Lohmann", "JPEG Group"}) {
        WaitForText(notice);
        Tap("next_button");
        Wait(1);
    }
    WaitForText("GStreamer");
    Tap("default_close_view_button");

    for (const auto& [link, file] :
         {std::pair{"privacyPolicy_link", "PrivacyPolicy.txt"}, {"termsOfUse_link", "TermsOfUse.txt"}}) {
        TapSetting(link);
        // The last 30 characters show that the text was loaded to its end. It is trimmed first, so
        // that a closing line break does not take up part of them.
        WaitForText(Localization::ReadLocalizedTextFromFile(file).trimmed().right(30));
        Tap("default_close_view_button");
    }
}

TEST_F(SettingsJourney, EducationModeLastsAndKeepsSdkModeOff) {
    BootToSettings();
    TapSetting("toggle_edu_mode_button");
    Tap("confirm_edu_toggle_button");
    WaitForText("Teacher mode: on");
    // Teacher mode holds the robot with the same message that SDK mode uses, so the saved flag
    // below, not the message, tells that SDK mode stayed off.
    WaitFor("the robot to be put on hold", [&] { return !Sent<EnterSdkMode>().empty(); });

    TapSetting("enable_sdk_button");
    WaitForText("#settings.sdkPanel.cannnotActivateSDK.text");
    Tap("cancel_button");
    EXPECT_FALSE(Saved().DeviceSettings.IsSDKEnabled);

    Boot();
    OpenSettings();
    WaitForText("Teacher mode: on");
    TapSetting("toggle_edu_mode_button");
    Tap("confirm_edu_toggle_button");
    WaitForText("Teacher mode: off");
}

TEST_F(SettingsJourney, SdkModeLastsUntilItIsLeft) {
    BootToSettings();
    TapSetting("enable_sdk_button");
    Tap("confirm_button");
    WaitForText("In SDK mode for");
    EXPECT_EQ(LastSent<EnterSdkMode>(), EnterSdkMode(true));
    Screenshot("settings-sdk-waiting");

    // SDK mode outlives the restart: connecting now leads to the button that leaves it. Only after
    // that does a second connection reach the hub.
    Boot();
    Tap("connect_button");
    Tap("disable_sdk_button", 60);
    WaitForButton("connect_button");
    ConnectToHub();
}

TEST_F(SettingsJourney, TheRobotIsErasedAndRestoredEachAtTheSecondTry) {
    BootToSettings();
    // Muting leaves a volume preference behind, which serves as a mark: it must outlast the failed
    // erasure and be gone after the one that succeeds.
    Tap("settings_mute_robot");
    TapSetting("support_button");
    WaitForText("#settings.supportView.title");
    EXPECT_FALSE(Screen::FindButton("open_restore_tumbo_view_button")) << "there is no backup yet";
    Tap("default_close_view_button");

    engine.Fail("WipeRobotGameData");
    TapSetting("open_erase_tumbo_view_button");
    // Let go too early, the hold must send nothing, so the failure prepared above is still unused
    // for the full hold that follows.
    HoldToConfirm(4);
    EXPECT_EQ(std::ranges::count(SentNames(), "WipeRobotGameData"), 0);
    HoldToConfirm();
    WaitForText("#settings.versionPanel.eraseTumboModal.eraseTumboErrorLabel");
    EXPECT_FALSE(Saved().DeviceSettings.VolumePreferences.empty());
    // Erasing loses the progress on purpose, so the check is lifted before the hold that succeeds
    // and set again once the first launch shows.
    keepsProgress = false;
    HoldToConfirm();
    WaitFor("the robot to fall asleep", [] { return !CurrentRobot(); });
    EXPECT_TRUE(Saved().DeviceSettings.VolumePreferences.empty());
    // The last thing written to the robot after the wipe is its onboarding entry, holding the
    // single byte 1.
    EXPECT_EQ(LastSent<NVStorageWriteEntry>().tag(), NVStorage::NVEntryTag::NVEntry_OnboardingData);
    EXPECT_EQ(LastSent<NVStorageWriteEntry>().data(), std::vector<std::uint8_t>{1});
    WaitForText("#firstLaunch.tagline");
    keepsProgress = true;

    Quit();
    BootToSettings();
    engine.Fail("RestoreRobotFromBackup");
    // The restore button, absent at the start of this test, is offered now that the robot has been
    // erased once.
    TapSetting("support_button");
    Tap("open_restore_tumbo_view_button");
    HoldToConfirm();
    WaitForText("#settings.supportView.restoreTumboModal.restoreTumboErrorLabel");
    Screenshot("settings-restore-failed");
    HoldToConfirm();
    WaitForButton("connect_button");
}

} // namespace
} // namespace Quor::Tumbo::Testing
