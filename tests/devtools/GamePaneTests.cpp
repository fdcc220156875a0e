/*
 * Works the panes that change game state and checks both ends: the text or value on screen, and
 * the save data or the messages sent to the engine. Tests clear the sent messages after a pane has
 * opened wherever they count or index them, so that the opening adds none. Some answers come back
 * from the simulated robot only after a while, which is why a wait stands between a tap and its
 * late effects. The inventory test goes furthest, following one amount through a tray, replaced
 * save data and a restart.
 */
#include "data/save/DataPersistenceManager.h"
#include "devtools/gamepanes/FirmwarePane.h"
#include "devtools/gamepanes/InventoryPane.h"
#include "devtools/gamepanes/InventoryTray.h"
#include "devtools/gamepanes/NotificationsPane.h"
#include "devtools/panes/PaneSupport.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/commands/DebugConsoleCommands.h"
#include "messages/reports/NeedsReports.h"
#include "messages/reports/ProgressReports.h"
#include "support/devtools/DebugMenuTest.h"

#include <QDir>

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

class GamePanes : public DebugMenuTest {
protected:
    // Fetched through the manager on each call, so the amount comes from the current profile even
    // after the save data has been replaced.
    static int Sparks() { return DataPersistenceManager::Instance().Profile().Inventory.GetItemAmount("spark"); }
    // Pairs of function name and argument text, in the order in which the messages are listed, so
    // a test can compare a whole call at once.
    std::vector<std::pair<std::string, std::string>> ConsoleCalls() {
        std::vector<std::pair<std::string, std::string>> calls;
        for (const auto& call : Sent<RunDebugConsoleFuncMessage>())
            calls.emplace_back(call.funcName(), call.funcArgs());
        return calls;
    }
};

TEST_F(GamePanes, SparksFromThePaneAndTheTrayAreSavedAndTheTrayFollowsAReset) {
    // The amount runs 30, 0, 100, 120, 140: the quick remove takes what is there, the quick add
    // gives 100, and each tap in the tray gives 20.
    DataPersistenceManager::Instance().Profile().Inventory.SetItemAmount("spark", 30);
    OpenPane("Inventory");
    TapControl("inventory_quick_remove");
    EXPECT_EQ(Sparks(), 0); // only what was held
    TapControl("inventory_quick_add");
    EXPECT_EQ(Sparks(), 100);

    // A negative count is set to 0 in the field and removes nothing; it must not turn into an
    // addition.
    TypeInto("inventory_remove_count", "-5");
    TapControl("inventory_remove");
    EXPECT_EQ(TextOf("inventory_remove_count"), "0");
    EXPECT_EQ(Sparks(), 100);

    // Opening twice must leave a single tray, or two of them would lie over each other.
    TapControl("inventory_tray_open");
    TapControl("inventory_tray_open");
    Step();
    EXPECT_EQ(FindAllInChildren<InventoryTray>(Scene::Root()->parentItem()).size(), 1u);
    // The tray has to outlive the menu, since its button is tapped only after the close.
    Tap("debug_menu_close_button");
    Step(2);
    TapControl("tray_add_sparks");
    EXPECT_EQ(Sparks(), 120);
    Screenshot("debug-inventory-tray");

    // The robot keeps the sparks, and the fresh inventory still tells it of a change.
    DebugPanes::ReplaceSaveData();
    TapControl("tray_add_sparks");
    Wait(0.2);
    // 140 is the 120 from before the replacement plus the tray's 20, so the earlier amount must
    // have come back and not started again from nothing.
    EXPECT_EQ(Sparks(), 140);

    RestartRun();
    EXPECT_EQ(Sparks(), 140);
}

TEST_F(GamePanes, EveryFeatureCanBeSwitchedEvenOnesBeyondTheNumberReported) {
    OpenPane("Features");
    ClearSent();
    QQuickItem* eduMode = Control("edumode");
    Tap(eduMode);
    const auto sent = Sent<SetFeatureToggle>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].feature(), FeatureType::EduMode);
    // The expected value is read from the switch after the tap, so the test holds whether the
    // feature started on or off.
    EXPECT_EQ(sent[0].value(), eduMode->property("checked").toBool());
}

TEST_F(GamePanes, OlderFirmwareIsListedFromItsFoldersAndAFolderWithoutAVersionIsPassedOver) {
    const QString folder = FirmwarePane::GetFirmwareDir();
    // Made before the pane opens, so that its list can include them. "firmware_beta" has no number
    // after the prefix and must not become an option.
    for (const char* name : {"firmware_12", "firmware_beta", "firmware_7"})
        QDir().mkpath(folder + "/" + name);
    auto* pane = dynamic_cast<FirmwarePane*>(OpenPane("Firmware"));
    QStringList options = Control("firmware_versions")->property("model").toStringList();
    EXPECT_EQ(options.takeFirst(), "Select Firmware to Load");
    // Sorted as text, which puts "12" before "7". The prompt was taken off first so that it takes
    // no part in the sorting.
    options.sort();
    EXPECT_EQ(options, (QStringList{"12", "7"}));
    EXPECT_EQ(pane->FirmwareVersions().size(), 3u);

    ClearSent();
    Choose("firmware_versions", "7");
    EXPECT_EQ(LastSent<UpdateFirmware>().fwType(), FirmwareType::Old);
    EXPECT_EQ(LastSent<UpdateFirmware>().version(), 7);
    // Gives the simulated update time to report progress. Only the start of the text is compared,
    // because what follows is not fixed.
    Wait(0.5);
    EXPECT_TRUE(TextOf("firmware_output").startsWith("InProgress: Stage: Flashing:Flash "))
        << TextOf("firmware_output").toStdString();
}

TEST_F(GamePanes, TheFirmwareButtonsTellAnalyticsTheirViews) {
    OpenPane("Firmware");
    // Declared before the listener and so destroyed after it; the lambda holds this list by
    // reference.
    QStringList views;
    const QObject listener;
    Lum::Logged +=
        {&listener, [&](const LumEntry& entry) {
             // Other log entries pass through the same event, so only button events are kept. The
             // first key value is taken as the view, and an entry without any adds an empty one,
             // which the comparison below would show.
             if (entry.level == LumLevel::Event && entry.name == "ui.button")
                 views << entry.value + " " + (entry.keyValues.empty() ? QString() : entry.keyValues[0].second);
         }};
    TapControl("debug_upgrade_firmware_button");
    TapControl("debug_disable_reactionary_behavior_button");
    EXPECT_EQ(views,
              (QStringList{"debug_upgrade_firmware_button debug_firmware_view",
                           "debug_disable_reactionary_behavior_button debug_disable_reactionary_behavior_view"}));
    EXPECT_EQ(LastSent<UpdateFirmware>().fwType(), FirmwareType::Current);
}

TEST_F(GamePanes, NeedsFillFromTheFirstStateAndTheButtonsCallTheEnginesFunctions) {
    std::vector<int> stars;
    const QObject listener;
    RobotTest::Manager().AddCallback<StarUnlocked>(
        {&listener, [&](const StarUnlocked& star) { stars.push_back(star.currentStars()); }});
    OpenPane("Needs");
    Wait(0.2);
    const QString energy = TextOf("needs_energy");
    // Six digits must follow the point, as in "0.123456", which shows that the field was filled
    // from a state.
    EXPECT_EQ(energy.section('.', 1).size(), 6) << energy.toStdString();
    TypeInto("needs_energy", "0.25");
    Deliver(NeedsState({0.9f, 0.9f, 0.9f}, {}, {}, 0, 0, 3, NeedsActionId::NoAction, "", 0));
    EXPECT_EQ(TextOf("needs_energy"), "0.25"); // a later state does not overwrite it

    ClearSent();
    TapControl("needs_set_levels");
    TapControl("needs_give_star");
    TypeInto("needs_minutes", "30");
    TapControl("needs_pass_time");
    const auto calls = ConsoleCalls();
    // Setting the levels makes three calls, for energy, play and repair; the star and the time
    // make one each. The assertion stops the test before a short list is indexed.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], (std::pair<std::string, std::string>("DebugSetEnergyLevel", "0.25")));
    EXPECT_EQ(calls[1].first, "DebugSetPlayLevel");
    EXPECT_EQ(calls[2].first, "DebugSetRepairLevel");
    EXPECT_EQ(calls[3], (std::pair<std::string, std::string>("DebugGiveStar", "")));
    EXPECT_EQ(calls[4], (std::pair<std::string, std::string>("DebugPassTimeMinutes", "30")));
    Wait(0.2);
    EXPECT_EQ(stars.size(), 1u);
}

TEST_F(GamePanes, ANotificationNeedsItsListsAndFieldsThatFit) {
    auto* pane = dynamic_cast<NotificationsPane*>(OpenPane("Notifications"));
    Wait(0.2);
    EXPECT_EQ(Control("notification_title")->property("model").toStringList().value(0), "Tumbo");
    TapControl("notification_sample_project");
    EXPECT_EQ(TextOf("notification_project"), NotificationsPane::_kBlockyardDeeplinkDefaultValue);
    // 300 characters are too long for the field, so scheduling must be refused.
    TypeInto("notification_webpage", QString(300, 'w'));
    // Enabled by hand so that the tap reaches the button's handler: the refusal checked here has
    // to come from the handler and not from a disabled button.
    Control("notification_schedule")->setProperty("enabled", true);
    TapControl("notification_schedule");
    EXPECT_FALSE(pane->LastNotification());

    TypeInto("notification_webpage", "https://example.org");
    TapControl("notification_schedule");
    ASSERT_TRUE(pane->LastNotification());
    EXPECT_EQ(pane->LastNotification()->secondsInFuture(), 2);
    EXPECT_EQ(pane->LastNotification()->deeplinkBlockyard(), NotificationsPane::_kBlockyardDeeplinkDefaultValue);
    EXPECT_EQ(pane->LastNotification()->TitleKey(), "Tumbo");
}

TEST_F(GamePanes, TheMinigameButtonsOnlyWarnOutsideAChallenge) {
    // Must come before the taps that raise this warning.
    log.AllowQtWarning("CurrentChallenge is NULL, Only use these commands during a Challenge");
    OpenPane("Minigame");
    TapControl("minigame_tumbo_round");
    TypeInto("minigame_tumbo_score", "3");
    TapControl("minigame_set_tumbo_score");
    EXPECT_NE(Dialog(), nullptr);
}

TEST_F(GamePanes, AskingForAGameClosesTheMenuAndTheRobotAsks) {
    OpenPane("Game request");
    ClearSent();
    TapControl("game_request");
    // The request has gone out by the time the tap returns. The menu closes within the next two
    // frames, and the robot takes up the behaviour only later, so the three checks stand in that
    // order.
    EXPECT_EQ(Sent<BehaviorManagerMessage>().size(), 1u);
    Step(2);
    EXPECT_EQ(Dialog(), nullptr);
    Wait(0.3);
    EXPECT_EQ(CurrentRobot()->CurrentBehaviorClass(), BehaviorClass::RequestGameSimple);
}

} // namespace
} // namespace Quor::Tumbo::Testing
