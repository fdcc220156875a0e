/*
 * Lets the user feed the robot with a button while a quick snack is available. `Awake` works out
 * whether it is, `SetQuickSnackAvailable` keeps the flag and the button's look in step, and
 * `HandleFeedClicked` either registers the feeding or tells the user that none is needed.
 */
#include "ui/alerts/special/CubeHelpSevereHelper.h"

#include "data/needs/NeedsStateManager.h"
#include "data/onboarding/OnboardingProgress.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

bool NeedsQuickSnack() {
    const NeedsStateManager* needs = NeedsStateManager::Instance();
    // The snack is offered while the feeding onboarding is still required, whatever the energy
    // level, and otherwise only when the displayed energy is critical. Without a needs manager it
    // is not offered.
    return needs && (OnboardingProgress::Instance().IsOnboardingRequired(OnboardingPhases::FeedIntro) ||
                     needs->GetCurrentDisplayValue(NeedId::Energy).Bracket == NeedBracketId::Critical);
}

void OpenQuickSnackAlert(const QString& titleKey, const QString& descriptionKey) {
    UIManager::OpenAlert({.LumEventAlertName = "quick_snack_alert",
                          .TitleLocKey = titleKey,
                          .DescriptionLocKey = descriptionKey,
                          .PrimaryButtonData = AlertModalButtonData{"okay_button", "button.okay"}},
                         {ModalPriorityLayer::High, 0, LowPriorityModalAction::Queue, HighPriorityModalAction::Stack});
}

} // namespace

void CubeHelpSevereHelper::Awake() {
    _feedButton->Initialize({this, &CubeHelpSevereHelper::HandleFeedClicked}, "quick_snack_button", "cube_help_view");
    SetQuickSnackAvailable(NeedsQuickSnack());
}

void CubeHelpSevereHelper::SetQuickSnackAvailable(bool isAvailable) {
    _quickSnackAvailable = isAvailable;
    // The button only looks disabled and still takes taps, which `HandleFeedClicked` answers with
    // an alert.
    _feedButton->SetShowDisabledStateWhenInteractable(!isAvailable);
}

void CubeHelpSevereHelper::HandleFeedClicked() {
    if (!_quickSnackAvailable) {
        OpenQuickSnackAlert("cubeHelpStrings.Instructions.DontNeedToFeedPopup.Title",
                            "cubeHelpStrings.Instructions.DontNeedToFeedPopup.Body");
        return;
    }
    if (const RobotPtr robot = CurrentRobot())
        robot->PlayNeedsGetOutAnimIfNeeded();
    NeedsStateManager::Instance()->RegisterNeedActionCompleted(NeedsActionId::Feed);
    // From here on a further tap leads to the other alert and does not register a second feeding.
    SetQuickSnackAvailable(false);
    OpenQuickSnackAlert("cubeHelpStrings.Instructions.FeedPopup.Title", "cubeHelpStrings.Instructions.FeedPopup.Body");
}

} // namespace Quor::Tumbo
