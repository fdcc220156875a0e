/*
 * Registers the app's own functions and variables with the developer console and carries out what
 * they ask. `Init` hands the console a callback for each function, and the handlers pass the work
 * on to the current robot, the engine library or the app's data managers. Handlers that need a
 * robot do nothing while there is none.
 */
#include "devtools/console/ConsoleInitAppData.h"

#include "data/save/DataPersistenceManager.h"
#include "data/skills/SkillSystem.h"
#include "data/unlocks/UnlockablesManager.h"
#include "engine/console/DebugConsoleData.h"
#include "engine/native/EngineLibrary.h"
#include "messages/shared/UnlockEnums.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {
namespace {

constexpr const char* kSaveData = "Save Data Persistance";
constexpr const char* kCalibration = "Camera Calibration";

} // namespace

ConsoleInitAppData& ConsoleInitAppData::Instance() {
    return Runtime::Service<ConsoleInitAppData>();
}

void ConsoleInitAppData::Init() {
    // The flag is set before anything is registered, so a repeated call adds no entry a second
    // time.
    if (std::exchange(_isInitialized, true))
        return;
    DebugConsoleData& console = DebugConsoleData::Instance();
    console.AddConsoleFunction("Erase Skills", kSaveData, {this, [] { SkillSystem::Instance().DebugEraseStorage(); }});
    console.AddConsoleFunction("Erase All Enrolled Faces", kSaveData,
                               {this, &ConsoleInitAppData::EraseAllEnrolledFaces});
    console.AddConsoleFunction("Reset All Robot Data", kSaveData, {this, &ConsoleInitAppData::HandleResetRobot});
    console.AddConsoleFunction("Reset PlayTest Session", "PlayTest", {this, &ConsoleInitAppData::HandleResetSession});
    console.AddConsoleVar("_CalibrationFocalX", kCalibration, this, _CalibrationFocalX);
    console.AddConsoleVar("_CalibrationFocalY", kCalibration, this, _CalibrationFocalY);
    console.AddConsoleVar("_CalibrationCenterX", kCalibration, this, _CalibrationCenterX);
    console.AddConsoleVar("_CalibrationCenterY", kCalibration, this, _CalibrationCenterY);
    console.AddConsoleFunction("Set Calibration", kCalibration, {this, &ConsoleInitAppData::SetCalibration});
    console.AddConsoleFunction("Upload Dev/Lum Logs", "Dev",
                               {this, [] { EngineLibrary::Instance().tumbo_execute_background_transfers(); }});
    console.AddConsoleFunction("App Time Scale", "Dev", {this, &ConsoleInitAppData::HandleSetTimeScale});
}

void ConsoleInitAppData::EraseAllEnrolledFaces() {
    if (const RobotPtr robot = CurrentRobot())
        robot->EraseAllEnrolledFaces();
}

// Sends all four numbers together. One that has not been set goes out as its initial 0, so all
// four should be filled in before this runs.
void ConsoleInitAppData::SetCalibration() {
    if (const RobotPtr robot = CurrentRobot())
        robot->SetCalibrationData(_CalibrationFocalX, _CalibrationFocalY, _CalibrationCenterX, _CalibrationCenterY);
}

void ConsoleInitAppData::HandleResetRobot(const QString& /*argument*/) {
    const RobotPtr robot = CurrentRobot();
    // Returns before the skills and unlocks are touched, so without a robot the app's side stays
    // as it was too.
    if (!robot)
        return;
    robot->EraseAllEnrolledFaces();
    SkillSystem::Instance().DebugEraseStorage();
    // There may be no manager yet; the faces and skills have been erased by then, and only the
    // unlocking is left out.
    if (UnlockablesManager* unlocks = UnlockablesManager::Instance())
        unlocks->TrySetUnlocked(UnlockId::Defaults, true);
}

// The save data is replaced even when there is no robot and the first call did nothing. `Save`
// must follow `InstallFreshData`, so that it is the fresh record that gets written.
void ConsoleInitAppData::HandleResetSession(const QString& argument) {
    HandleResetRobot(argument);
    DataPersistenceManager& data = DataPersistenceManager::Instance();
    data.InstallFreshData();
    data.Save();
}

void ConsoleInitAppData::HandleSetTimeScale(const QString& argument) {
    bool isNumber = false;
    // `QString::toFloat` reads the C locale whatever the app's culture: "0.5" is a number and
    // "0,5" is not. An empty argument is refused too, while 0 is accepted.
    const float scale = argument.toFloat(&isNumber);
    if (isNumber && scale >= 0)
        Time::SetScale(scale);
}

} // namespace Quor::Tumbo
