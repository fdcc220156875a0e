/*
 * Runs one `AndroidConnectionFlow` at a time and turns its events into `JoinStarted`,
 * `JoinInterrupted` and `Finished`. A restart destroys the old flow and makes a new one.
 * Completion and cancellation both end in `Finish`, which removes the flow before it asks for the
 * background and reports.
 */
#include "connect/flow/WifiJoinStep.h"

#include "connect/flow/ConnectionFlowScreens.h"
#include "connect/flow/ConnectionHistory.h"
#include "connect/wifi/AndroidConnectionFlow.h"
#include "engine/native/TumboBinding.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {
namespace {

constexpr const char* kLogSource = "ConnectionFlow.ShowAndroid";

} // namespace

bool WifiJoinStep::SuitsThisPhone() {
    return AndroidConnectionFlow::IsAvailable() && !TumboBinding::IsOreoOrNewer();
}

void WifiJoinStep::ShowSearchForTumboAndroid() {
    DestroyAndroidFlow();
    _screens->CloseBackground();
    Lum::Info(kLogSource, "Instantiating android flow");
    auto* flow = Scene::Instantiate<AndroidConnectionFlow>(_androidConnectionFlowPrefab, this);
    if (!flow)
        return HandleCancelled();
    _androidConnectionFlowInstance = flow;
    flow->OnRestartFlow += {this, &WifiJoinStep::ShowSearchForTumboAndroid};
    flow->OnStartConnect += {this, [this] { _screens->WithBackground({this, &WifiJoinStep::ShowJoining}); }};
    flow->OnJoinInterrupted += {this, &WifiJoinStep::HideJoining};
    flow->OnScreenComplete += {this, &WifiJoinStep::HandleComplete};
    flow->OnCancelFlow += {this, &WifiJoinStep::HandleCancelled};
    // Comes last because the flow may complete within this call, and its handlers must be attached
    // by then.
    flow->Initialize(ConnectionHistory::Instance().connectionRejectedSsid.isEmpty());
}

void WifiJoinStep::ShowJoining() {
    _screens->searchFailed.Destroy();
    // The listener makes the search screen during this event, so the panel can only be added
    // afterwards, if both still exist.
    JoinStarted();
    if (_androidConnectionFlowInstance && _screens->search.Exists())
        _androidConnectionFlowInstance->AddConnectingPrefab(_screens->search.Get());
}

// Left running, the search would give up over a player who is still typing the password.
void WifiJoinStep::HideJoining() {
    _screens->search.Destroy();
    _screens->searchFailed.Destroy();
    JoinInterrupted();
}

void WifiJoinStep::HandleComplete(bool success) {
    Lum::Info(kLogSource, "OnComplete: " + ToText(success));
    Finish(success);
}

void WifiJoinStep::HandleCancelled() {
    Lum::Info(kLogSource, "CancelAndroid");
    // Paused before `Finished` is raised, so that a listener does not read an earlier successful
    // ping.
    if (ConnectionHistory::Instance().IsOnRejectedNetwork())
        _pingStatus->PausePing();
    Finish(false);
}

void WifiJoinStep::Finish(bool success) {
    DestroyAndroidFlow();
    _screens->WithBackground({this, [this, success] { Finished(success); }});
}

void WifiJoinStep::DestroyAndroidFlow() {
    // The pointer is cleared first, so a call that comes back here during the shutdown finds
    // nothing to destroy twice.
    if (AndroidConnectionFlow* flow = std::exchange(_androidConnectionFlowInstance, nullptr)) {
        flow->Disable();
        Destroy(flow);
    }
}

} // namespace Quor::Tumbo
