/*
 * Sends restore, wipe and firmware requests to the robot, and shows how a wipe went. Start
 * subscribes to the engine's messages and then asks for the backup list; HandleOptions fills the
 * drop-down when the list arrives. A wipe first shows that it is waiting, and HandleStatus
 * replaces that text once the result comes back.
 */
#include "devtools/playtest/RobotRestorePane.h"

#include "data/save/DataPersistenceManager.h"
#include "devtools/panes/PaneSupport.h"
#include "messages/reports/StorageReports.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

// Without an engine link nothing is connected, so the buttons stay without effect. With a link but
// no robot they are connected, and the label shows the error.
void RobotRestorePane::Start() {
    auto* link = RobotEngineManager::Instance();
    if (!link)
        return;
    // The callbacks come before the request below, so that the reply finds its handler.
    link->AddCallback<RestoreRobotOptions>({this, &RobotRestorePane::HandleOptions});
    link->AddCallback<RestoreRobotStatus>({this, &RobotRestorePane::HandleStatus});
    PlainButton(_restoreButton).OnClick({this, &RobotRestorePane::HandleRestore});
    PlainButton(_wipeButton).OnClick({this, &RobotRestorePane::HandleWipe});
    PlainButton(_wipeAndResetFirmwareButton).OnClick({this, &RobotRestorePane::HandleWipeAndResetFirmware});
    if (const RobotPtr robot = DebugPanes::Robot()) {
        robot->RequestRobotRestoreData();
        PlainLabel(_lblStatus).SetText({});
    } else {
        SetStatus(PlainLabel(_lblStatus), "Error: Disconnected from robot! Can't set anything", Status::Error);
    }
}

void RobotRestorePane::HandleOptions(const RestoreRobotOptions& message) {
    // The entry "0" is there even when the robot reports no backups.
    QStringList options{"0"};
    for (std::uint32_t id : message.robotsWithBackupData())
        options.push_back(QString::number(id));
    PlainDropdown(_backupDropdown).SetOptions(options);
}

// Before the options arrive the drop-down is empty, and there is no backup to name.
void RobotRestorePane::HandleRestore() {
    PlainDropdown dropdown(_backupDropdown);
    const QStringList options = dropdown.Options();
    const RobotPtr robot = DebugPanes::Robot();
    if (!robot || options.isEmpty())
        return;
    bool isNumber = false;
    // An index outside the list gives an empty string, which fails to parse, so no restore is
    // sent.
    const std::uint32_t id = options.value(dropdown.Value()).toUInt(&isNumber);
    if (isNumber)
        robot->RestoreRobotFromBackup(id);
}

void RobotRestorePane::HandleWipe() {
    const RobotPtr robot = DebugPanes::Robot();
    if (!robot) {
        SetStatus(PlainLabel(_lblStatus), "Error: Tried to wipe when disconnected, not cleared", Status::Error);
        return;
    }
    SetStatus(PlainLabel(_lblStatus), "Waiting... ", Status::Waiting);
    robot->WipeRobotGameData();
    // The wipe also puts the app's own profile back to the first-time flow, and saves that at once
    // without waiting for the robot's result.
    DataPersistenceManager::Instance().Profile().FirstTimeUserFlow = true;
    DataPersistenceManager::Instance().Save();
}

void RobotRestorePane::HandleWipeAndResetFirmware() {
    HandleWipe();
    // HandleWipe has already shown the error when there is no robot; this check keeps the firmware
    // reset from going out in that case.
    if (DebugPanes::Robot())
        RobotEngineManager::Instance()->ResetFirmware();
}

void RobotRestorePane::HandleStatus(const RestoreRobotStatus& message) {
    // Results of a restore are ignored here, so the label keeps its text.
    if (!message.isWipe())
        return;
    if (message.success())
        SetStatus(PlainLabel(_lblStatus), "Success! Robot Data cleared", Status::Success);
    else
        SetStatus(PlainLabel(_lblStatus), "Error: Robot Data clear failed!", Status::Error);
}

} // namespace Quor::Tumbo
