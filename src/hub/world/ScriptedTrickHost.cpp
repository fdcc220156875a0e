/*
 * Runs one scripted trick at a time as a child of the hub. StartFireTruck creates the runner and
 * subscribes to its end; HandleScriptTrickEnded passes the outcome to the hub's label event and
 * finishes in DestroyScriptCreator, which hands free play back to the robot. The runner pointer is
 * the only state, and it is null between tricks.
 */
#include "hub/world/ScriptedTrickHost.h"

#include "blocks/tricks/BlockyardScriptCreator.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/unlocks/UnlockablesManager.h"
#include "engine/localization/Localization.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/reports/ActivityReports.h"
#include "platform/scene/Scene.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {

using ExternalInterface::HardSparkEndedByEngine;

BlockyardScriptCreator* ScriptedTrickHost::Runner() const {
    return _scriptCreator;
}

void ScriptedTrickHost::StartFireTruck(const Template& script) {
    if (OnboardingProgress::Instance().EduMode())
        return;
    const RobotPtr robot = CurrentRobot();
    const UnlockableInfoPtr info = UnlockablesManager::Instance()->GetUnlockableInfo(UnlockId::FireTruckAlarm, false);
    if (!robot || !info || !script) {
        Lum::Error("NeedsHub.HandleFireTruckTriggeredByEngine", "The trick lacks its robot, description or script");
        return;
    }
    // A runner left over from an earlier trick goes first, so that only one is ever held.
    Destroy(_scriptCreator);
    _scriptCreator = Scene::Instantiate<BlockyardScriptCreator>(script, &_hub);
    if (!_scriptCreator)
        return;
    robot->SetCurrentBehaviorDisplayNameKey("behavior.FireTruckAlarm");
    _scriptCreator->Init(info);
    _scriptCreator->Prepare(false);
    _scriptCreator->OnTumboScriptTrickEnded += {this, &ScriptedTrickHost::HandleScriptTrickEnded};
}

void ScriptedTrickHost::HandleScriptTrickEnded(const HardSparkEndedByEngine& message) {
    if (!_scriptCreator)
        return;
    // Unsubscribing comes before the runner is destroyed, so this trick's end is handled once.
    _scriptCreator->OnTumboScriptTrickEnded.RemoveAll(this);
    // A failure sends a default text and a reward sends the localized one; a success for which
    // HandleScriptSparkReward returns false leaves the label alone.
    if (!message.success()) {
        _hub.OnOverrideBehaviorString({});
    } else if (_scriptCreator->HandleScriptSparkReward()) {
        const QString text = Localization::GetWithArgs("needs.FreeplaySparksReward.FireTruckAlarm",
                                                       {_scriptCreator->SparksFromFreeplay()});
        if (const RobotPtr robot = CurrentRobot())
            robot->SetCurrentBehaviorDisplayNameKey(text);
        _hub.OnOverrideBehaviorString(text);
    }
    DestroyScriptCreator();
}

void ScriptedTrickHost::Stop() {
    if (_scriptCreator)
        _scriptCreator->StopExecution(false);
}

void ScriptedTrickHost::DestroyScriptCreator() {
    // The member is cleared before Destroy runs, so Runner() already reports no trick by then.
    // Free play is switched on again even if no runner was held.
    Destroy(std::exchange(_scriptCreator, nullptr));
    if (const RobotPtr robot = CurrentRobot())
        robot->SetEnableFreeplayActivity(true);
}

} // namespace Quor::Tumbo
