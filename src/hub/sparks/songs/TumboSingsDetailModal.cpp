/*
 * Extends the spark details with a line of text that follows the robot's singing, and with a
 * button for the song list. Engine reports of behaviour changes drive the text: a song's title
 * while it is sung, and a prompt once it is over. A cancelled sleep stops the trick and may set a
 * flag, and the same behaviour reports later use that flag to resume the song. CleanUp removes the
 * handlers that the set-up adds.
 */
#include "hub/sparks/songs/TumboSingsDetailModal.h"

#include "data/inventory/ItemDataConfig.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "engine/localization/Localization.h"
#include "hub/sparks/songs/SongListModal.h"
#include "hub/sparks/songs/SongLocMap.h"
#include "messages/reports/BehaviorReports.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"
#include "ui/pause/PauseManager.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

using ExternalInterface::BehaviorTransition;

/// Over the singing modal, as a sub-modal of the settings is over them.
constexpr ModalPriorityData kSongListPriority{ModalPriorityLayer::Low, 1, LowPriorityModalAction::CancelSelf,
                                              HighPriorityModalAction::Stack};

// True only if the robot is sparked with this very unlock; another running spark, or no robot at
// all, gives false.
bool IsSinging(const UnlockableInfo& info) {
    const RobotPtr robot = CurrentRobot();
    return robot && robot->IsSparked() && robot->SparkUnlockId() == info.Id.Value();
}

} // namespace

void TumboSingsDetailModal::InitializeSparksDetailModal(UnlockableInfoPtr unlockInfo, bool isEngineDriven) {
    SetCubeRequirementLocKey("coreUpgradeDetailsDialog.cubesOptional");
    SparksDetailModal::InitializeSparksDetailModal(std::move(unlockInfo), isEngineDriven);
    ResetSongPlayingDescription();

    EngineLink::Instance().AddCallback<BehaviorTransition>({this, &TumboSingsDetailModal::HandleBehaviorTransition});
    PauseManager::Instance()->OnTumboSleepCancelled += {this, &TumboSingsDetailModal::HandleTumboSleepCancelled};
    // The prompt goes away as soon as the trick starts. The text then stays empty until a
    // transition into singing supplies the title.
    OnSparkTrickStarted += {this, [this] { _songPlayingDescription->SetPlainText({}); }};

    _playlistButton->Initialize({this, &TumboSingsDetailModal::OpenSongList}, "song_list_modal_opened",
                                LumEventDialogName());
    // Without cube data the name is left empty, and the label still gets both of its arguments.
    const ItemData* cube = ItemDataConfig::GetCubeData();
    CubesRequiredLabel()->SetFormattingArgs({1, cube ? cube->GetAmountName(1) : QString()});
    CubesRequiredLabel()->SetKey("coreUpgradeDetailsDialog.cubesOptional");
}

void TumboSingsDetailModal::ResetSongPlayingDescription() {
    const UnlockableInfo& info = *UnlockInfo();
    // The prompt invites the player to ask for a song only if the inventory can cover its cost.
    // Otherwise it says that there are not enough sparks.
    const bool canPay = DataPersistenceManager::Instance().Profile().Inventory.CanRemoveItemAmount(
        info.RequestTrickCostItemId, info.RequestTrickCostAmount());
    _songPlayingDescription->SetKey(canPay ? "unlockable.TumboSings.ButtonPromptDescription"
                                           : "sparks.NotEnoughSparks.Desc");
}

void TumboSingsDetailModal::OnSparkButtonPressed() {
    const RobotPtr robot = CurrentRobot();
    if (!robot) // the song would be paid for and never sung
        return;
    if (!robot->Status(RobotStatusFlag::IS_CARRYING_BLOCK)) {
        SparkTrick();
        return;
    }
    // A carried block is put down first. The trick starts from the callback of that action, and
    // the waiting text is shown in the meantime.
    ShowSparkedState("minigame.text.waitForTumbo", true);
    robot->PlaceObjectOnGroundHere({this, [this] { SparkTrick(); }}, QueueActionPosition::NOW);
}

void TumboSingsDetailModal::HandleBehaviorTransition(const BehaviorTransition& message) {
    // The new behaviour is tested first, so a change from one song straight to another shows the
    // next title without going back to the prompt.
    if (message.newBehaviorClass() == BehaviorClass::Singing) {
        const QString title = Localization::Get("unlockable.TumboSings.ButtonPromptTitle.InProgress") + " " +
                              SongLocMap::GetTitleForSong(message.newBehaviorID());
        _songPlayingDescription->SetFormattingArgs({title});
        _songPlayingDescription->SetKey("unlockable.TumboSings.ButtonPromptDescription.InProgress");
    } else if (message.oldBehaviorClass() == BehaviorClass::Singing) {
        ResetSongPlayingDescription(); // the song is over, however it ended
    }
    // This is separate from the text above, because leaving the charger can lead into any
    // behaviour. The flag limits it to a song that was interrupted.
    if (_resumeTrickOnDriveOffCharger && message.oldBehaviorClass() == BehaviorClass::DriveOffCharger)
        ResumeTrick();
}

void TumboSingsDetailModal::HandleTumboSleepCancelled() {
    // Only a song that was paid for and is running may go on later.
    const bool wasSinging = IsSinging(*UnlockInfo());
    StopSparkTrick(true, true, false);
    if (wasSinging)
        _resumeTrickOnDriveOffCharger = true;
}

void TumboSingsDetailModal::ResumeTrick() {
    // The flag is cleared first, so one interruption leads to one attempt, even if no robot is
    // there to take it.
    _resumeTrickOnDriveOffCharger = false;
    if (const RobotPtr robot = CurrentRobot())
        robot->EnableSparkUnlock(UnlockInfo()->Id.Value());
    UpdateButtonState(false);
}

void TumboSingsDetailModal::OpenSongList() {
    UIManager::OpenModal<TumboSingsSongListModal>(_songListModal, kSongListPriority,
                                                  {this, [](TumboSingsSongListModal* list) { list->Initialize(); }});
}

void TumboSingsDetailModal::CleanUp() {
    SparksDetailModal::CleanUp();
    EngineLink::Instance().RemoveCallbacks(this);
    OnSparkTrickStarted.RemoveAll(this);
    // The pause manager may already be gone when the modal closes, so it is looked up again and
    // tested.
    if (PauseManager* pause = PauseManager::Instance())
        pause->OnTumboSleepCancelled.RemoveAll(this);
}

} // namespace Quor::Tumbo
