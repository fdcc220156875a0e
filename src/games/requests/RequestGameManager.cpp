/*
 * Carries a request from the engine's message to its answer. A RequestGameStart for an unlocked
 * challenge opens an alert, and once that alert exists _request and _requestDialog are filled. The
 * yes button, the no button, a cancelled creation and an incoming DenyGameStart all pass through
 * EndRequest, which empties _request so that an outcome is reported once. A yes goes out through
 * OnRequestGameConfirmed, a no goes back to the engine as a denial.
 */
#include "games/requests/RequestGameManager.h"

#include "data/challenges/ChallengeDataList.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/UnlockablesManager.h"
#include "engine/link/EngineLink.h"
#include "engine/localization/Localization.h"
#include "games/requests/RequestGameListConfig.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/reports/ActivityReports.h"
#include "platform/core/Runtime.h"
#include "platform/text/LumUtil.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/alerts/AlertModal.h"
#include "ui/context/ContextManager.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {
constexpr ModalPriorityData kRequestPriority{ModalPriorityLayer::VeryLow, 2, LowPriorityModalAction::CancelSelf,
                                             HighPriorityModalAction::Stack};
} // namespace

RequestGameManager& RequestGameManager::Instance() {
    return Runtime::Service<RequestGameManager>();
}

RequestGameManager::RequestGameManager() {
    EngineLink::Instance().AddCallback<RequestGameStart>({this, &RequestGameManager::HandleAskForMinigame});
    EngineLink::Instance().AddCallback<DenyGameStart>({this, &RequestGameManager::HandleExternalRejection});
}

// In education mode this sends nothing at all, not even false, so it does not withdraw a
// permission given earlier; DisableRequestGameBehaviorGroups does that.
void RequestGameManager::EnableRequestGameBehaviorGroups() const {
    if (!DataPersistenceManager::Instance().Data().DeviceSettings.EduModeActivated())
        EngineLink::Instance().Send(CanTumboRequestGame(true));
}

void RequestGameManager::DisableRequestGameBehaviorGroups() const {
    EngineLink::Instance().Send(CanTumboRequestGame(false));
}

// Only the modal is closed: _request stays set and no outcome is reported, so
// HandleExternalRejection ends the request itself before it calls this.
void RequestGameManager::CancelMiniGameRequest() {
    UIManager::CloseModal(_requestDialog);
}

// Goes in two steps, from the engine's id to the list entry and from its ChallengeID to the
// challenge. A list that is not installed or an id without an entry ends in null.
ChallengeDataPtr RequestGameManager::GetDataForGameID(UnlockId id) const {
    const auto* requests = RequestGameListConfig::Instance();
    const auto* challenges = ChallengeDataList::Instance();
    const RequestGameConfig* config = requests ? requests->FindByGameID(id) : nullptr;
    return config && challenges ? challenges->GetChallengeDataById(config->ChallengeID) : nullptr;
}

void RequestGameManager::HandleAskForMinigame(const RequestGameStart& message) {
    const ChallengeDataPtr challenge = GetDataForGameID(message.gameRequested());
    const auto* unlocks = UnlockablesManager::Instance();
    if (!challenge || !unlocks || !unlocks->IsUnlocked(challenge->UnlockId()))
        return;

    const AlertModalData alert{
        .LumEventAlertName = "request_game_alert",
        .TitleLocKey = challenge->ChallengeTitleLocKey(),
        .DescriptionLocKey = "requestGame.description",
        .PrimaryButtonData = AlertModalButtonData{"yes_play_game_button",
                                                  "button.yes",
                                                  {this, &RequestGameManager::HandleMiniGameConfirm}},
        .SecondaryButtonData = AlertModalButtonData{"no_cancel_game_button",
                                                    "button.no",
                                                    {this, &RequestGameManager::HandleMiniGameRejection}},
        .AlertIcon = challenge->ChallengeIcon(),
        .DialogCloseAnimationFinishedCallback = {this, &RequestGameManager::HandleRequestDialogClose},
        .TitleLocArgs = {Localization::Get(challenge->ChallengeTitleLocKey())}};
    // The alert may be made later or not at all, so the lambda holds the challenge's shared
    // pointer to keep the id available until then.
    const auto created = [this, challenge](AlertModal* modal) { HandleAlertCreated(modal, challenge->ChallengeID()); };
    UIManager::OpenAlert(alert, kRequestPriority, {this, created},
                         {.creationCancelledCallback = {this, &RequestGameManager::HandleAlertCancelled}});
}

void RequestGameManager::HandleAlertCreated(AlertModal* alert, const QString& challengeId) {
    if (ContextManager* context = ContextManager::Instance())
        context->AppFlash(true);
    // The clock starts when the alert exists, not when the engine asked, so a wait for the alert
    // is not counted as the user's time. Both members are set before the event fires, so a
    // listener that cancels at once finds the dialog.
    _request = {challengeId, Time::RealTime()};
    GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Request_Game);
    _requestDialog = alert;
    OnRequestGameAlertCreated();
}

// An alert that was never made has not filled _request, so EndRequest has nothing of it to report,
// but the engine still gets its denial.
void RequestGameManager::HandleAlertCancelled() {
    HandleMiniGameRejection();
    HandleRequestDialogClose();
}

void RequestGameManager::HandleMiniGameConfirm() {
    // The request is taken out first, so a second confirmation would find none and raise no event.
    // The alert is not closed here, hence the disabled buttons: a later no would still send the
    // engine a denial.
    const std::optional<OpenRequest> request = EndRequest("success");
    if (_requestDialog)
        _requestDialog->DisableAllButtons();
    if (request)
        OnRequestGameConfirmed(request->challengeId);
}

void RequestGameManager::HandleMiniGameRejection() {
    EndRequest("fail");
    EngineLink::Instance().SendDenyGameStart();
}

void RequestGameManager::HandleExternalRejection() {
    Lum::Info("RequestGameManager", "HandleExternalRejection");
    // Ended before the modal closes, so that the outcome is already settled as the robot's. No
    // denial is sent, since the refusal came from the engine's side.
    EndRequest("robot_canceled");
    CancelMiniGameRequest();
}

void RequestGameManager::HandleRequestDialogClose() {
    Lum::Info("RequestGameManager", "HandleUnexpectedClose");
}

std::optional<RequestGameManager::OpenRequest> RequestGameManager::EndRequest(const char* outcome) {
    std::optional<OpenRequest> request = std::exchange(_request, std::nullopt);
    if (request) {
        // Cut down to whole milliseconds, not rounded: 2.7189 s becomes 2718.9, then 2718, and is
        // reported as 2.718. The invariant culture keeps the decimal point whatever the device's
        // language.
        const float seconds = float(std::floor((Time::RealTime() - request->askedAt) * 1000)) / 1000;
        Lum::Event("robot.request_app", request->challengeId, LumUtil::FormatExtraData(outcome));
        Lum::Event("robot.request_app_time", request->challengeId,
                   LumUtil::FormatExtraData(Format(Culture::Invariant(), "{0}", seconds)));
    }
    return request;
}

} // namespace Quor::Tumbo
