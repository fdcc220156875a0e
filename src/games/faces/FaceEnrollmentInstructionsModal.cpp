/*
 * Shows whose face is being scanned and decides, as the pop-up opens, whether it can be closed.
 * The close buttons vanish only while the tutorial's meeting is still due and no face is known.
 */
#include "games/faces/FaceEnrollmentInstructionsModal.h"

#include "data/onboarding/OnboardingProgress.h"
#include "engine/localization/Localization.h"
#include "games/screen/widgets/QuitMinigameButton.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/buttons/TumboButton.h"
#include "ui/buttons/TumboButtonLegacy.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void FaceEnrollmentInstructionsModal::SetNameForFace(const QString& name) {
    // The colon is the language's own: French sets a narrow space before it, Japanese a wide one.
    _nameForFaceLabel->SetPlainText(Localization::GetWithArgs("faceEnrollment.instructions.nameLabel", {name}));
}

void FaceEnrollmentInstructionsModal::SetQuitButtonVisibility(bool visible) {
    // A prefab may lack either button, so each is tested by itself.
    if (_optionalCloseDialogButton)
        _optionalCloseDialogButton->setVisible(visible);
    if (_optionalCloseDialogTumboButton)
        _optionalCloseDialogTumboButton->setVisible(visible);
}

void FaceEnrollmentInstructionsModal::RaiseDialogOpened() {
    BaseModal::RaiseDialogOpened();
    const RobotPtr robot = RobotEngineManager::Instance()->CurrentRobot();
    // Without a robot there is no table to ask, which counts as knowing nobody.
    const bool knowsNobody = !robot || robot->EnrolledFaces().empty();
    if (OnboardingProgress::Instance().IsOnboardingRequired(OnboardingPhases::MeetTumbo) && knowsNobody)
        SetQuitButtonVisibility(false);
}

} // namespace Quor::Tumbo
