/*
 * Runs one rewrite of the robot's data, from the question to the result. Open puts up a pop-up
 * with a button to hold; the finished hold leads to HandleConfirmed, which sends the command and
 * starts listening, and HandleStatus passes the answer on to Succeed or ShowFailure. The kind
 * given at construction picks the wording, the command and which answers count. The pointer to the
 * pop-up doubles as the mark that a rewrite is open.
 */
#include "hub/settings/about/RobotDataRewrite.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "messages/reports/StorageReports.h"
#include "messages/shared/EngineEnums.h"
#include "messages/shared/Progression.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/alerts/AlertModalLoader.h"
#include "ui/alerts/special/LongPressConfirmationModal.h"
#include "ui/manager/UIManager.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo {
namespace {

using ExternalInterface::RestoreRobotStatus;

struct Wording {
    const char* dialogName;
    const char* titleKey;
    const char* warningKey;
    // Used twice: as the button's own text, and inside the instruction that says which button to
    // hold.
    const char* confirmKey;
    const char* inProgressKey;
    const char* errorKey;
};

constexpr Wording kEraseWording{
    .dialogName = "erase_tumbo_dialog",
    .titleKey = "settings.versionPanel.eraseTumboModal.eraseTumboTitle",
    .warningKey = "settings.versionPanel.eraseTumboModal.eraseTumboWarningLabel",
    .confirmKey = "settings.versionPanel.eraseTumboModal.eraseTumboConfirmButton",
    .inProgressKey = "settings.versionPanel.eraseTumboModal.eraseTumboInProgressLabel",
    .errorKey = "settings.versionPanel.eraseTumboModal.eraseTumboErrorLabel",
};

constexpr Wording kRestoreWording{
    .dialogName = "restore_tumbo_dialog",
    .titleKey = "settings.supportView.restoreTumboModal.restoreTumboTitle",
    .warningKey = "settings.supportView.restoreTumboModal.restoreTumboWarningLabel",
    .confirmKey = "settings.supportView.restoreTumboModal.restoreTumboConfirmButton",
    .inProgressKey = "settings.supportView.restoreTumboModal.restoreTumboInProgressLabel",
    .errorKey = "settings.supportView.restoreTumboModal.restoreTumboErrorLabel",
};

const Wording& WordingOf(RobotDataRewrite::Kind kind) {
    return kind == RobotDataRewrite::Kind::Erase ? kEraseWording : kRestoreWording;
}

} // namespace

void RobotDataRewrite::Open(const ModalPriorityData& priority, float secondsToConfirm) {
    if (IsOpen())
        return;
    // Setting _modal in here is what makes IsOpen true, and the later steps reach the pop-up
    // through it.
    const auto fill = [this, secondsToConfirm](LongPressConfirmationModal* modal) {
        const Wording& wording = WordingOf(_kind);
        _modal = modal;
        modal->Initialize(wording.dialogName, wording.titleKey, wording.warningKey, "button.cancel", wording.confirmKey,
                          {this, &RobotDataRewrite::HandleConfirmed}, secondsToConfirm);
        modal->ShowInstructionsLabel(
            Localization::GetWithArgs("label.pressAndHoldInstruction", {Localization::Get(wording.confirmKey)}));
    };
    UIManager::OpenModal<LongPressConfirmationModal>(AlertModalLoader::Instance().LongPressConfirmationModalTemplate(),
                                                     priority, {this, fill});
}

void RobotDataRewrite::CloseImmediately() {
    UIManager::CloseModalImmediately(_modal);
}

void RobotDataRewrite::HandleConfirmed() {
    // Without a robot no answer would come, and the pop-up could never be left.
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return ShowFailure();

    _modal->ShowInProgressLabel(Localization::Get(WordingOf(_kind).inProgressKey));
    // Off while the answer is pending, so that a second hold cannot send the command again;
    // ShowFailure turns them back on.
    _modal->EnableButtons(false);
    // A listener is left over if the pop-up was closed before its answer came. Removing it first
    // keeps one answer from being handled twice.
    EngineLink::Instance().RemoveCallbacks(this);
    // Listening starts before the command goes out, so that even a quick answer finds its handler.
    EngineLink::Instance().AddCallback<RestoreRobotStatus>({this, &RobotDataRewrite::HandleStatus});
    if (_kind == Kind::Erase)
        robot->WipeRobotGameData();
    else
        robot->RestoreRobotFromBackup(0);
}

void RobotDataRewrite::HandleStatus(const RestoreRobotStatus& status) {
    // Wipes and restores are answered with the same message. An object of kind Restore that gets
    // isWipe() == true compares true with false, ignores the message and goes on listening.
    if (status.isWipe() != (_kind == Kind::Erase))
        return;
    EngineLink::Instance().RemoveCallbacks(this);
    if (status.success())
        Succeed();
    else
        ShowFailure();
}

void RobotDataRewrite::Succeed() {
    if (_kind == Kind::Erase) {
        // Asked for anew, since the robot may have gone since the command was sent. The app's own
        // save data is reset either way.
        if (const RobotPtr robot = CurrentRobot())
            robot->NVStorageWrite(NVStorage::NVEntryTag::NVEntry_OnboardingData, Plix::Packed(OnboardingData{true}));
        DataPersistenceManager::Instance().ResetSaveData();
    }
    UIManager::CloseModal(_modal);
    if (PauseManager* pauseManager = PauseManager::Instance())
        pauseManager->StartPlayerInducedSleep(RobotDisconnectReason::SleepEraseTumbo);
}

void RobotDataRewrite::ShowFailure() {
    if (!_modal)
        return;
    // Takes the place of the hold instruction; with the buttons back on, another hold runs
    // HandleConfirmed from the start.
    _modal->ShowInstructionsLabel(Localization::Get(WordingOf(_kind).errorKey));
    _modal->EnableButtons(true);
}

} // namespace Quor::Tumbo
