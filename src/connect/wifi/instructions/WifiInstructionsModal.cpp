/*
 * Offers a help button that opens a second modal with a slightly higher priority, and tracks when
 * the instructions start, end and lead to help.
 */
#include "connect/wifi/instructions/WifiInstructionsModal.h"

#include "robot/analytics/LumTracker.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

void WifiInstructionsModal::Awake() {
    _helpButton->Initialize({this, &WifiInstructionsModal::HandleHelpButton}, "help_button", LumEventDialogName());
    LumTracker::Instance().TrackWifiInstructionsStarted();
}

void WifiInstructionsModal::OnDisable() {
    LumTracker::Instance().TrackWifiInstructionsEnded();
}

void WifiInstructionsModal::CleanUp() {
    // Takes the help modal down along with this one. The `QPointer` is null if help was never
    // opened or its modal has been destroyed since.
    UIManager::CloseModalImmediately(_wifiGetHelpModalInstance);
}

void WifiInstructionsModal::HandleHelpButton() {
    UIManager::OpenModal(_wifiGetHelpModalPrefab, ModalPriorityData::CreateSlightlyHigherData(PriorityData()),
                         {this, [this](BaseModal* modal) { _wifiGetHelpModalInstance = modal; }});
    LumTracker::Instance().TrackWifiInstructionsGetHelp();
}

} // namespace Quor::Tumbo
