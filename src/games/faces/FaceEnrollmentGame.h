#pragma once

#include "data/onboarding/OnboardingPhases.h"
#include "games/framework/GameBase.h"

namespace Quor::Tumbo {

class FaceDetailsShelfContent;

/// The activity in which the child teaches the robot the faces and names of people, sees whom it knows, scans a face
/// again and erases one. The robot keeps the faces; the activity only shows its table. It is also the first-run
/// tutorial's meeting with the robot, which it completes.
class FaceEnrollmentGame : public GameBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl faceEnrollmentInstructionsModalPrefab MEMBER _faceEnrollmentInstructionsModalPrefab REQUIRED)
    Q_PROPERTY(
        QUrl faceEnrollmentMultipleFacesErrorSlidePrefab MEMBER _faceEnrollmentMultipleFacesErrorSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl enterNameSlidePrefab MEMBER _enterNameSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl faceListSlidePrefab MEMBER _faceListSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl faceEnrollmentDetailsSlidePrefab MEMBER _faceEnrollmentDetailsSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl faceEnrollmentShelfContentPrefab MEMBER _faceEnrollmentShelfContentPrefab REQUIRED)
    Q_PROPERTY(QUrl faceDetailsShelfContentPrefab MEMBER _faceDetailsShelfContentPrefab REQUIRED)
    Q_PROPERTY(QUrl faceMultipleFacesErrorShelfContentPrefab MEMBER _faceMultipleFacesErrorShelfContentPrefab REQUIRED)

public:
    /// Makes the challenge list know this game's configuration.
    static void RegisterConfig();
    static bool IsOnboardingRequired(OnboardingPhases phase);

    bool ShowDoneShelf() const { return _showDoneShelf; }
    void SetShowDoneShelf(bool show) { _showDoneShelf = show; }

    const QUrl& FaceEnrollmentInstructionsModalPrefab() const { return _faceEnrollmentInstructionsModalPrefab; }
    const QUrl& FaceEnrollmentMultipleFacesErrorSlidePrefab() const {
        return _faceEnrollmentMultipleFacesErrorSlidePrefab;
    }
    const QUrl& EnterNameSlidePrefab() const { return _enterNameSlidePrefab; }
    const QUrl& FaceListSlidePrefab() const { return _faceListSlidePrefab; }
    const QUrl& FaceEnrollmentDetailsSlidePrefab() const { return _faceEnrollmentDetailsSlidePrefab; }

    /// The robot looks for faces on its own.
    void StartFaceEnrollmentBehavior();
    /// The name entry when the robot knows nobody, else the list.
    void LaunchInitialGameState();
    void GoToFaceList();
    void EnterNameForNewFace(const QString& preFilledName);
    void RequestReEnrollFace(int faceId, const QString& name);
    /// The scan was given up: without any face there is nothing left to show, so the activity ends.
    void OnCancelFaceScan();
    void HandleNewEnrollmentRequested();
    void HandleDetailsViewRequested(int faceID, const QString& name);
    /// Leaves as the screen's quit button does.
    void QuitFromScreen();

    void ShowFaceListShelf();
    void ShowDetailsShelf(const Callback<void()>& onDeleteCallback);
    void ShowMultipleFacesErrorShelf(const QString& nameForFace, const Callback<void()>& tryAgainButtonCallback);

    /// Completes the tutorial's meeting with the robot, once the set-up before it is done; and stops waiting for it.
    void CompleteMeetTumboOnboarding();
    void RaiseChallengeQuit() override;

protected:
    QString GetLoadingTextKey() const override { return "faceEnrollment.label.tumboPrep"; }
    void InitializeReactionaryBehaviorsForGameStart() override;
    void InitializeGame(const ChallengeConfigBase* challengeConfigData) override;
    void SetupViewAfterTumboReady(IGameScreen& screen, const ChallengeData& data) override;
    void CleanUpOnDestroy() override;
    void Awake() override;

private:
    void HandleSharedMinigameViewInitialized(IGameScreen* screen);
    void HandleOnboardingPhaseCompleted(OnboardingPhases phase);
    void StopListeningForOnboarding();
    /// A face id of 0 is a new face.
    void ScanFace(int faceId, const QString& name);
    int EnrolledFaceCount() const;

    QUrl _faceEnrollmentInstructionsModalPrefab;
    QUrl _faceEnrollmentMultipleFacesErrorSlidePrefab;
    QUrl _enterNameSlidePrefab;
    QUrl _faceListSlidePrefab;
    QUrl _faceEnrollmentDetailsSlidePrefab;
    QUrl _faceEnrollmentShelfContentPrefab;
    QUrl _faceDetailsShelfContentPrefab;
    QUrl _faceMultipleFacesErrorShelfContentPrefab;
    bool _showDoneShelf = false;
};

} // namespace Quor::Tumbo
