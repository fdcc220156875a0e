/*
 * Turns the presses on two charger prompts into one OnConnectButton event for whoever opened the
 * first. Continue opens the second modal over the first, and the connect press there is passed on
 * through the first one's own event. Neither press closes a modal here.
 */
#include "connect/firstlaunch/ChargerModals.h"

#include "connect/signup/WebRequestInfo.h"
#include "robot/analytics/LumTracker.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

void SimpleConnectModal::Awake() {
    _connectButton->Initialize({this, [this] { OnConnectButton(); }}, "connect_button", "simple_connect_view");
}

void PlaceTumboOnChargerModal::Awake() {
    _continueButton->Initialize({this, &PlaceTumboOnChargerModal::HandleContinueButton}, "continue_button",
                                LumEventDialogName());
    LumTracker::Instance().TrackChargerPromptEntered();
    Scene::Create<WebRequestInfo>(this)->HandleUserSubscription();
}

void PlaceTumboOnChargerModal::CleanUp() {
    // The second modal has no closer of its own, so it goes when this one is cleaned up.
    UIManager::CloseModalImmediately(_keepTumboOnChargerConnectModalInstance);
}

void PlaceTumboOnChargerModal::HandleContinueButton() {
    const auto created = [this](SimpleConnectModal* modal) {
        _keepTumboOnChargerConnectModalInstance = modal;
        modal->OnConnectButton += {this, &PlaceTumboOnChargerModal::HandleConnectButton};
    };
    // This modal stays open beneath, so the new one takes a priority just above it.
    UIManager::OpenModal<SimpleConnectModal>(_keepTumboOnChargerConnectModalPrefab,
                                             ModalPriorityData::CreateSlightlyHigherData(PriorityData()),
                                             {this, created});
}

void PlaceTumboOnChargerModal::HandleConnectButton() {
    LumTracker::Instance().TrackChargerPromptConnect();
    OnConnectButton();
}

} // namespace Quor::Tumbo
