/*
 * Drives the repair modal frame by frame. Each Update asks the subclass for the next state through
 * NextModalState; a change runs ExitModalState on the old state and EnterModalState on the new
 * one, and those two start and stop the scan or the tune-up. Callbacks from the engine, the part
 * buttons and the tune-up mostly record what happened for a later frame to read. Two counts of
 * broken parts are kept, the engine's latest and the one on show, and their difference tells that
 * a new scan is due. StartRepairing must come first, and RaiseDialogClosed and CleanUp undo what
 * it set up.
 */
#include "hub/care/repair/RepairModalBase.h"

#include "data/needs/NeedsStateManager.h"
#include "hub/care/NeedsMetersWidget.h"
#include "hub/care/repair/RepairParts.h"
#include "hub/care/repair/TuneUp.h"
#include "hub/care/repair/TuneUpBoard.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/RobotEventReports.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/text/LumUtil.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/alerts/AlertModal.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

using State = RepairModalBase::RepairModalState;

void RepairModalBase::StartRepairing(NeedsMetersWidget* metersWidget, State firstState) {
    using ExternalInterface::RobotOffTreadsStateChanged;
    // The treads state is kept here for the alert and passed on to the tune-up, which interrupts
    // the robot's sequence by it. Until the first message arrives the robot counts as on its
    // treads.
    const auto noteTreads = [this](const RobotOffTreadsStateChanged& change) {
        _robotOffTreadsState = change.treadsState();
        _tuneUp->SetRobotOffTreads(_robotOffTreadsState != OffTreadsState::OnTreads);
    };
    EngineLink::Instance().AddCallback<RobotOffTreadsStateChanged>({this, noteTreads});
    EngineLink::Instance().AddCallback<ExternalInterface::GoingToSleep>({this, &BaseDialog::CloseDialog});

    _demeanor.Begin();
    GameAudioClient::SetMusicState(MusicState::Nurture_Repair);
    // RaiseDialogClosed lifts this pause again with ResumeAllNeeds.
    NeedsStateManager::Instance()->PauseExceptForNeed(NeedId::Repair);
    _metersWidget = metersWidget;
    if (_metersWidget) // the hub's own strip, whose buttons open what is open already or must wait
        _metersWidget->SetCareButtonsShown(false);

    // Initialize hides the damaged and repaired elements, so it has to precede the refresh that
    // shows the right ones.
    _parts->Initialize(LumEventDialogName());
    _parts->OnPartChosen += {this, &RepairModalBase::HandlePartChosen};
    // Both counts start equal, so IsDisplayOutdated stays false until a change of the needs moves
    // the first one.
    _numberOfBrokenPartsDisplayed = _numberOfBrokenParts = _parts->RefreshAllPartElements();
    LogEvent("activity.repair.num_broken_parts_on_modal_launch", ToText(_numberOfBrokenParts));

    _tuneUp->Initialize(LumEventDialogName(), _demeanor);
    _tuneUp->OnActivity += {this, [this] { RestartInactivityTimer(); }};
    // The meter is paused before the engine hears of the repair and stays so until a scan has run
    // its time or is left.
    _tuneUp->OnReportingRepair += {this, [this] { SetRepairMeterPaused(true); }};
    _continueButton->Initialize({this, &BaseModal::HandleUserClose}, "repair_continue_button", LumEventDialogName());

    // The first state is set directly because there is no earlier one to exit. EnterModalState is
    // virtual and may begin a scan or a tune-up, so parts, tune-up and button must be initialized
    // by now.
    _currentModalState = firstState;
    EnterModalState();
}

void RepairModalBase::RaiseDialogOpenAnimationFinished() {
    CareModal::RaiseDialogOpenAnimationFinished();
    // Needs changes are followed only from here on; the direct call below catches up with those
    // that came during the opening animation.
    if (NeedsStateManager* needs = NeedsStateManager::Instance())
        needs->OnNeedsLevelChanged += {this, &RepairModalBase::HandleLatestNeedsLevelChanged};
    HandleLatestNeedsLevelChanged();
    _openingTweenComplete = true;
    // The robot's own head angle factor is handed back to it, so that only the lift is given a new
    // value, 0.
    if (const RobotPtr robot = CurrentRobot())
        robot->SetDefaultHeadAndLiftState(true, robot->GetHeadAngleFactor(), 0);
}

void RepairModalBase::Update() {
    if (IsClosed())
        return;
    // The state goes first, so that the alert is decided by the state this frame ends in.
    UpdateModalState();
    UpdateInterruption();
    CountDownInactivity();
}

void RepairModalBase::UpdateModalState() {
    const std::optional<State> next = NextModalState();
    // The flags are cleared after NextModalState has read them but before the change, so one
    // raised while the next state is entered survives to the next frame.
    _openingTweenComplete = _repairRequested = false;
    if (next)
        return ChangeModalState(*next);

    // A frame that changes state returns before this, so a new state starts with exactly 0
    // seconds.
    _timeInModalState_sec += Time::Delta();
    if (_currentModalState == State::TUNE_UP) {
        _tuneUp->Step();
    } else if (_currentModalState == State::SCAN && IsScanOver() && _metersWidget &&
               _metersWidget->RepairMeterPaused()) {
        // This runs once per scan, because resuming the meter makes the condition false. With the
        // default of 3 seconds it happens in the first frame whose total reaches 3, and the parts
        // are then refreshed along with the meter.
        SetRepairMeterPaused(false);
        HandleLatestNeedsLevelChanged();
        _numberOfBrokenPartsDisplayed = _parts->RefreshAllPartElements();
    }
}

// The last round alone does not end a tune-up: TuneUp reaches this state from the callback of its
// celebration animation.
bool RepairModalBase::IsTuneUpOver() const {
    return _tuneUp->State() == TuneUp::WAIT_FOR_NEXT_ROUND;
}

// The exit must see the old state and the entry the new one. Going from SCAN to SCAN therefore
// stops the running scan and starts another.
void RepairModalBase::ChangeModalState(State next) {
    ExitModalState();
    _currentModalState = next;
    EnterModalState();
}

void RepairModalBase::EnterModalState() {
    // The time is reset on entry and not on exit, because StopScan still needs the old state's
    // time to tell whether the scan was over.
    _timeInModalState_sec = 0;
    RestartInactivityTimer();
    ShowState(_currentModalState);

    if (_currentModalState == State::SCAN) {
        StartScan();
    } else if (_currentModalState == State::TUNE_UP) {
        // HandlePartChosen set the part in an earlier callback; the title and the game must both
        // get the same one.
        _parts->ShowTuneUpTitle(_partToRepair);
        _tuneUp->Begin(_partToRepair);
    } else if (_currentModalState == State::REPAIRED) {
        HandleLatestNeedsLevelChanged();
        GameAudioClient::PostSFXEvent(SfxSound::Repair_Level_Success);
    }
}

void RepairModalBase::ExitModalState() {
    if (_currentModalState == State::SCAN)
        StopScan();
    else if (_currentModalState == State::TUNE_UP)
        _tuneUp->End();
}

// The integer is set before the trigger, so that the animator has its target when the trigger
// fires. When a state is entered again the integer stays the same and the trigger alone marks the
// change.
void RepairModalBase::ShowState(State state) {
    _modalStateAnimator->SetInteger("ModalState", AnimatorValue(state));
    _modalStateAnimator->SetTrigger("StateChange");
}

void RepairModalBase::StartScan() {
    Lum::Event("activity.repair.scan", LumEventDialogName());
    SetRepairMeterPaused(true);
    _numberOfBrokenPartsDisplayed = _parts->RefreshAllPartElements();

    const NeedsValue repair = NeedsStateManager::Instance()->PopLatestEngineValue(NeedId::Repair);
    LogEvent("activity.repair.scan_num_broken_parts", ToText(_numberOfBrokenPartsDisplayed));
    LogEvent("activity.repair.scan_current_value", ToText(repair.Value, {}, Culture::Invariant()));
    LogEvent("activity.repair.scan_current_bracket", ToText(repair.Bracket));
    // The ID is kept so that StopScan can unregister the handler if the scan is cut short.
    _scanSFXCallbackID = GameAudioClient::PostSFXEvent(SfxSound::Repair_Scan, AudioCallbackFlag::EventComplete,
                                                       {this, &RepairModalBase::HandleScanSoundComplete});
}

void RepairModalBase::StopScan() {
    HandleLatestNeedsLevelChanged();
    // A scan left after 1 of its 3 seconds drops its callback before the stop sound is posted, so
    // that HandleScanSoundComplete does not play the completion sound for it. A scan that ran its
    // time needs neither.
    if (!IsScanOver()) {
        GameAudioClient::UnregisterCallbackHandler(std::exchange(_scanSFXCallbackID, 0));
        GameAudioClient::PostSFXEvent(SfxSound::Repair_Scan_Stop);
    }
    SetRepairMeterPaused(false);
}

void RepairModalBase::HandleScanSoundComplete() {
    // The sound can end after the modal has closed, and then nothing more is played.
    if (!IsClosed())
        GameAudioClient::PostSFXEvent(SfxSound::Repair_Scan_Complete);
}

// The choice is only recorded. NextModalState sees the request in the next frame, and the part is
// read when TUNE_UP is entered.
void RepairModalBase::HandlePartChosen(RepairablePartId part) {
    _repairRequested = true;
    _partToRepair = part;
}

// A due celebration takes precedence, and the idle animation is updated only without one, so that
// it does not replace the celebration. Only the latest count changes here: with two parts on show
// and one just repaired, it becomes 1 against 2 and IsDisplayOutdated turns true.
void RepairModalBase::HandleLatestNeedsLevelChanged() {
    if (!_tuneUp->CelebrateRepairIfDue())
        _demeanor.UpdateRobotRepairIdleAnim();
    _numberOfBrokenParts = RepairParts::CountBrokenParts();
}

void RepairModalBase::SetRepairMeterPaused(bool isPaused) {
    // The modal does not own the widget, which may be destroyed before it.
    if (!Scene::IsDestroyed(_metersWidget))
        _metersWidget->SetRepairMeterPaused(isPaused);
}

// Runs each frame, so the alert goes away by itself once the robot is back on its treads. Off the
// treads, a new alert is asked for only during a tune-up, while one already open stays up in other
// states too.
void RepairModalBase::UpdateInterruption() {
    if (_robotOffTreadsState == OffTreadsState::OnTreads)
        UIManager::CloseModal(_interruptedAlert);
    else if (_currentModalState == State::TUNE_UP && _tumboMovedReactionsInterrupt)
        ShowDontMoveTumboAlert();
}

void RepairModalBase::ShowDontMoveTumboAlert() {
    LogEvent("NeedsRepairModal.ShowReactionAlert.OffTreads", ToText(_robotOffTreadsState));
    if (_interruptedAlert)
        return;
    // The pointer is set once the alert exists. Closing the alert by hand clears it, so the alert
    // is asked for again if the robot is still off its treads.
    const auto created = [this](AlertModal* alert) {
        _interruptedAlert = alert;
        GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Game_End);
        alert->ModalClosedWithCloseButtonOrOutside += {this, [this] { _interruptedAlert = nullptr; }};
    };
    UIManager::OpenAlert(
        {.LumEventAlertName = "tumbo_off_treads_by_user_alert",
         .TitleLocKey = "needs.NeedsRepairModal.TumboNotOnTreadsTitle",
         .DescriptionLocKey = "needs.NeedsRepairModal.TumboNotOnTreadsBody"},
        {ModalPriorityLayer::High, 0, LowPriorityModalAction::CancelSelf, HighPriorityModalAction::Stack},
        {this, created});
}

void RepairModalBase::OnApplicationPause(bool isPaused) {
    CloseForApplicationPause("NeedsRepairModal.OnApplicationPause", isPaused);
}

void RepairModalBase::RaiseDialogClosed() {
    // The current state decides what is stopped, so this comes first. It can also update the idle
    // animation through StopScan, which is why the demeanor ends only further down.
    ExitModalState();
    // This moves only the animator; _currentModalState keeps its value.
    ShowState(State::OPENING);
    _tuneUp->Board().DestroyPips();
    if (NeedsStateManager* needs = NeedsStateManager::Instance()) {
        needs->ResumeAllNeeds();
        // Without this, a later needs change could start the idle animation again after the
        // demeanor has ended.
        needs->OnNeedsLevelChanged.RemoveAll(this);
    }
    _demeanor.End();
    LogEvent("activity.repair.parts_repaired_in_modal", ToText(_tuneUp->NumPartsRepaired()));
    CareModal::RaiseDialogClosed();
}

void RepairModalBase::CleanUp() {
    if (_metersWidget)
        _metersWidget->SetCareButtonsShown(true);
    // The link may be gone already, hence Find and the check. The callbacks capture this modal and
    // must not outlast it.
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
    UIManager::CloseModal(_interruptedAlert);
}

void RepairModalBase::LogEvent(const char* name, const QString& data) const {
    Lum::Event(name, LumEventDialogName(), LumUtil::FormatExtraData(data));
}

} // namespace Quor::Tumbo
