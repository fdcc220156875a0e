/*
 * Forwards calls to the phone's Java helper classes by method name and hands back the converted
 * result. The Wi-Fi calls go through CallWifiJava and the location call through CallLocationJava,
 * while the permission calls use a class looked up here or the current activity. No state is kept
 * on this side. The names are plain strings, so renaming a Java method does not stop this code
 * from compiling, and both sides have to be changed together.
 */
#include "engine/java/JavaUtils.h"

#include "engine/native/TumboBinding.h"
#include "platform/phone/Phone.h"

namespace Quor::Tumbo {
namespace {

// Looks the class up anew on each call, so nothing here holds a Java reference between calls.
JavaObject PermissionUtilClass() {
    return Phone::Instance().JavaClass("com.quor.util.PermissionUtil");
}

} // namespace

// Both times are plain ints in milliseconds, so the compiler would not notice them being swapped.
void WifiUtil::BeginPingTest(const QString& address, int timeoutMs, int retryDelayMs) {
    TumboBinding::CallWifiJava("beginPingTest", address, timeoutMs, retryDelayMs);
}

void WifiUtil::EndPingTest() {
    TumboBinding::CallWifiJava("endPingTest");
}

bool WifiUtil::IsPingSuccessful() {
    return TumboBinding::CallWifiJava<bool>("isPingSuccessful");
}

QString WifiUtil::GetCurrentSSID() {
    return TumboBinding::CallWifiJava<QString>("getCurrentSSID");
}

QString WifiUtil::GetCurrentStatus() {
    return TumboBinding::CallWifiJava<QString>("getCurrentStatus");
}

bool WifiUtil::IsTumboSSID(const QString& ssid) {
    return TumboBinding::CallWifiJava<bool>("isTumboSSID", ssid);
}

bool WifiUtil::IsWifiEnabled() {
    return TumboBinding::CallWifiJava<bool>("isWifiEnabled");
}

void WifiUtil::EnableWifi() {
    TumboBinding::CallWifiJava("enableWifi");
}

bool WifiUtil::IsPermissionIssue() {
    return TumboBinding::CallWifiJava<bool>("isPermissionIssue");
}

bool WifiUtil::HasLocationPermission() {
    return TumboBinding::CallWifiJava<bool>("hasLocationPermission");
}

void WifiUtil::RequestLocationPermission() {
    TumboBinding::CallWifiJava("requestLocationPermission");
}

bool WifiUtil::NeedLocationService() {
    return TumboBinding::CallWifiJava<bool>("needLocationService");
}

bool WifiUtil::RequestScan() {
    return TumboBinding::CallWifiJava<bool>("requestScan");
}

// Starts no scan itself: call RequestScan and wait for its message before reading the names.
QStringList WifiUtil::GetSSIDs() {
    return TumboBinding::CallWifiJava<QStringList>("getSSIDs");
}

bool WifiUtil::IsExistingConfigurationForNetwork(const QString& ssid) {
    return TumboBinding::CallWifiJava<bool>("isExistingConfigurationForNetwork", ssid);
}

bool WifiUtil::ConnectExisting(const QString& ssid, int timeoutMs) {
    return TumboBinding::CallWifiJava<bool>("connectExisting", ssid, timeoutMs);
}

bool WifiUtil::Connect(const QString& ssid, const QString& password, int timeoutMs) {
    return TumboBinding::CallWifiJava<bool>("connect", ssid, password, timeoutMs);
}

bool WifiUtil::Reconnect(int timeoutMs) {
    return TumboBinding::CallWifiJava<bool>("reconnect", timeoutMs);
}

bool WifiUtil::DidPasswordFail() {
    return TumboBinding::CallWifiJava<bool>("didPasswordFail");
}

void WifiUtil::Disconnect() {
    TumboBinding::CallWifiJava("disconnect");
}

void LocationUtil::RequestEnableLocation() {
    // The activity is fetched once, so that the dispatcher passed along belongs to that same
    // activity.
    const JavaObject activity = TumboBinding::GetCurrentActivity();
    TumboBinding::CallLocationJava("requestEnableLocation", activity, activity.Call<JavaObject>("getDispatcher"));
}

bool PermissionUtil::HasPermission(const QString& permission) {
    return PermissionUtilClass().Call<bool>("hasPermission", permission);
}

bool PermissionUtil::ShouldShowRationale(const QString& permission) {
    return PermissionUtilClass().Call<bool>("shouldShowRationale", permission);
}

void PermissionUtil::OpenAppSettings() {
    PermissionUtilClass().Call("openAppSettings");
}

void PermissionUtil::RequestPermission(const QString& permission, const QString& objectName,
                                       const QString& methodName) {
    // This request goes to the activity, not to the permission class. The receiver is passed by
    // name, so an object must still answer to `objectName` when the outcome arrives.
    TumboBinding::GetCurrentActivity().Call("appRequestPermission", permission, objectName, methodName);
}

} // namespace Quor::Tumbo
