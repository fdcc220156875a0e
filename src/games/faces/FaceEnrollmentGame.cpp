/*
 * Runs the activity in which the robot learns faces, by switching between states for the list, the
 * name, the scan and the details. With no face enrolled it opens on the name, otherwise on the
 * list; a name entered leads to the scan. During the first-run set-up the view is hidden, and the
 * first state waits for that phase to complete. The states call back into this class for the
 * shelves and the next step. Quitting also closes the tutorial phase for meeting the robot, once
 * the set-up is done.
 */
#include "games/faces/FaceEnrollmentGame.h"

#include "data/onboarding/OnboardingProgress.h"
#include "data/unlocks/UnlockablesManager.h"
#include "games/faces/FaceEnrollmentGameConfig.h"
#include "games/faces/FaceEnrollmentStates.h"
#include "games/faces/FaceShelfContents.h"
#include "games/screen/SharedMinigameView.h"
#include "games/screen/widgets/ShelfWidget.h"
#include "robot/IRobot.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo {
namespace {

using enum OnboardingPhases;

/// The shelf is grown, so that its buttons and text stand clear of the screen's edge.
QQuickItem* ShowShelfContent(Quor::Tumbo::SharedMinigameView& view, const QUrl& prefab) {
    Quor::Tumbo::ShelfWidget* shelf = view.ShelfWidget();
    shelf->GrowShelfBackground();
    return shelf->SetShelfContent(prefab);
}

// Zero without an unlocks manager, which keeps the button for adding a person hidden.
int FaceSlotCount() {
    const UnlockablesManager* unlocks = UnlockablesManager::Instance();
    return unlocks ? unlocks->FaceSlotsSize() : 0;
}

} // namespace

void FaceEnrollmentGame::RegisterConfig() {
    ChallengeConfigBase::JsonTypes().Add<FaceEnrollmentGameConfig>("Quor.Tumbo.FaceEnrollmentGameConfig");
}

bool FaceEnrollmentGame::IsOnboardingRequired(OnboardingPhases phase) {
    return OnboardingProgress::Instance().IsOnboardingRequired(phase);
}

void FaceEnrollmentGame::Awake() {
    GameBase::Awake();
    OnSharedMinigameViewInitialized += {this, &FaceEnrollmentGame::HandleSharedMinigameViewInitialized};
    // There may be no driver, and then no phase completion is heard.
    if (IOnboardingDriver* driver = OnboardingProgress::Instance().FindDriver())
        driver->OnOnboardingPhaseCompleted += {this, &FaceEnrollmentGame::HandleOnboardingPhaseCompleted};
    if (PauseManager::InstanceExists())
        PauseManager::Instance()->OnTumboSleepCancelled += {this, &FaceEnrollmentGame::StartFaceEnrollmentBehavior};
}

void FaceEnrollmentGame::HandleSharedMinigameViewInitialized(IGameScreen* /*screen*/) {
    // Heard once. The visibility set below is also what SetupViewAfterTumboReady checks before it
    // launches the first state.
    OnSharedMinigameViewInitialized.RemoveAll(this);
    // During the first-run set-up the activity waits unseen until that phase is over.
    if (Quor::Tumbo::SharedMinigameView* view = SharedMinigameView())
        view->setVisible(!IsOnboardingRequired(InitialSetup));
}

// Launches the state that SetupViewAfterTumboReady held back while the view was hidden;
// completions of other phases are ignored.
void FaceEnrollmentGame::HandleOnboardingPhaseCompleted(OnboardingPhases phase) {
    Quor::Tumbo::SharedMinigameView* view = SharedMinigameView();
    if (phase != InitialSetup || !view)
        return;
    view->setVisible(true);
    LaunchInitialGameState();
}

void FaceEnrollmentGame::InitializeReactionaryBehaviorsForGameStart() {
    if (const RobotPtr robot = CurrentRobot())
        robot->DisableReactionsWithLock(ReactionaryBehaviorEnableGroups::kMinigameId,
                                        ReactionaryBehaviorEnableGroups::kFaceEnrollmentTriggers);
}

void FaceEnrollmentGame::InitializeGame(const ChallengeConfigBase* /*challengeConfigData*/) {
    if (!IsOnboardingRequired(MeetTumbo))
        return;
    // The tutorial's first face has no way back.
    if (EnrolledFaceCount() == 0 && SharedMinigameView())
        SharedMinigameView()->HideQuitButton();
    // Set for the whole tutorial, not just the first face: with one face already enrolled, the
    // quit button stays and the Done button is shown as well.
    _showDoneShelf = true;
}

void FaceEnrollmentGame::SetupViewAfterTumboReady(IGameScreen& screen, const ChallengeData& data) {
    GameBase::SetupViewAfterTumboReady(screen, data);
    // The robot starts looking for faces even while the view is hidden; only the first state
    // waits.
    StartFaceEnrollmentBehavior();
    if (const Quor::Tumbo::SharedMinigameView* view = SharedMinigameView(); view && view->isVisible())
        LaunchInitialGameState();
}

void FaceEnrollmentGame::StartFaceEnrollmentBehavior() {
    if (const RobotPtr robot = CurrentRobot())
        robot->ActivateHighLevelActivity(HighLevelActivity::MeetTumboFindFaces);
}

// No robot counts as no faces, so the activity then opens on the name entry, and a cancelled scan
// quits.
int FaceEnrollmentGame::EnrolledFaceCount() const {
    const RobotPtr robot = CurrentRobot();
    return robot ? int(robot->EnrolledFaces().size()) : 0;
}

void FaceEnrollmentGame::LaunchInitialGameState() {
    if (EnrolledFaceCount() == 0)
        EnterNameForNewFace({});
    else
        GoToFaceList();
}

void FaceEnrollmentGame::GoToFaceList() {
    Machine().SetNextState(std::make_shared<FaceSlideState>(this));
}

void FaceEnrollmentGame::EnterNameForNewFace(const QString& preFilledName) {
    // A new face is scanned with id 0, whereas a repeated scan passes the id of the known face.
    const Callback<void(const QString&)> nameEntered{this, [this](const QString& name) { ScanFace(0, name); }};
    Machine().SetNextState(std::make_shared<FaceNameSlideState>(this, preFilledName, nameEntered));
}

void FaceEnrollmentGame::RequestReEnrollFace(int faceId, const QString& name) {
    ScanFace(faceId, name);
}

void FaceEnrollmentGame::ScanFace(int faceId, const QString& name) {
    Machine().SetNextState(std::make_shared<FaceEnrollInstructionState>(
        this, name, Callback<void()>{this, &FaceEnrollmentGame::OnCancelFaceScan}, faceId));
}

// Counts the faces at the moment of the cancel. With none there is no list worth showing, so the
// activity ends; with one or more it goes back to the list.
void FaceEnrollmentGame::OnCancelFaceScan() {
    if (EnrolledFaceCount() == 0)
        QuitFromScreen();
    else
        GoToFaceList();
}

void FaceEnrollmentGame::QuitFromScreen() {
    // The slide is hidden before the quit is raised, so it is not left on the screen meanwhile.
    if (Quor::Tumbo::SharedMinigameView* view = SharedMinigameView())
        view->HideGameStateSlide();
    RaiseChallengeQuit();
}

void FaceEnrollmentGame::HandleNewEnrollmentRequested() {
    EnterNameForNewFace({});
}

void FaceEnrollmentGame::HandleDetailsViewRequested(int faceID, const QString& name) {
    Machine().SetNextState(std::make_shared<FaceEnrollmentDetailsSlideState>(this, faceID, name));
}

void FaceEnrollmentGame::ShowFaceListShelf() {
    Quor::Tumbo::SharedMinigameView* view = SharedMinigameView();
    if (!view)
        return;
    auto* content = qobject_cast<FaceSlidesShelfContent*>(ShowShelfContent(*view, _faceEnrollmentShelfContentPrefab));
    // Null when the prefab's root is of another type; the shelf then shows without its handlers.
    if (!content)
        return;
    content->AddNewPersonPressed += {this, &FaceEnrollmentGame::HandleNewEnrollmentRequested};
    content->SetShelfTextKey(_showDoneShelf ? "faceEnrollment.condition.allChangesSaved"
                                            : "faceEnrollment.faceEnrollmentList.description");
    content->ShowDoneButton(_showDoneShelf);
    // Outside the tutorial the Done button is hidden, so it gets no handler.
    if (_showDoneShelf)
        content->GameDoneButtonPressed += {this, &FaceEnrollmentGame::RaiseChallengeQuit};
    // With 4 slots, 3 faces still leave the button and 4 hide it.
    content->ShowAddNewPersonButton(EnrolledFaceCount() < FaceSlotCount());
}

// Only wires the button: erasing the face is up to the caller's callback.
void FaceEnrollmentGame::ShowDetailsShelf(const Callback<void()>& onDeleteCallback) {
    Quor::Tumbo::SharedMinigameView* view = SharedMinigameView();
    if (!view)
        return;
    if (auto* content = qobject_cast<FaceDetailsShelfContent*>(ShowShelfContent(*view, _faceDetailsShelfContentPrefab)))
        content->EraseFacePressed += onDeleteCallback;
}

void FaceEnrollmentGame::ShowMultipleFacesErrorShelf(const QString& nameForFace,
                                                     const Callback<void()>& tryAgainButtonCallback) {
    Quor::Tumbo::SharedMinigameView* view = SharedMinigameView();
    if (!view)
        return;
    auto* content = qobject_cast<FaceMultipleFacesErrorShelfContent*>(
        ShowShelfContent(*view, _faceMultipleFacesErrorShelfContentPrefab));
    if (!content)
        return;
    content->OnRetryButton += tryAgainButtonCallback;
    content->SetNameLabel(nameForFace);
}

// The phase is completed only when the set-up is over, so a quit during the set-up leaves it open
// for another time. Listening stops in either case.
void FaceEnrollmentGame::CompleteMeetTumboOnboarding() {
    if (!IsOnboardingRequired(InitialSetup) && IsOnboardingRequired(MeetTumbo))
        OnboardingProgress::Instance().CompletePhase(MeetTumbo, true);
    StopListeningForOnboarding();
}

// Looks the driver up anew instead of keeping a pointer from Awake. It can run twice, at the quit
// and at the clean-up, and the second time finds nothing to remove.
void FaceEnrollmentGame::StopListeningForOnboarding() {
    if (IOnboardingDriver* driver = OnboardingProgress::Instance().FindDriver())
        driver->OnOnboardingPhaseCompleted.RemoveAll(this);
}

// The Done button and a cancelled first scan both end here, so the tutorial phase closes with or
// without a face enrolled.
void FaceEnrollmentGame::RaiseChallengeQuit() {
    GameBase::RaiseChallengeQuit();
    CompleteMeetTumboOnboarding();
}

void FaceEnrollmentGame::CleanUpOnDestroy() {
    if (PauseManager::InstanceExists())
        PauseManager::Instance()->OnTumboSleepCancelled.RemoveAll(this);
    // A game closed at once never completes the phase, and must not outlive itself as a listener.
    StopListeningForOnboarding();
}

} // namespace Quor::Tumbo
