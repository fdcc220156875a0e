/*
 * Checks the settings modal panel by panel: which panels are there for a given robot and feature
 * state, how they scroll, what they show of volume, batteries and versions, and how their pop-ups
 * end. State that decides what a panel shows at opening is set before OpenSettings, and later
 * changes arrive as delivered messages or with time. SettingsLook builds on the same fixture and
 * walks through the screens once for each pair of language and window size, taking pictures. The
 * helpers look inside the modal that was opened last, so it must still be open when they run.
 */
#include "data/features/FeatureGate.h"
#include "hub/SettingsTest.h"
#include "hub/settings/SnappableLayoutGroup.h"
#include "hub/settings/TabPanel.h"
#include "hub/settings/about/SettingsVersionsPanel.h"
#include "hub/settings/basics/SettingsBatteryPanel.h"
#include "hub/settings/cubes/SettingsCubeStatusPanel.h"
#include "messages/commands/BackupCommands.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/ModeCommands.h"
#include "messages/commands/StorageCommands.h"
#include "messages/reports/EngineReports.h"
#include "messages/reports/StorageReports.h"
#include "messages/shared/Accessories.h"
#include "platform/scene/PhoneScreen.h"
#include "ui/buttons/TumboRadioButton.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/layout/LayoutElement.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SettingsPanels : public SettingsTest {
protected:
    // Finds the grades by their shown words, so it works only while the app is in English. They
    // come in the order of the panel's items: the robot first, then cubes 1 to 3.
    QStringList BatteryLevels() {
        QStringList levels;
        for (const TumboText* text : FindAllInChildren<TumboText>(PanelOf<SettingsBatteryPanel>())) {
            if (QStringList{"High", "Medium", "Low"}.contains(text->DisplayText()))
                levels += text->DisplayText();
        }
        return levels;
    }

    // The button must already be in sight, since the press goes to its centre. It is a hold of 5.3
    // s and not a tap, and the release ends it before the test goes on.
    void HoldToConfirm() {
        Press(CenterOf(Screen::FindButton("confirm_hold_button")));
        Wait(5.3);
        Release();
    }
};

TEST_F(SettingsPanels, DependOnTheRobotAndOnTheEducationFeature) {
    OpenSettings();
    EXPECT_TRUE(Screen::FindButton("toggle_edu_mode_button"));
    for (const char* needsRobot :
         {"identify_cubes_button", "settings_sleep_tumbo_button", "open_erase_tumbo_view_button"})
        EXPECT_FALSE(Screen::FindButton(needsRobot)) << needsRobot;
    CloseSettings();

    // The robot is already on hold here, so an education panel that woke up and was then taken
    // away would send ExitSdkMode. The empty list at the end shows that it was left out before it
    // could wake.
    Connect()->EnterSDKMode(false);
    FeatureGate::Instance().SetFeatureEnabled(FeatureType::EduMode, false);
    OpenSettings();
    EXPECT_TRUE(Screen::FindButton("open_erase_tumbo_view_button"));
    EXPECT_FALSE(Screen::FindButton("toggle_edu_mode_button"));
    EXPECT_THAT(Sent<ExitSdkMode>(), IsEmpty()) << "a panel that is left out must never have been awake";
}

TEST_F(SettingsPanels, HoldGameRequestsAndScrollOnlyOnceOpen) {
    Connect();
    // The callback runs on the new modal before its opening is over, which is the moment to see
    // that scrolling is still off.
    auto* settings = OpenModal<SettingsModal>(Prefab("SettingsModal"), [](SettingsModal* modal) {
        modal->Initialize(nullptr);
        EXPECT_FALSE(FindInChildren<ScrollRect>(modal)->IsScrollingEnabled());
    });
    EXPECT_TRUE(FindInChildren<ScrollRect>(settings)->IsScrollingEnabled());
    EXPECT_EQ(FindInChildren<ScrollRect>(settings)->HorizontalNormalizedPosition(), 0);
    EXPECT_EQ(LastSent<CanTumboRequestGame>(), CanTumboRequestGame(false));

    TapAndSettle("default_close_view_button");
    EXPECT_EQ(LastSent<CanTumboRequestGame>(), CanTumboRequestGame(true));
}

TEST_F(SettingsPanels, OpenAtTheCubesWhenOneIsMissing) {
    Connect();
    engine.RemoveCube(2);
    Wait(1);
    for (const QSize size : {QSize(1024, 768), QSize(1600, 720)}) {
        PhoneScreen::Get().Resize(size);
        OpenSettings();
        const QQuickItem* cubes = PanelOf<SettingsCubeStatusPanel>();
        // The card's place on the screen, whereas x() is its place within its parent. A smaller
        // value here means that the row was scrolled towards the card, and one of 0 or more means
        // that its left edge is not cut off.
        const qreal left = cubes->mapToItem(Scene::Root(), {0, 0}).x();
        EXPECT_GE(left, 0);
        EXPECT_LT(left, cubes->x());
        CloseSettings();
    }
}

// As they open, with and without a robot, the panels in sight stand whole in the window, and the others wholly past
// its edge: no card, and none of its text, is cut there.
TEST_F(SettingsPanels, OpenWithEveryPanelInSightWhole) {
    const auto checkThePanels = [this](const QSize& size) {
        PhoneScreen::Get().Resize(size);
        OpenSettings();
        const QQuickItem* canvas = PhoneScreen::Get().Canvas();
        // Window and cards are both mapped to the scene, as rectangles in their own coordinates
        // could not be compared.
        const QRectF window = canvas->mapRectToScene(canvas->boundingRect());
        for (const TabPanel* panel : FindAllInChildren<TabPanel>(Ui().CurrentModal())) {
            const QRectF card = panel->mapRectToScene(panel->boundingRect());
            // Only a card that straddles an edge fails. If the window spans 0 to 1024, a card from
            // 900 to 1100 intersects it without being contained, while one that starts at 1024
            // merely touches it and passes. An empty card has nothing to cut.
            EXPECT_TRUE(card.isEmpty() || window.contains(card) || !window.intersects(card))
                << panel->metaObject()->className() << " is cut at " << size.width() << 'x' << size.height();
        }
        CloseSettings();
    };
    for (const QSize size : {QSize(1024, 768), QSize(1600, 720)})
        checkThePanels(size);
    Connect();
    for (const QSize size : {QSize(1024, 768), QSize(1600, 720)})
        checkThePanels(size);
}

TEST_F(SettingsPanels, SnapToTheMiddleOfAPanel) {
    Show(R"(RowLayout { id: row; objectName: "row"
                Item { Layout.minimumWidth: 100 } Item { Layout.minimumWidth: 200 } Item { Layout.minimumWidth: 100 } })");
    auto* group = Scene::Create<SnappableLayoutGroup>();
    group->setProperty("layoutGroup", QVariant::fromValue(Named("row")));
    // The index given to GetNormalizedSnapValue counts the registrations, so the items are
    // registered in the order in which they stand.
    for (const QQuickItem* item : Named("row")->childItems())
        group->RegisterLayoutElement(FindLayoutElement(item));

    // The value is the middle of the panel divided by the summed widths, without the gaps of the
    // layout. With 100 + 200 + 100 = 400, panel 1 has its middle at 100 + 100 = 200, which gives
    // 0.5, and panel 2 at 300 + 50 = 350, which gives 0.875.
    EXPECT_FLOAT_EQ(group->GetNormalizedSnapValue(1), 0.5f);
    EXPECT_FLOAT_EQ(group->GetNormalizedSnapValue(2), 0.875f);
    log.ExpectError("ViewTab.GoToIndex out of bounds");
    // Three items were registered, so 3 is one past the last index: it logs the error and falls
    // back to 0.
    EXPECT_EQ(group->GetNormalizedSnapValue(3), 0);
}

TEST_F(SettingsPanels, MarkTheQuietestChoiceThatReachesTheStoredVolume) {
    // Opens the settings anew on each call, so the mark reflects the volume that is stored at that
    // moment.
    const auto marked = [this] {
        QStringList names;
        for (auto* choice : FindAllInChildren<TumboRadioButton>(OpenSettings())) {
            if (choice->ShowPressedStateOnRelease())
                names += choice->LumEventButtonName();
        }
        CloseSettings();
        return names;
    };
    // With nothing stored the loudest choice is marked, and merely looking must not store a
    // volume.
    EXPECT_THAT(marked(), ElementsAre("settings_high_robot_volume"));
    EXPECT_TRUE(Device().VolumePreferences.empty());

    // A stored value need not equal a choice. 0.2 is still reached by low and 0.3 needs medium,
    // while 1.5 lies beyond them all and stays with the loudest.
    for (const auto& [volume, name] : {std::pair{0.f, "settings_mute_robot"},
                                       {0.2f, "settings_low_robot_volume"},
                                       {0.3f, "settings_medium_robot_volume"},
                                       {1.5f, "settings_high_robot_volume"}}) {
        Device().VolumePreferences[VolumeType::Robot] = volume;
        EXPECT_THAT(marked(), ElementsAre(name));
    }
}

TEST_F(SettingsPanels, GradeTheBatteriesEveryFiveSeconds) {
    Connect();
    for (int cube = 1; cube <= 3; ++cube)
        engine.RemoveCube(cube); // so that only this test reports their levels
    engine.SetBatteryVoltage(3.8f);
    Wait(1);
    OpenSettings();
    // Changed after the panel has read 3.8 V, so the robot's grade stays at High until the next
    // refresh.
    engine.SetBatteryVoltage(3.5f);
    // 140, 120 and 119 give High, Medium and Low, so 120 is still Medium. Ids 0 and 4 belong to
    // none of the three cubes shown, and their 255 must change nothing.
    for (const auto& [id, level] : {std::pair{1u, 140}, {2u, 120}, {3u, 119}, {0u, 255}, {4u, 255}})
        Deliver(ObjectPowerLevel(id, 0, level));
    // The new levels have arrived but are not shown before the refresh. A cube without a known
    // level reads Low.
    EXPECT_THAT(BatteryLevels(), ElementsAre("High", "Low", "Low", "Low"));

    Wait(5);
    EXPECT_THAT(BatteryLevels(), ElementsAre("Medium", "High", "Medium", "Low"));
}

TEST_F(SettingsPanels, AskAboutNotificationsUntilTheyAreAccepted) {
    Profile().OSNotificationsPermissionsPromptShown = false;
    OpenSettings();
    Screen::ScrollToSetting("settings_notification_button");
    CheckedScreenshot("settings-notifications");
    Tap("settings_notification_button");
    EXPECT_FALSE(Screen::FindButton("settings_notification_button"));
    CloseSettings();
    // The button stays away in a newly opened modal too, so the answer is kept outside the modal
    // that was closed.
    OpenSettings();
    EXPECT_FALSE(Screen::FindButton("settings_notification_button"));
}

TEST_F(SettingsPanels, WriteVersionsShortAndPlain) {
    const RobotPtr robot = Connect();
    robot->SetSerialNumber(0x1A2B);
    robot->SetBodyHWVersion(5);
    robot->SetBodyColor(BodyColor::RESERVED);
    OpenSettings();
    // The id has 20 characters and is shown as its first 15 with an ellipsis. The serial number is
    // padded to eight hexadecimal digits, and the reserved colour reads Unknown.
    Deliver(DeviceDataMessage(
        {{DeviceDataType::DeviceID, "0123456789abcdefghij"}, {DeviceDataType::BuildVersion, "#7.1"}}));
    for (const char* text : {"00001A2B", "1.5a (5)", "Unknown", "0123456789abcde…", "#7.1"})
        EXPECT_TRUE(Screen::Texts().contains(text)) << text;

    // A parent copies each whole id for support.
    const auto copied = [this] {
        // The engine's log keeps its entries in order, so the texts come out in the order of the
        // taps.
        std::vector<std::string> texts;
        for (const Standin::LogEntry& entry : engine.Log())
            if (entry.name == "engine.clipboard")
                texts.push_back(entry.value);
        return texts;
    };
    Screen::ScrollToSetting("support_button");
    Tap(FindByName("version_row_appRun", Ui().CurrentModal()));
    Tap(FindByName("version_row_deviceId", Ui().CurrentModal()));
    Step(2);
    EXPECT_THAT(copied(), ElementsAre(::testing::SizeIs(36), "0123456789abcdefghij"))
        << "the run's id, then the device's";
    EXPECT_TRUE(Screen::Shows("#settings.versionPanel.copied"));
    CheckedScreenshot("settings-versions-copied");

    // Numbers without a name, such as 7 and -1, are written as 0, with the raw number still in
    // brackets.
    for (const auto& [version, text] :
         {std::pair{2, "1.0p (2)"}, {3, "1.0 (3)"}, {6, "1.5c (6)"}, {7, "0 (7)"}, {-1, "0 (-1)"}})
        EXPECT_EQ(SettingsVersionsPanel::BodyHWVersionToString(version), text);
}

TEST_F(SettingsPanels, AnEraseHearsOnlyItsOwnStatusEvenAfterItsPopUpAndRobotHaveGone) {
    Connect();
    // Serves as the witness for the save data: it stays true until an erase has succeeded and the
    // data is reset.
    Device().SDKActivated = true;
    engine.Swallow("WipeRobotGameData");
    OpenSettings();
    TapSetting("open_erase_tumbo_view_button");
    HoldToConfirm();
    // The first flag tells an erase from a restore. This success belongs to a restore, so the
    // erase must still show as in progress.
    Deliver(RestoreRobotStatus(false, true));
    EXPECT_TRUE(Screen::Shows("#settings.versionPanel.eraseTumboModal.eraseTumboInProgressLabel"));
    EXPECT_TRUE(Device().SDKActivated);

    Ui().CurrentModal()->CloseDialogImmediately();
    DropRobot();
    Deliver(RestoreRobotStatus(true, true));
    EXPECT_FALSE(Device().SDKActivated) << "the robot was erased, so the save data is too";
}

TEST_F(SettingsPanels, ARestoreWithoutARobotFailsAndCanBeLeft) {
    Connect();
    OpenSettings();
    Deliver(RestoreRobotOptions(false, {1}));
    TapSetting("support_button");
    TapAndSettle("open_restore_tumbo_view_button");
    // The robot goes while the pop-up is already open, so the confirmation finds none and must end
    // in the error text instead of waiting for an answer.
    DropRobot();
    HoldToConfirm();
    EXPECT_TRUE(Screen::Shows("#settings.supportView.restoreTumboModal.restoreTumboErrorLabel"));
    TapAndSettle("cancel_button");
    EXPECT_EQ(TopModalName(), "settings_modal");
}

TEST_F(SettingsPanels, WorkWhenMadeWithoutARobotOrACubePool) {
    for (const char* name : {"SettingsBatteryPanel", "SettingsCubeStatusPanel", "SettingsIdentifyCubesModal"}) {
        QQuickItem* item = Open(Prefab(name));
        // Longer than the five seconds between battery refreshes, so at least one refresh runs
        // with no robot there.
        Wait(5.1);
        Destroy(item);
        Step();
    }
}

TEST_F(SettingsPanels, TakeTheirPopUpsWithThem) {
    Connect();
    for (const char* button :
         {"identify_cubes_button", "auto_connect_button", "support_button", "open_erase_tumbo_view_button",
          "acknowledgements_link", "privacyPolicy_link", "termsOfUse_link"}) {
        OpenSettings();
        TapSetting(button);
        EXPECT_NE(TopModalName(), "settings_modal") << button;
        // Closes the settings modal alone, so an empty name afterwards shows that the pop-up above
        // it went too.
        CloseSettings();
        EXPECT_EQ(TopModalName(), "") << button;
    }
}

// A parent's page is in the parent's language, though a licence keeps the words that it was given in.
TEST_F(SettingsPanels, TheAcknowledgementsOpenInTheReadersLanguage) {
    Restart("de-DE");
    OpenSettings();
    TapSetting("acknowledgements_link");
    Step();
    EXPECT_TRUE(Screen::Shows("Die Bildschirme dieser App sind mit den Qt-Bibliotheken gebaut."))
        << Screen::Texts().join('\n').left(600).toStdString();
    EXPECT_FALSE(Screen::Shows("The screens of this app")) << Screen::Texts().join('\n').left(600).toStdString();
    EXPECT_TRUE(Screen::Shows("GNU LESSER GENERAL PUBLIC LICENSE"));
}

// The locale is a bare pointer, so its text must live as long as the tests do, as the string
// literals below do.
struct Look {
    const char* locale;
    QSize size;
};

class SettingsLook : public SettingsPanels, public ::testing::WithParamInterface<Look> {
protected:
    QString Locale() const override { return GetParam().locale; }
    // The locale in the name keeps the pictures of the languages apart.
    void Picture(const QString& name) { CheckedScreenshot("settings-" + name + '-' + Locale()); }
};

TEST_P(SettingsLook, EveryTextFits) {
    PhoneScreen::Get().Resize(GetParam().size);
    OpenSettings();
    Screen::ScrollToSetting("support_button");
    Picture("no-robot");
    CloseSettings();

    Connect();
    engine.RemoveCube(3);
    Wait(1);
    OpenSettings();
    Deliver(RestoreRobotOptions(false, {1}));
    Wait(5);
    for (const char* button :
         {"settings_mute_robot", "toggle_edu_mode_button", "settings_sleep_tumbo_button", "termsOfUse_link"}) {
        Screen::ScrollToSetting(button);
        Picture(QString("at-") + button);
    }
    for (const char* button :
         {"identify_cubes_button", "auto_connect_button", "toggle_edu_mode_button", "enable_sdk_button",
          "support_button", "open_erase_tumbo_view_button", "acknowledgements_link", "privacyPolicy_link"}) {
        TapSetting(button);
        // Only a pop-up with this button gets the extra tap, so that its picture shows a colour
        // chosen.
        if (Screen::FindButton("cube_light_button_green"))
            Tap("cube_light_button_green");
        Picture(button);
        // Closes just the top modal, since the next button is looked for in the settings beneath
        // it.
        Ui().CurrentModal()->CloseDialogImmediately();
        Settle();
    }
    CloseSettings();

    OpenModal(Prefab("SettingsAdvancedCubeConnection"));
    Wait(3);
    Picture("swap");
    Tap("nearby_cube_button");
    Wait(3);
    Picture("swap-confirm");
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
// The first two characters do for both: "en-US" gives "en", and no two locales here share a
// language.
INSTANTIATE_TEST_SUITE_P(Locales, SettingsLook,
                         ::testing::Values(Look{"en-US", {1280, 720}}, Look{"de-DE", {1024, 768}},
                                           Look{"fr-FR", {1280, 720}}, Look{"ja-JP", {1600, 720}}),
                         [](const auto& each) { return std::string(each.param.locale, 2); });

} // namespace
} // namespace Quor::Tumbo::Testing
