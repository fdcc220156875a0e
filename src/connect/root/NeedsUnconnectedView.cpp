/*
 * Takes the player from the start screen into connecting, at most once per attempt. The connect
 * button and the What's New button share `HandleForceConnect`, which raises the mock or the
 * ordinary event and hides the view a second later. `_connectedClicked` blocks further presses
 * until `CancelConnect` clears it and shows the view again.
 */
#include "connect/root/NeedsUnconnectedView.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "games/requests/RequestGameManager.h"
#include "hub/settings/SettingsModal.h"
#include "hub/whatsnew/WhatsNewModalManager.h"
#include "messages/commands/ConnectionCommands.h"
#include "platform/scene/Timers.h"
#include "ui/buttons/TumboButton.h"
#include "ui/dialogs/BaseModal.h"
#include "ui/manager/UIManager.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

using Self = NeedsUnconnectedView;

constexpr const char* kViewName = "needs_unconnected_view";
/// By then the connection flow covers it.
constexpr double kHideDelay = 1;

} // namespace

void NeedsUnconnectedView::Start() {
    _connectButton->Initialize({this, &Self::HandleForceConnect}, "connect_button", kViewName);
    _settingsButton->Initialize({this, &Self::OpenSettings}, "settings_button", kViewName);
    _helpButton->Initialize({this, [this] { UIManager::OpenModal(_helpTipsModalPrefab); }}, "help_button", kViewName);

    // Only a refusal is sent; while collection is enabled, nothing goes out.
    if (!DataPersistenceManager::Instance().Profile().DataCollectionEnabled)
        EngineLink::Instance().Send(ExternalInterface::RequestDataCollectionOption(false));
    RequestGameManager::Instance().CancelMiniGameRequest();
    WhatsNewModalManager::OnWhatsNewMainButtonPressed += {this, &Self::HandleForceConnect};
}

void NeedsUnconnectedView::HandleForceConnect() {
    if (std::exchange(_connectedClicked, true))
        return;
    const bool isMock = EngineLink::Instance().RobotConnectionType() == EngineLink::ConnectionType::Mock;
    const Event<>& pressed = isMock ? OnMockConnectButtonPressed : OnConnectButtonPressed;
    // Without a listener no flow would come to cover this screen, so it is not set to hide.
    if (pressed.IsEmpty())
        return;
    Timers::After(kHideDelay, {this, &Self::Hide}); // first, so that a handler can cancel it
    pressed();
}

void NeedsUnconnectedView::CancelConnect() {
    // A failure 0.4 seconds after the press cancels the hide that is still pending, which would
    // otherwise follow the line below. After 2 seconds the view is already hidden, and
    // `setVisible` brings it back.
    Timers::Cancel({this, &Self::Hide});
    setVisible(true);
    _connectedClicked = false;
}

void NeedsUnconnectedView::ShowGameLost(bool lost, int sparksGivenBack) {
    // The count first: the label's key follows the change, and is translated with it.
    _textLabel->SetFormattingArgs({sparksGivenBack});
    // Exchanged before the test below, so that both fields are stored whichever of them differs.
    // Going from false and 0 to true and 5 emits one signal; the same call again emits none.
    const bool changed = std::exchange(_gameLost, lost) != lost;
    if (std::exchange(_sparksGivenBack, sparksGivenBack) != sparksGivenBack || changed)
        emit gameLostChanged();
}

void NeedsUnconnectedView::OpenSettings() {
    UIManager::OpenModal<SettingsModal>(_settingsModalPrefab.LoadNow(), {},
                                        {this, [this](SettingsModal* settings) { settings->Initialize(this); }});
}

} // namespace Quor::Tumbo
