/*
 * Runs the activity's screens as states: the list, one face's details, the name entry and the
 * scan. Enter puts up a state's slide, buttons and shelf, and Exit takes down what must not stay
 * for the next one; moves to the list go through the game. Deleting and scanning are requests to
 * the robot, and the state moves on when the robot's event arrives, not when the button is
 * pressed. Handlers on objects that outlive a state are keyed with Life(), by which Exit removes
 * them.
 */
#include "games/faces/FaceEnrollmentStates.h"

#include "data/onboarding/OnboardingProgress.h"
#include "engine/link/EngineLink.h"
#include "games/faces/EnterNameSlide.h"
#include "games/faces/FaceEnrollmentDetailsSlide.h"
#include "games/faces/FaceEnrollmentGame.h"
#include "games/faces/FaceEnrollmentInstructionsModal.h"
#include "games/faces/FaceEnrollmentListSlide.h"
#include "games/screen/SharedMinigameView.h"
#include "games/screen/widgets/QuitMinigameButton.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/WorldReports.h"
#include "platform/text/Format.h"
#include "platform/text/LumUtil.h"
#include "robot/IRobot.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/alerts/AlertModal.h"
#include "ui/context/ContextManager.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

using ExternalInterface::FaceEnrollmentCompleted;
using ExternalInterface::GoingToSleep;

// For the alerts that end a scan: a tap beside them does not close them, so the child has to pick
// a button.
ModalOptions NoTapOutside() {
    return {.overrideCloseOnTouchOutside = false};
}

// Null both for a missing slide and for a prefab whose root is of another type, so callers test
// the result before use.
template <class T>
T* SlideOf(QQuickItem* slide) {
    return slide ? qobject_cast<T*>(slide) : nullptr;
}

} // namespace

// What they share

void FaceEnrollmentState::Enter() {
    State::Enter();
    // Holds for the four states below, since each of them calls this Enter first.
    SetIsPauseable(false);
}

// Null without a game; Exit can run in that situation too, so callers test it there as well as in
// Enter.
Quor::Tumbo::SharedMinigameView* FaceEnrollmentState::View() const {
    return _FaceEnrollmentGame ? _FaceEnrollmentGame->SharedMinigameView() : nullptr;
}

// The list

void FaceSlideState::Enter() {
    FaceEnrollmentState::Enter();
    Quor::Tumbo::SharedMinigameView* view = View();
    // Without a robot there is no table to show, and the screen stays as it is.
    const RobotPtr robot = CurrentRobot();
    if (!view || !robot)
        return;
    view->ShowQuitButtonWithoutAsking(); // nothing runs on the list that leaving would cut short
    // The several faces' screen takes the title away, and its back button leads here.
    _FaceEnrollmentGame->PopulateTitleWidget();
    _FaceEnrollmentGame->ShowFaceListShelf();
    QQuickItem* slide = view->ShowWideGameStateSlide(_FaceEnrollmentGame->FaceListSlidePrefab(), kSlideName);
    // This is the only filling that the state does; later changes reach the slide through the
    // robot's events, which it follows itself.
    if (auto* list = SlideOf<FaceEnrollmentListSlide>(slide))
        list->Initialize(robot->EnrolledFaces(), _FaceEnrollmentGame);
}

void FaceSlideState::Exit() {
    if (Quor::Tumbo::SharedMinigameView* view = View()) {
        view->HideGameStateSlide();
        view->HideShelf();
    }
    FaceEnrollmentState::Exit();
}

// One face

void FaceEnrollmentDetailsSlideState::Enter() {
    FaceEnrollmentState::Enter();
    Quor::Tumbo::SharedMinigameView* view = View();
    const RobotPtr robot = CurrentRobot();
    if (!view || !robot)
        return;
    view->ShowBackButton({Life(), [game = _FaceEnrollmentGame] { game->GoToFaceList(); }});
    // The shelf's button only opens the question. The face is erased after the child confirms it.
    _FaceEnrollmentGame->ShowDetailsShelf({Life(), [this] { AskToDeleteFace(); }});
    // The way out after a deletion: the confirm button sends the request, and this event leads
    // back to the list.
    robot->OnEnrolledFaceRemoved +=
        {Life(), [this](int id, const QString& name) { HandleEnrolledFaceRemoved(id, name); }};
    QQuickItem* slide =
        view->ShowWideGameStateSlide(_FaceEnrollmentGame->FaceEnrollmentDetailsSlidePrefab(), kSlideName);
    _FaceEnrollmentDetailsSlideInstance = SlideOf<FaceEnrollmentDetailsSlide>(slide);
    if (_FaceEnrollmentDetailsSlideInstance) {
        _FaceEnrollmentDetailsSlideInstance->Initialize(_FaceID, _NameForFace);
        // Keyed with the game and not with Life(), so Exit has to remove it by the same key.
        _FaceEnrollmentDetailsSlideInstance->OnRequestReEnrollFace +=
            {_FaceEnrollmentGame, &FaceEnrollmentGame::RequestReEnrollFace};
    }
}

void FaceEnrollmentDetailsSlideState::Exit() {
    if (const RobotPtr robot = CurrentRobot())
        robot->OnEnrolledFaceRemoved.RemoveAll(Life());
    // The question may still be open when the state is left, and must not stay over the next
    // screen.
    UIManager::CloseModalImmediately(_DeleteConfirmationAlertView);
    if (_FaceEnrollmentDetailsSlideInstance)
        _FaceEnrollmentDetailsSlideInstance->OnRequestReEnrollFace.RemoveAll(_FaceEnrollmentGame);
    if (Quor::Tumbo::SharedMinigameView* view = View()) {
        view->HideGameStateSlide();
        view->HideShelf();
        view->HideBackButton();
    }
    FaceEnrollmentState::Exit();
}

void FaceEnrollmentDetailsSlideState::AskToDeleteFace() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // The face may have been renamed since this screen opened, so the question uses the name in
    // the robot's table. Opened as "Ann" and now listed as "Anna", it asks about "Anna"; a face no
    // longer in the table keeps the name the screen was opened with.
    const auto& faces = robot->EnrolledFaces();
    const auto face = faces.find(_FaceID);
    const QString currentName = face != faces.end() ? face->second : _NameForFace;
    // A copy, so that the button's handler carries the id itself and needs nothing from this
    // state.
    const int faceID = _FaceID;
    UIManager::OpenAlert(
        {.LumEventAlertName = "delete_enrolled_face_alert",
         .TitleLocKey = "faceEnrollment.faceEnrollmentList.deleteConfirmTitle",
         .PrimaryButtonData = AlertModalButtonData{"confirm_delete_button",
                                                   "faceEnrollment.faceEnrollmentList.deleteConfirmButton",
                                                   {Life(),
                                                    [faceID] {
                                                        // Looked up again on the press, because the robot
                                                        // present when the question opened may be gone by
                                                        // then.
                                                        if (const RobotPtr robot = CurrentRobot())
                                                            robot->EraseEnrolledFaceByID(faceID);
                                                    }}},
         .SecondaryButtonData = AlertModalButtonData{"cancel_button", "button.cancel"},
         .TitleLocArgs = {currentName}},
        {}, {Life(), [this](AlertModal* alert) { _DeleteConfirmationAlertView = alert; }});
}

void FaceEnrollmentDetailsSlideState::HandleEnrolledFaceRemoved(int /*faceID*/, const QString& /*name*/) {
    // Set before the move, so that the flag is in place when the list state asks the game for its
    // shelf.
    _FaceEnrollmentGame->SetShowDoneShelf(true);
    _FaceEnrollmentGame->GoToFaceList();
    const RobotPtr robot = CurrentRobot();
    Lum::Event("robot.face_slots_used", ToText(robot ? robot->EnrolledFaces().size() : 0),
               LumUtil::FormatExtraData("-1"));
}

// The name

void FaceNameSlideState::Enter() {
    FaceEnrollmentState::Enter();
    Quor::Tumbo::SharedMinigameView* view = View();
    const RobotPtr robot = CurrentRobot();
    if (!view || !robot)
        return;
    // Nothing waits on the shelf while the child types.
    view->HideShelf();
    QQuickItem* slide = view->ShowWideGameStateSlide(_FaceEnrollmentGame->EnterNameSlidePrefab(), kSlideName,
                                                     {Life(), [this] { HandleSlideInPlace(); }});
    _EnterNameSlideInstance = SlideOf<EnterNameSlide>(slide);
    // An empty name means that there is nothing to offer, and the field is left alone.
    if (_EnterNameSlideInstance && !_PreFilledName.isEmpty())
        _EnterNameSlideInstance->SetNameInputField(_PreFilledName);
    // One way out at most. With known faces it is the back button to the list; with none, and the
    // tutorial's meeting done, it is the quit button; in the first meeting there is neither, and
    // the child goes on by entering a name.
    if (!robot->EnrolledFaces().empty())
        view->ShowBackButton({Life(), [game = _FaceEnrollmentGame] { game->GoToFaceList(); }});
    else if (!FaceEnrollmentGame::IsOnboardingRequired(OnboardingPhases::MeetTumbo))
        view->ShowQuitButton();
    else if (_EnterNameSlideInstance)
        _EnterNameSlideInstance->SetFirstMeeting(true); // the tutorial came here on its own: say why
}

// Runs as the slide's callback, so the field takes the focus and a name is accepted only from here
// on, not as soon as the slide is created.
void FaceNameSlideState::HandleSlideInPlace() {
    if (!_EnterNameSlideInstance)
        return;
    _EnterNameSlideInstance->RegisterInputFocus();
    _EnterNameSlideInstance->OnNameEntered += {Life(), [this](const QString& name) { HandleNameEntered(name); }};
}

void FaceNameSlideState::HandleNameEntered(const QString& name) {
    // Removed before the name is passed on, so that a second confirmation cannot start a second
    // scan.
    if (_EnterNameSlideInstance)
        _EnterNameSlideInstance->OnNameEntered.RemoveAll(Life());
    // The way back goes as well, or the child could leave for the list while the next step is
    // being set up.
    if (Quor::Tumbo::SharedMinigameView* view = View())
        view->HideBackButton();
    _OnNameEntered(name);
}

// Leaves the name slide standing. When a scan follows, HandleInstructionsModalCreated hides it
// once the pop-up exists, so the screen is not bare in between.
void FaceNameSlideState::Exit() {
    if (Quor::Tumbo::SharedMinigameView* view = View())
        view->HideBackButton();
    FaceEnrollmentState::Exit();
}

// The scan

void FaceEnrollInstructionState::Enter() {
    FaceEnrollmentState::Enter();
    // Hooked up before the pop-up opens, because the request goes out as soon as the pop-up is
    // created and its result must find a listener.
    if (const RobotPtr robot = CurrentRobot())
        robot->OnEnrolledFaceComplete +=
            {Life(), [this](const FaceEnrollmentCompleted& message) { HandleEnrolledFaceComplete(message); }};
    EngineLink::Instance().AddCallback<GoingToSleep>({Life(), [this] { HandleGoingToSleep(); }});
    OpenInstructionsModal();
}

// Serves both the first scan and another try after several faces were seen. The title is filled in
// again because ShowMultipleFacesError takes it away. The scan itself starts later, in
// HandleInstructionsModalCreated.
void FaceEnrollInstructionState::OpenInstructionsModal() {
    _FaceEnrollmentGame->PopulateTitleWidget();
    UIManager::OpenModal<FaceEnrollmentInstructionsModal>(
        _FaceEnrollmentGame->FaceEnrollmentInstructionsModalPrefab(), {},
        {Life(), [this](FaceEnrollmentInstructionsModal* modal) { HandleInstructionsModalCreated(modal); }});
}

// Clears the screen behind the pop-up, connects the ways of closing it, and only then asks the
// robot to scan.
void FaceEnrollInstructionState::HandleInstructionsModalCreated(FaceEnrollmentInstructionsModal* modal) {
    if (Quor::Tumbo::SharedMinigameView* view = View()) {
        view->HideShelf();
        view->HideGameStateSlide();
        // The pop-up has a quit button of its own. A name given beside known faces, a face learnt again and the
        // tutorial's first face come here without one on the screen.
        if (view->HasQuitButton())
            view->HideQuitButton();
        view->HideBackButton();
    }
    _FaceEnrollmentInstructionsModalInstance = modal;
    // The close button and the confirmed quit button mean the same: the child gives up the scan.
    modal->ModalClosedWithCloseButtonOrOutsideAnimationFinished += {Life(), [this] { HandleUserClosed(); }};
    modal->ModalForceClosed += {Life(), [this] { ReturnToFaceList(); }};
    modal->SetNameForFace(_NameForFace);
    if (Quor::Tumbo::QuitMinigameButton* quit = modal->QuitMinigameButton()) {
        quit->QuitGameConfirmed += {Life(), [this] { HandleUserClosed(); }};
        quit->OverrideModalText("faceEnrollment.title.cancelScanning", {}, {}, {});
    }
    // Last, so that the child sees the instructions, and can leave where that is allowed, before
    // the robot starts.
    SendEnrollmentRequest();
}

// Also called by the time-out alert's retry button, which takes a new snapshot of the table for
// the new scan.
void FaceEnrollInstructionState::SendEnrollmentRequest() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    _EnrollingFace = true;
    // Has to be taken before the request: after a success the table holds the scanned face either
    // way, and a face known before could not be told from a new one.
    _FacesKnownBefore = robot->EnrolledFaces();
    // An id of 0 asks for a new face, any other id for that face to be learnt again.
    robot->SetFaceToEnroll(_ReEnrollFaceID, _NameForFace, true, true, true);
}

// Reached from the pop-up and from the back button of the several faces' screen. In the second
// case the scan is already over, the flag is false and no cancel is sent. Where to go next is left
// to the callback given to the state.
void FaceEnrollInstructionState::HandleUserClosed() {
    if (const RobotPtr robot = CurrentRobot(); robot && _EnrollingFace)
        robot->CancelFaceEnrollment();
    _EnrollingFace = false;
    _OnUserCancel();
}

// Sorts the result of one scan. Say the table held face 3 as "Ann" and the child typed "Bob": a
// success for face 3 asks which name to keep, while a success for face 4 is new and, with two
// faces now known, goes to the list. Starting from an empty table, the one new face brings the
// first-time alert.
void FaceEnrollInstructionState::HandleEnrolledFaceComplete(const FaceEnrollmentCompleted& message) {
    // The robot has finished, so closing the pop-up from now on must not cancel anything.
    _EnrollingFace = false;
    using enum FaceEnrollmentResult;
    switch (message.result()) {
    case Success: {
        _FaceEnrollmentGame->SetShowDoneShelf(true);
        // A face learnt again was chosen by its id, so there is no name to settle and no first
        // face to celebrate.
        if (_ReEnrollFaceID != 0)
            return ReturnToFaceList();
        _FaceEnrollmentGame->CompleteMeetTumboOnboarding();
        // The robot may recognise someone it already knows although a new face was asked for. The
        // same name needs no question.
        if (const auto known = _FacesKnownBefore.find(message.faceID()); known != _FacesKnownBefore.end())
            return known->second == _NameForFace ? ReturnToFaceList()
                                                 : AskToRenameKnownFace(known->first, known->second);
        const RobotPtr robot = CurrentRobot();
        if (robot && robot->EnrolledFaces().size() == 1)
            return ShowFirstTimeAlert();
        return ReturnToFaceList();
    }
    // The one failure that leaves the tutorial's meeting open, because its screen offers another
    // try.
    case SawMultipleFaces:
        return ShowMultipleFacesError();
    // The alert names the person in the robot's message, not the name that was typed.
    case SawWrongFace:
        _FaceEnrollmentGame->CompleteMeetTumboOnboarding();
        return ShowNeverSawValidFaceAlert(QString::fromStdString(message.name()));
    default:
        // Also `Cancelled`: the engine gave up on its own.
        _FaceEnrollmentGame->CompleteMeetTumboOnboarding();
        return ShowTimeOutAlert();
    }
}

// Nobody gave up the scan here, so it goes to the list directly and not through the cancel
// callback, which may end the activity.
void FaceEnrollInstructionState::HandleGoingToSleep() {
    if (const RobotPtr robot = CurrentRobot(); robot && _EnrollingFace)
        robot->CancelFaceEnrollment();
    _EnrollingFace = false;
    _FaceEnrollmentGame->GoToFaceList();
}

void FaceEnrollInstructionState::ShowMultipleFacesError() {
    // First of all, as it also detaches the pop-up's handlers; otherwise this closing would count
    // as leaving the scan.
    CloseInstructionsModal();
    if (Quor::Tumbo::SharedMinigameView* view = View()) {
        view->HideTitleWidget();
        view->ShowFullScreenGameStateSlide(_FaceEnrollmentGame->FaceEnrollmentMultipleFacesErrorSlidePrefab(),
                                           kMultipleFacesSlideName);
        // The way out the pop-up had: back to the list beside known faces, else out of the activity, but not on the
        // tutorial's first face.
        const RobotPtr robot = CurrentRobot();
        if (robot && !robot->EnrolledFaces().empty())
            view->ShowBackButton({Life(), [this] { HandleUserClosed(); }});
        else if (!FaceEnrollmentGame::IsOnboardingRequired(OnboardingPhases::MeetTumbo))
            view->ShowQuitButton();
    }
    // Another try opens a new pop-up within the same state. Enter does not run again, and its
    // handlers for the result and for sleep stay in force.
    _FaceEnrollmentGame->ShowMultipleFacesErrorShelf(_NameForFace, {Life(), [this] { OpenInstructionsModal(); }});
    GameAudioClient::PostUIEvent(UiSound::Tumbo_Error);
}

// The pop-up is still open under the alert, so the alert ranks slightly above it; without a pop-up
// it ranks slightly above the default.
ModalPriorityData FaceEnrollInstructionState::AlertPriority() const {
    return ModalPriorityData::CreateSlightlyHigherData(_FaceEnrollmentInstructionsModalInstance
                                                           ? _FaceEnrollmentInstructionsModalInstance->PriorityData()
                                                           : ModalPriorityData{});
}

void FaceEnrollInstructionState::ShowFirstTimeAlert() {
    UIManager::OpenAlert(
        {.LumEventAlertName = "enroll_first_time_finished_alert",
         .TitleLocKey = "faceEnrollment.firstTimeCompleteAlert.title",
         .DescriptionLocKey = "faceEnrollment.firstTimeCompleteAlert.description",
         .PrimaryButtonData =
             AlertModalButtonData{"continue_button", "button.continue", {Life(), [this] { ReturnToFaceList(); }}}},
        AlertPriority(),
        {Life(),
         [this](AlertModal* alert) {
             // Kept so that Exit can close the alert if the state ends while it is open.
             _DoneAlertModal = alert;
             LeadOnWhenUnanswered(alert);
         }},
        NoTapOutside());
}

// Both answers write a name, since the robot may have taken the typed one while learning. With
// "Ann" known and "Bob" typed, the first button ends with "Bob" and the second with "Ann".
void FaceEnrollInstructionState::AskToRenameKnownFace(int faceID, const QString& knownName) {
    UIManager::OpenAlert({.LumEventAlertName = "enroll_known_face_alert",
                          .TitleLocKey = "faceEnrollment.knownFaceAlert.title",
                          .DescriptionLocKey = "faceEnrollment.knownFaceAlert.description",
                          .PrimaryButtonData = AlertModalButtonData{"rename_face_button",
                                                                    "faceEnrollment.knownFaceAlert.rename",
                                                                    {Life(),
                                                                     [this, faceID] {
                                                                         NameFace(faceID, _NameForFace);
                                                                         ReturnToFaceList();
                                                                     }}},
                          .SecondaryButtonData = AlertModalButtonData{"keep_name_button",
                                                                      "faceEnrollment.knownFaceAlert.keep",
                                                                      {Life(),
                                                                       [this, faceID, knownName] {
                                                                           NameFace(faceID, knownName);
                                                                           ReturnToFaceList();
                                                                       }}},
                          .TitleLocArgs = {knownName},
                          .DescLocArgs = {knownName, _NameForFace}},
                         AlertPriority(),
                         {Life(),
                          [this](AlertModal* alert) {
                              _DoneAlertModal = alert;
                              LeadOnWhenUnanswered(alert);
                          }},
                         NoTapOutside());
}

// Whatever name the robot gave the face when it learnt it again, it ends with this one.
void FaceEnrollInstructionState::NameFace(int faceID, const QString& name) {
    const RobotPtr robot = CurrentRobot();
    // The face may have left the table while the question was open.
    if (!robot || !robot->EnrolledFaces().contains(faceID))
        return;
    // The robot is given the old name along with the new one, so the old one is read from the
    // table now. If it already matches, nothing is sent.
    const QString current = robot->EnrolledFaces().value(faceID);
    if (current != name)
        robot->UpdateEnrolledFaceByID(faceID, current, name);
}

void FaceEnrollInstructionState::ShowNeverSawValidFaceAlert(const QString& name) {
    UIManager::OpenAlert(
        {.LumEventAlertName = "enroll_never_saw_valid_face_alert",
         .TitleLocKey = "faceEnrollment.errors.neverSawValidFace.title",
         .DescriptionLocKey = "faceEnrollment.errors.neverSawValidFace.description",
         .PrimaryButtonData =
             AlertModalButtonData{"continue_button", "button.continue", {Life(), [this] { ReturnToFaceList(); }}},
         .DescLocArgs = {name}},
        AlertPriority(), {Life(), [this](AlertModal* alert) { KeepErrorAlert(alert); }}, NoTapOutside());
}

// Retry only sends the request again: the pop-up below and its handlers are still in place, so it
// need not be opened anew.
void FaceEnrollInstructionState::ShowTimeOutAlert() {
    UIManager::OpenAlert(
        {.LumEventAlertName = "enroll_time_out_alert",
         .TitleLocKey = "faceEnrollment.errors.timeOut.title",
         .DescriptionLocKey = "faceEnrollment.errors.timeOut.description",
         .PrimaryButtonData =
             AlertModalButtonData{"retry_button", "button.retry", {Life(), [this] { SendEnrollmentRequest(); }}},
         .SecondaryButtonData =
             AlertModalButtonData{"cancel_button", "button.cancel", {Life(), [this] { ReturnToFaceList(); }}}},
        AlertPriority(), {Life(), [this](AlertModal* alert) { KeepErrorAlert(alert); }}, NoTapOutside());
}

// Shared by the two error alerts. The stored pointer lets Exit close whichever of them is open.
void FaceEnrollInstructionState::KeepErrorAlert(AlertModal* alert) {
    _ErrorAlertModal = alert;
    LeadOnWhenUnanswered(alert);
    alert->SetOpenAudioEvent(AudioEventParameter::UIEvent(UiSound::Tumbo_Error));
}

void FaceEnrollInstructionState::LeadOnWhenUnanswered(AlertModal* alert) {
    // The scan is over, and its pop-up, which may have no close button, would wait for nothing: an alert that goes
    // unanswered, closed or pushed aside by another modal, leads back to the list.
    alert->ModalClosedWithCloseButtonOrOutside += {Life(), [this] { ReturnToFaceList(); }};
    alert->ModalForceClosed += {Life(), [this] { ReturnToFaceList(); }};
}

// The common end of a scan. It leaves the open pop-up and alerts to Exit, which closes them.
void FaceEnrollInstructionState::ReturnToFaceList() {
    if (ContextManager* context = ContextManager::Instance())
        context->AppFlash(true);
    _FaceEnrollmentGame->GoToFaceList();
}

// Runs when several faces were seen and again in Exit, where the pop-up may already be gone.
void FaceEnrollInstructionState::CloseInstructionsModal() {
    if (!_FaceEnrollmentInstructionsModalInstance)
        return;
    FaceEnrollmentInstructionsModal* modal = _FaceEnrollmentInstructionsModalInstance;
    // The handlers come off before the closing, because a forced close would otherwise call
    // ReturnToFaceList from within the clean-up.
    modal->ModalClosedWithCloseButtonOrOutsideAnimationFinished.RemoveAll(Life());
    modal->ModalForceClosed.RemoveAll(Life());
    if (Quor::Tumbo::QuitMinigameButton* quit = modal->QuitMinigameButton()) {
        quit->QuitGameConfirmed.RemoveAll(Life());
        // The pop-up's own quit question may be open and has to go with it.
        quit->CancelQuitDialog();
    }
    UIManager::CloseModalImmediately(modal);
}

void FaceEnrollInstructionState::Exit() {
    GameAudioClient::SetMusicState(_FaceEnrollmentGame->GetDefaultMusicState().Music());
    CloseInstructionsModal();
    UIManager::CloseModalImmediately(_ErrorAlertModal);
    UIManager::CloseModalImmediately(_DoneAlertModal);
    if (Quor::Tumbo::SharedMinigameView* view = View()) {
        view->HideGameStateSlide();
        view->HideShelf();
    }
    // A result that arrives later must not reach a state that has been left.
    if (const RobotPtr robot = CurrentRobot())
        robot->OnEnrolledFaceComplete.RemoveAll(Life());
    // Drops the sleep handler that Enter registered under the same key.
    EngineLink::Instance().RemoveCallbacks(Life());
    FaceEnrollmentState::Exit();
}

} // namespace Quor::Tumbo
