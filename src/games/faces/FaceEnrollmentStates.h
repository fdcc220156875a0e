#pragma once

#include "games/framework/State.h"
#include "platform/core/Callback.h"
#include "platform/json/OrderedMap.h"
#include "ui/dialogs/ModalPriorityData.h"

#include <QPointer>
#include <QString>

namespace Quor::Tumbo {

class AlertModal;
class EnterNameSlide;
class FaceEnrollmentDetailsSlide;
class FaceEnrollmentGame;
class FaceEnrollmentInstructionsModal;
class SharedMinigameView;

namespace ExternalInterface {
class FaceEnrollmentCompleted;
}

/// What the states of face enrollment share: none may be paused by a reaction of the robot, since the robot is meant
/// to react to the person while it looks for faces.
class FaceEnrollmentState : public State {
public:
    explicit FaceEnrollmentState(FaceEnrollmentGame* game) : _FaceEnrollmentGame(game) {}

    void Enter() override;
    void Pause(PauseReason /*reason*/, ReactionTrigger /*reactionaryBehavior*/) override {}

protected:
    /// Null once the screen has gone.
    Quor::Tumbo::SharedMinigameView* View() const;

    FaceEnrollmentGame* _FaceEnrollmentGame;
};

/// The list of the people whom the robot knows.
class FaceSlideState : public FaceEnrollmentState {
public:
    static constexpr const char* kSlideName = "face_list_slide";

    using FaceEnrollmentState::FaceEnrollmentState;

    void Enter() override;
    void Exit() override;
};

/// One person whom the robot knows: scan the face again, or erase it once the child has confirmed.
class FaceEnrollmentDetailsSlideState : public FaceEnrollmentState {
public:
    static constexpr const char* kSlideName = "face_details_slide";

    FaceEnrollmentDetailsSlideState(FaceEnrollmentGame* game, int faceID, QString name)
        : FaceEnrollmentState(game), _FaceID(faceID), _NameForFace(std::move(name)) {}

    void Enter() override;
    void Exit() override;

private:
    void AskToDeleteFace();
    void HandleEnrolledFaceRemoved(int faceID, const QString& name);

    int _FaceID;
    QString _NameForFace;
    QPointer<FaceEnrollmentDetailsSlide> _FaceEnrollmentDetailsSlideInstance;
    QPointer<AlertModal> _DeleteConfirmationAlertView;
};

/// The child types the new person's name.
class FaceNameSlideState : public FaceEnrollmentState {
public:
    static constexpr const char* kSlideName = "enter_new_name";

    FaceNameSlideState(FaceEnrollmentGame* game, QString preFilledName, Callback<void(const QString&)> onNameEntered)
        : FaceEnrollmentState(game), _PreFilledName(std::move(preFilledName)),
          _OnNameEntered(std::move(onNameEntered)) {}

    void Enter() override;
    void Exit() override;

private:
    void HandleSlideInPlace();
    void HandleNameEntered(const QString& name);

    QPointer<EnterNameSlide> _EnterNameSlideInstance;
    QString _PreFilledName;
    Callback<void(const QString&)> _OnNameEntered;
};

/// The robot looks for the person's face and learns it under the name, or tells why it could not. At most one request
/// is outstanding: it is sent on entry, again on a retry, and cancelled when the child gives up.
class FaceEnrollInstructionState : public FaceEnrollmentState {
public:
    static constexpr const char* kMultipleFacesSlideName = "multiple_faces_error";

    /// A face id of 0 teaches a new face.
    FaceEnrollInstructionState(FaceEnrollmentGame* game, QString faceName, Callback<void()> onUserCancel,
                               int reEnrollID)
        : FaceEnrollmentState(game), _OnUserCancel(std::move(onUserCancel)), _NameForFace(std::move(faceName)),
          _ReEnrollFaceID(reEnrollID) {}

    void Enter() override;
    void Exit() override;

private:
    void OpenInstructionsModal();
    void HandleInstructionsModalCreated(FaceEnrollmentInstructionsModal* modal);
    void SendEnrollmentRequest();
    void HandleUserClosed();
    void HandleEnrolledFaceComplete(const ExternalInterface::FaceEnrollmentCompleted& message);
    void HandleGoingToSleep();
    void ShowMultipleFacesError();
    void ShowFirstTimeAlert();
    /// The robot saw a face that it knew already, by another name than the one given: shall it take the new one?
    void AskToRenameKnownFace(int faceID, const QString& knownName);
    void NameFace(int faceID, const QString& name);
    void ShowNeverSawValidFaceAlert(const QString& name);
    void ShowTimeOutAlert();
    void KeepErrorAlert(AlertModal* alert);
    void LeadOnWhenUnanswered(AlertModal* alert);
    /// Just above the pop-up's.
    ModalPriorityData AlertPriority() const;
    void ReturnToFaceList();
    void CloseInstructionsModal();

    QPointer<FaceEnrollmentInstructionsModal> _FaceEnrollmentInstructionsModalInstance;
    QPointer<AlertModal> _ErrorAlertModal;
    QPointer<AlertModal> _DoneAlertModal;
    Callback<void()> _OnUserCancel;
    QString _NameForFace;
    int _ReEnrollFaceID;
    /// The faces that the robot knew when the request went out, by their names then.
    OrderedMap<int, QString> _FacesKnownBefore;
    bool _EnrollingFace = false;
};

} // namespace Quor::Tumbo
