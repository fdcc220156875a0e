/*
 * Holds four small stages that wait for something outside themselves: an answer about
 * notifications, an activity that runs without tutorial UI, and a care modal that closes or opens.
 * The modal stages listen to events shared by all modals and pick out the repair and energy ones
 * by type. What a stage changes beyond itself, such as pause settings or subscriptions, is undone
 * in its OnDestroy, so that it is restored on a skip as well.
 */
#include "hub/onboarding/stages/OnboardingNotificationStage.h"

#include "data/save/DataPersistenceManager.h"
#include "games/faces/FaceEnrollmentInstructionsModal.h"
#include "games/screen/SharedMinigameView.h"
#include "hub/care/feeding/NeedsEnergyModal.h"
#include "hub/care/repair/NeedsRepairModal.h"
#include "platform/dates/DateTime.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/manager/UIManager.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo {
namespace {

constexpr ModalPriorityData kNotificationsPriority{ModalPriorityLayer::VeryLow, 2, LowPriorityModalAction::CancelSelf,
                                                   HighPriorityModalAction::Stack};

PlayerProfile& Profile() {
    return DataPersistenceManager::Instance().Profile();
}

/// The background may end the activity while the stage does not hold it.
void HoldActivity(bool holds) {
    // Both switches are the reverse of the argument: holding turns the idle timeout and the exit
    // on pause off, and letting go turns both on.
    PauseManager::Instance()->SetIsIdleTimeOutEnabled(!holds);
    PauseManager::Instance()->SetExitChallengeOnPause(!holds);
}

bool IsCareModal(const BaseModal* modal) {
    // A cast that does not fit gives null, so other modals, and a null one, count as no care
    // modal.
    return dynamic_cast<const NeedsRepairModal*>(modal) || dynamic_cast<const NeedsEnergyModal*>(modal);
}

} // namespace

void OnboardingNotificationStage::Start() {
    OnboardingBaseStage::Start();
    // Once the player has said yes, the stage passes without an alert.
    if (Profile().OSNotificationsPermissionsPromptShown) {
        GoToNextStage();
        return;
    }
    using Button = AlertModalButtonData;
    UIManager::OpenAlert({.LumEventAlertName = "notifications_alert",
                          .TitleLocKey = "settings.notificationpanel.title",
                          .DescriptionLocKey = "onboarding.notificationpreprompt.body",
                          .PrimaryButtonData = Button{"yes_notifications_button",
                                                      "button.yes",
                                                      {this,
                                                       [this] {
                                                           // Recorded before moving on, so the answer is
                                                           // already in the profile when the next stage starts.
                                                           Profile().OSNotificationsPermissionsPromptShown = true;
                                                           GoToNextStage();
                                                       }}},
                          .SecondaryButtonData = Button{"no_notifications_button",
                                                        "button.maybeLater",
                                                        {this,
                                                         [this] {
                                                             GoToNextStage();
                                                             // Only the time is kept here. The prompt flag stays
                                                             // as it was, so this stage would ask again if it ran
                                                             // another time.
                                                             Profile().LastTimeAskedAboutNotifications =
                                                                 DateTime::Now();
                                                         }},
                                                        {},
                                                        Button::ThemeType::Neutral}},
                         kNotificationsPriority);
}

void OnboardingNoUIStage::Start() {
    OnboardingBaseStage::Start();
    HoldActivity(true);
}

void OnboardingNoUIStage::OnDestroy() {
    OnboardingBaseStage::OnDestroy();
    // At shutdown the pause manager may be destroyed first, and then there is nothing left to
    // restore.
    if (PauseManager::InstanceExists())
        HoldActivity(false);
}

void OnboardingNoUIStage::SkipPressed() {
    // The activity can stay on screen after the tutorial has moved on, so its instructions and its
    // game screen get their quit buttons before the stage ends.
    for (auto* modal : FindAllInChildren<FaceEnrollmentInstructionsModal>(UIManager::GetUICanvas())) {
        if (!modal->IsDestroyed())
            modal->SetQuitButtonVisibility(true);
    }
    // The cast gives null when the current view is not a game screen, and then there is no button
    // to show.
    if (auto* screen = dynamic_cast<SharedMinigameView*>(UIManager::Instance()->CurrentView()))
        screen->ShowQuitButton();
    GoToNextStage();
}

void OnboardingWaitDialogCloseStage::Start() {
    OnboardingBaseStage::Start();
    BaseModal::BaseModalClosed += {this, [this](BaseModal* modal) {
                                       // A modal that closes because the stage itself is being
                                       // forced shut must not also move the tutorial on.
                                       if (IsCareModal(modal) && !StageForceClosed)
                                           GoToNextStage();
                                   }};
}

void OnboardingWaitDialogCloseStage::OnDestroy() {
    OnboardingBaseStage::OnDestroy();
    // The event belongs to the class and not to one modal, so a handler left behind would outlive
    // this stage.
    BaseModal::BaseModalClosed.RemoveAll(this);
    // Set on destruction, so the freeplay music returns whichever way the stage ends.
    GameAudioClient::SetMusicState(MusicState::Freeplay);
    GameAudioClient::SetFreeplayMoodMusicState(FreeplayMoodMusic::Neutral);
}

void OnboardingWaitDialogOpenStage::Start() {
    OnboardingBaseStage::Start();
    // The counterpart of the closing stage: a care modal that opens moves the tutorial on, while
    // other modals leave it waiting.
    BaseModal::BaseModalOpened += {this, [this](BaseModal* modal) {
                                       if (IsCareModal(modal))
                                           GoToNextStage();
                                   }};
}

void OnboardingWaitDialogOpenStage::OnDestroy() {
    OnboardingBaseStage::OnDestroy();
    BaseModal::BaseModalOpened.RemoveAll(this);
}

} // namespace Quor::Tumbo
