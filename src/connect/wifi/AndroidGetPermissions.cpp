/*
 * Walks the player through up to three conditions: Wi-Fi on, location permission granted, and
 * location service on where it is needed. `InitStage` gives the one shared button a text and an
 * action. A press runs that action, which either goes on to the next check or sends a request and
 * waits in `AwaitAnswer` for the reply. The chain ends in `OnStageComplete` or in the flow's
 * `UseOldFlow`.
 */
#include "connect/wifi/AndroidGetPermissions.h"

#include "connect/wifi/AndroidConnectionFlow.h"
#include "engine/java/JavaUtils.h"
#include "engine/settings/QuorPrefs.h"
#include "platform/phone/Phone.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {
namespace {

constexpr const char* kViewName = "android_get_permissions";

// Android answers true after a plain refusal and false once the player has ruled out further
// requests, in which case asking again would show no dialog.
bool MayAskForLocationAgain() {
    return Phone::Instance().CurrentActivity().Call<bool>("shouldShowRequestPermissionRationale",
                                                          QString("android.permission.ACCESS_COARSE_LOCATION"));
}

} // namespace

void AndroidGetPermissions::Start() {
    _cancelButton->Initialize({&Flow(), &AndroidConnectionFlow::UseOldFlow}, "cancel_button", kViewName);
    // The lambda looks `_action` up at the time of the press, so a stage can change what the
    // button does without initializing it again.
    _executeButton->Initialize({this, [this] { _action(); }}, "ok_button", kViewName);
    CheckWifi();
}

void AndroidGetPermissions::CheckWifi() {
    if (WifiUtil::IsWifiEnabled())
        return CheckLocationPermission();
    const auto enable = [this] {
        WifiUtil::EnableWifi();
        CheckLocationPermission();
    };
    InitStage("#wifi.enableWifi", {this, enable});
}

void AndroidGetPermissions::CheckLocationPermission() {
    _asksForLocation = true;
    emit asksForLocationChanged();
    if (WifiUtil::HasLocationPermission())
        return CheckLocationService(false);
    InitStage("#wifi.locationPermission", {this, [this] { RequestLocationPermission(Attempt::First); }});
}

void AndroidGetPermissions::RequestLocationPermission(Attempt attempt) {
    const auto answered = [this, attempt](bool isGranted) {
        if (isGranted)
            return CheckLocationService(true);
        if (attempt == Attempt::Last || !MayAskForLocationAgain())
            return FailPermanently();
        InitStage("#wifi.pleaseLocationPermission", {this, [this] { RequestLocationPermission(Attempt::Last); }});
    };
    // Listens before the request goes out, so that an early answer is not missed.
    AwaitAnswer("permissionResult", {this, answered});
    WifiUtil::RequestLocationPermission();
}

void AndroidGetPermissions::CheckLocationService(bool wasPermissionJustGranted) {
    if (!WifiUtil::NeedLocationService())
        return OnStageComplete();
    // A player who has just granted the permission goes straight on to the request; one who had
    // granted it earlier first sees the explanation.
    if (wasPermissionJustGranted)
        return EnableLocationService(Attempt::First);
    InitStage("#wifi.enableLocation", {this, [this] { EnableLocationService(Attempt::First); }});
}

void AndroidGetPermissions::EnableLocationService(Attempt attempt) {
    const auto answered = [this, attempt](bool isEnabled) {
        if (isEnabled)
            return OnStageComplete();
        // Unlike a refused permission, this leaves the preferences as they are.
        if (attempt == Attempt::Last)
            return Flow().UseOldFlow();
        InitStage("#wifi.pleaseEnableLocation", {this, [this] { EnableLocationService(Attempt::Last); }});
    };
    AwaitAnswer("locationResult", {this, answered});
    LocationUtil::RequestEnableLocation();
}

void AndroidGetPermissions::FailPermanently() {
    QuorPrefs::SetInt(QuorPrefs::Prefs::AndroidAutoConnectDisabled, 1);
    QuorPrefs::Save();
    Flow().UseOldFlow();
}

void AndroidGetPermissions::InitStage(const QString& key, Callback<void()> action) {
    _instructions->SetText(key);
    _action = std::move(action);
    // While an answer is awaited the action is null, and the locked button keeps it from being
    // called.
    _executeButton->SetInteractable(_action.IsSet());
}

void AndroidGetPermissions::AwaitAnswer(const QString& tag, Callback<void(bool)> answered) {
    InitStage("#label.waiting", nullptr);
    const auto heard = [this, answered](const QStringList& parameters) {
        // Comes before the answer is handled, since a granted permission may at once start the
        // wait for "locationResult", whose listener has to survive.
        ClearJavaListeners();
        // A missing parameter reads as an empty string and so counts as a no.
        answered(parameters.value(0).compare(u"true", Qt::CaseInsensitive) == 0);
    };
    Listen(tag, {this, heard});
}

} // namespace Quor::Tumbo
