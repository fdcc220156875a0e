/*
 * Writes the outcome of a connection to the saved profile, and passes the robot's share on to the
 * block pool, the engine or the robot's storage. The functions keep no state of their own and
 * share the profile instead: `RecordConnection` tests `FirstTimeUserFlow`, which
 * `SaveFirstTimeUserFlowComplete` clears, so their order decides whether the automatic pool is
 * enabled.
 */
#include "connect/flow/RobotSetUp.h"

#include "data/links/PendingLinks.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/UnlockablesManager.h"
#include "engine/console/DevFlags.h"
#include "messages/commands/StorageCommands.h"
#include "messages/shared/Progression.h"
#include "platform/core/Lum.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/pool/BlockPoolTracker.h"

namespace Quor::Tumbo::RobotSetUp {
namespace {

DataPersistenceManager& Saved() {
    return DataPersistenceManager::Instance();
}

bool IsEduMode() {
    return OnboardingProgress::Instance().EduMode();
}

void EnableAutoBlockPool(bool enable) {
    if (BlockPoolTracker* pool = RobotEngineManager::Instance()->BlockPoolTracker())
        pool->EnableAutoBlockPool(enable);
}

void CubeConnectFlow() {
    // With the manual setting, the automatic pool goes off before the saved cube IDs are
    // requested; otherwise it goes on and nothing is read.
    const bool isManual = Saved().Profile().IsManualBlockPoolEnabled;
    EnableAutoBlockPool(!isManual);
    if (isManual)
        EngineLink::Instance().Send(ExternalInterface::NVStorageReadEntry(NVStorage::NVEntryTag::NVEntry_SavedCubeIDs));
}

} // namespace

void RecordConnection() {
    if (Saved().IsNewSessionNeeded())
        Saved().StartNewSession();
    Saved().SetHasConnectedWithTumbo(true);
    // A first-time player's session and connected flag are recorded all the same.
    if (Saved().Profile().FirstTimeUserFlow)
        return;
    EnableAutoBlockPool(true);
    Lum::Event("EduModeEnabled", IsEduMode() ? "True" : "False");
}

void ApplyDemoAndEduMode() {
    if (DevFlags::Instance().DemoMode())
        UnlockablesManager::Instance()->TrySetUnlocked(UnlockId::All, true);
    if (IsEduMode()) {
        CubeConnectFlow();
        PendingLinks::Instance().SetDeepLink("Blockyard");
    }
}

void SkipFirstTimeInEduMode() {
    if (!IsEduMode())
        return;
    SaveFirstTimeUserFlowComplete();
    Saved().Profile().OSNotificationsPermissionsPromptShown = true;
    Saved().Profile().LastTimeAskedAboutNotifications = DateTime::Now();
    // The call above has saved already; this second save is for the two notification fields set
    // since.
    Saved().Save();
}

void SaveFirstTimeUserFlowComplete() {
    Saved().Profile().FirstTimeUserFlow = false;
    Saved().Save();
    if (const RobotPtr robot = CurrentRobot())
        robot->NVStorageWrite(NVStorage::NVEntryTag::NVEntry_OnboardingData, Plix::Packed(OnboardingData(true)));
}

} // namespace Quor::Tumbo::RobotSetUp
