/*
 * Wires the two buttons: confirm raises ConnectClicked for the opener to act on, while cancel goes
 * through HandleUserClose.
 */
#include "hub/settings/cubes/SettingsAutoConnectCubesModal.h"

#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void SettingsAutoConnectCubesModal::Start() {
    _confirmButton->Initialize({this, [this] { ConnectClicked(); }}, "confirm_view_button", LumEventDialogName());
    _cancelButton->Initialize({this, &BaseModal::HandleUserClose}, "cancel_view_button", LumEventDialogName());
}

} // namespace Quor::Tumbo
