/*
 * Offers resets of stored data at several depths, a shift of past sessions and an editor for skill
 * levels. Resets that touch the robot run in two steps: a button sets a waiting flag and sends the
 * wipe, and HandleRestoreStatus finishes the job when the robot reports back. Resetting only the
 * save data and starting a new session need no answer and end at once in a forced boot. The two
 * flags decide which path the answer takes and block a second wipe meanwhile.
 */
#include "devtools/hubpanes/DataPersistencePane.h"

#include "connect/root/NeedsConnectionManager.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "data/skills/SkillSystem.h"
#include "devtools/panes/PaneSupport.h"
#include "messages/commands/CubePoolCommands.h"
#include "messages/reports/StorageReports.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {

constexpr const char* kThinking = "THINKING. Stop touching things.";

void ForceBoot() {
    if (auto* connection = NeedsConnectionManager::Instance())
        connection->ForceBoot(RobotDisconnectReason::DebugDataPersistenceReset);
}

} // namespace

void DataPersistencePane::Start() {
    PlainButton(_resetSaveDataButton).OnClick({this, &DataPersistencePane::ResetSaveData});
    PlainButton(_resetEverythingButton).OnClick({this, &DataPersistencePane::ResetEverything});
    PlainButton(_resetNeedsButton).OnClick({this, &DataPersistencePane::ResetNeeds});
    PlainButton(_startNewSessionButton).OnClick({this, &DataPersistencePane::StartNewSession});
    PlainButton(_submitSkillsButton).OnClick({this, &DataPersistencePane::SubmitSkills});
    PlainLabel(_lblStatus).SetText({});
    FillSkills();
    if (auto* link = RobotEngineManager::Instance())
        link->AddCallback<RestoreRobotStatus>({this, &DataPersistencePane::HandleRestoreStatus});
}

// Runs from its own button and also as the last step of ResetEverything, once the robot has
// confirmed its wipe.
void DataPersistencePane::ResetSaveData() {
    DebugPanes::ReplaceSaveData();
    if (auto* link = RobotEngineManager::Instance())
        link->Send(BlockPoolResetMessage(true, false));
    // In a full reset the flag is still set, so the separate wipe of the device's needs data is
    // left out.
    if (!_isResettingEverything) {
        if (const RobotPtr robot = DebugPanes::Robot())
            robot->WipeDeviceNeedsData(true);
    }
    ForceBoot();
}

void DataPersistencePane::StartNewSession() {
    // Text that does not parse counts as one day, while a parsed 0 or negative number skips the
    // changes below.
    const int days = DebugPanes::ParseInt(PlainLabel(_sessionDays).Text()).value_or(1);
    if (days >= 1) {
        OnboardingProgress::Instance().CompletePhase(OnboardingPhases::DailyGoals, true);
        PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
        profile.FirstTimeUserFlow = false;
        // Moving each date back makes the recorded sessions older: with 3 days, one from the 10th
        // becomes one from the 7th.
        for (TimelineEntryData& session : profile.Sessions)
            session.Date = session.Date.OffsetDays(-days);
        DataPersistenceManager::Instance().Save();
    }
    ForceBoot();
}

// Besides answering, this changes the status label. It must be called before the caller sets its
// own flag, because a set flag makes it return false.
bool DataPersistencePane::MayStartWipe() {
    if (IsWaiting())
        return false;
    if (!DebugPanes::Robot()) {
        SetStatus(PlainLabel(_lblStatus), "Error: Not connected to the robot!", Status::Error);
        return false;
    }
    SetStatus(PlainLabel(_lblStatus), kThinking, Status::Waiting);
    return true;
}

void DataPersistencePane::ResetEverything() {
    if (!MayStartWipe())
        return;
    // Set before the wipe is sent, because HandleRestoreStatus ignores an answer that arrives
    // while no flag is set.
    _isResettingEverything = true;
    DebugPanes::Robot()->WipeRobotGameData();
}

void DataPersistencePane::ResetNeeds() {
    if (!MayStartWipe())
        return;
    _isResettingNeeds = true;
    const RobotPtr robot = DebugPanes::Robot();
    // Needs data lives on the device and on the robot, so both copies are wiped; the boot waits
    // for the robot's report.
    robot->WipeDeviceNeedsData(false);
    robot->WipeRobotNeedsData();
}

void DataPersistencePane::HandleRestoreStatus(const RestoreRobotStatus& status) {
    // Other restore reports, and wipes that this pane did not start, are left alone.
    if (!status.isWipe() || !IsWaiting())
        return;
    if (status.success()) {
        if (_isResettingEverything)
            ResetSaveData();
        else
            ForceBoot();
        CloseDebugMenu();
    } else {
        SetStatus(PlainLabel(_lblStatus), "Error: Robot Data clear failed!", Status::Error);
    }
    // Cleared only now, because ResetSaveData reads the first flag. A failed wipe clears them too,
    // so the user can try again.
    _isResettingEverything = false;
    _isResettingNeeds = false;
}

void DataPersistencePane::FillSkills() {
    // Shows -1 for any level that the call below leaves untouched.
    int current = -1;
    int highest = -1;
    int robotHighest = -1;
    SkillSystem::Instance().GetDebugSkillsForGame(current, highest, robotHighest);
    PlainTextField(_skillProfileCurrentLevel).SetText(QString::number(current));
    PlainTextField(_skillProfileHighLevel).SetText(QString::number(highest));
    PlainTextField(_skillRobotHighLevel).SetText(QString::number(robotHighest));
}

void DataPersistencePane::SubmitSkills() {
    const auto current = DebugPanes::ParseInt(PlainTextField(_skillProfileCurrentLevel).Text());
    const auto highest = DebugPanes::ParseInt(PlainTextField(_skillProfileHighLevel).Text());
    const auto robotHighest = DebugPanes::ParseInt(PlainTextField(_skillRobotHighLevel).Text());
    // All three fields must parse, or none of the levels is changed.
    if (current && highest && robotHighest)
        SkillSystem::Instance().SetDebugSkillsForGame(*current, *highest, *robotHighest);
}

} // namespace Quor::Tumbo
