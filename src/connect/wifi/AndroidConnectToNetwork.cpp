/*
 * Follows a Wi-Fi join through messages from the Java side and decides after a failure whether to
 * try again. `Start` notes the time, sets up the cancel button and labels, and registers the
 * listeners. A failed join then goes through `HandleConnectionFinished` to the flow's password
 * question or to `RetryOrGiveUp`, which weighs the attempts against the time since the start.
 * Success is not handled here; the flow notices it by its ping.
 */
#include "connect/wifi/AndroidConnectToNetwork.h"

#include "connect/wifi/AndroidConnectionFlow.h"
#include "engine/java/JavaUtils.h"
#include "engine/localization/Localization.h"
#include "platform/core/Lum.h"
#include "platform/scene/Timers.h"
#include "robot/analytics/LumTracker.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {
namespace {

using Self = AndroidConnectToNetwork;

constexpr int kNumRetryAttempts = 3;
constexpr double kMinFailureTimeSeconds = 10;
constexpr double kAutoFailureTimeSeconds = 30;
constexpr double kFailureDisplaySeconds = 3;

#ifdef NDEBUG
constexpr bool kShowsStatus = false;
#else
constexpr bool kShowsStatus = true;
#endif

// Looks the flow up at the moment of the call, since a button press or timer may come after it has
// gone; the call is then dropped.
void TellFlow(void (AndroidConnectionFlow::*what)()) {
    if (AndroidConnectionFlow* flow = AndroidConnectionFlow::Instance())
        (flow->*what)();
}

} // namespace

// Whichever step fails, the others must still give the player a way on.
void AndroidConnectToNetwork::Start() {
    // The start time comes first, because `RetryOrGiveUp` measures from it once messages arrive.
    static constexpr std::pair<const char*, void (Self::*)()> kSteps[] = {
        {"AndroidConnectToNetwork.Start.TrackConnectFlowStarted", &Self::TrackConnectFlowStarted},
        {"AndroidConnectToNetwork.Start.InitCancelButton", &Self::InitCancelButton},
        {"AndroidConnectToNetwork.Start.UpdateStatusLabels", &Self::ShowCurrentStatus},
        {"AndroidConnectToNetwork.Start.RegisterJavaListener", &Self::Listen},
    };
    for (const auto& [source, step] : kSteps) {
        try {
            (this->*step)();
        } catch (const std::exception& failure) {
            Lum::Error(source, failure);
        }
    }
}

void AndroidConnectToNetwork::TrackConnectFlowStarted() {
    _startTime = DateTime::UtcNow();
    LumTracker::Instance().TrackConnectFlowStarted();
}

void AndroidConnectToNetwork::InitCancelButton() {
    _cancelButton->Initialize({this, [] { TellFlow(&AndroidConnectionFlow::UseOldFlow); }}, "cancel_button",
                              "android_connect_to_network");
}

void AndroidConnectToNetwork::ShowCurrentStatus() {
    _ssidLabel->setVisible(kShowsStatus);
    _statusLabel->setVisible(kShowsStatus);
    UpdateStatusLabels(WifiUtil::GetCurrentSSID(), WifiUtil::GetCurrentStatus());
}

void AndroidConnectToNetwork::Listen() {
    const AndroidConnectionFlow* flow = AndroidConnectionFlow::Instance();
    if (!flow)
        return;
    const auto status = [this](const QStringList& told) { UpdateStatusLabels(told.value(0), told.value(1)); };
    RegisterJavaListener(flow->GetMessageReceiver(), "connectionFinished", {this, &Self::HandleConnectionFinished});
    RegisterJavaListener(flow->GetMessageReceiver(), "wifiStatus", {this, status});
}

void AndroidConnectToNetwork::UpdateStatusLabels(const QString& ssid, const QString& status) {
    _ssidLabel->SetPlainText(Localization::GetWithArgs("wifi.currentSsid", {ssid}));
    _statusLabel->SetPlainText(Localization::GetWithArgs("wifi.currentStatus", {status}));
}

void AndroidConnectToNetwork::HandleConnectionFinished(const QStringList& parameters) {
    // An empty message is ignored too, as `value(0)` then gives an empty string.
    if (IsDestroyed() || parameters.value(0) != "false")
        return;
    if (WifiUtil::DidPasswordFail())
        TellFlow(&AndroidConnectionFlow::HandleWrongPassword);
    else
        RetryOrGiveUp();
}

void AndroidConnectToNetwork::RetryOrGiveUp() {
    const double seconds = (DateTime::UtcNow() - _startTime).TotalSeconds();
    // Three attempts are enough only after 10 seconds, and past 30 seconds any failure is final.
    // Failures at 2, 5 and 8 seconds all lead to a retry, the third because 8 is not above 10; one
    // at 12 seconds then gives up. A single slow join that fails at 31 seconds is not repeated.
    const bool hasTriedEnough = _connectCount >= kNumRetryAttempts && seconds > kMinFailureTimeSeconds;
    if (seconds <= kAutoFailureTimeSeconds && !hasTriedEnough) {
        const bool hasStarted = WifiUtil::Reconnect(AndroidConnectionFlow::kTimeoutMs);
        // The count starts at 1 for the first join, so the first retry is reported as 2.
        return Lum::Event(hasStarted ? "android_connect.retry" : "android_connect.retry_failed",
                          QString::number(++_connectCount));
    }
    _statusLabel->SetPlainText("FAILED");
    Lum::Event("android_connect.failed", QString::number(seconds));
    Timers::After(kFailureDisplaySeconds, {this, [] { TellFlow(&AndroidConnectionFlow::ConnectionFailed); }});
}

} // namespace Quor::Tumbo
