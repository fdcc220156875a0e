#pragma once

// The helper classes of the phone's Java side, method by method. Any of these calls may throw a JavaException.

#include <QStringList>

namespace Quor::Tumbo {

/// Scanning for networks, joining one, and pinging the robot. What is answered later comes as a tagged message through
/// a JavaMessageReceiver.
class WifiUtil {
public:
    static void BeginPingTest(const QString& address, int timeoutMs, int retryDelayMs);
    static void EndPingTest();
    static bool IsPingSuccessful();

    static QString GetCurrentSSID();
    static QString GetCurrentStatus();
    static bool IsTumboSSID(const QString& ssid);
    static bool IsWifiEnabled();
    static void EnableWifi();

    static bool IsPermissionIssue();
    static bool HasLocationPermission();
    /// Answered by "permissionResult".
    static void RequestLocationPermission();
    static bool NeedLocationService();

    /// Answered by "scanResults" or "scanPermissionsIssue".
    static bool RequestScan();
    /// The names that the last scan found.
    static QStringList GetSSIDs();

    static bool IsExistingConfigurationForNetwork(const QString& ssid);
    /// These three are answered by "wifiStatus" and "connectionFinished".
    static bool ConnectExisting(const QString& ssid, int timeoutMs);
    static bool Connect(const QString& ssid, const QString& password, int timeoutMs);
    static bool Reconnect(int timeoutMs);
    static bool DidPasswordFail();
    static void Disconnect();
};

class LocationUtil {
public:
    /// Asks the user to switch location services on. Answered by "locationResult".
    static void RequestEnableLocation();
};

class PermissionUtil {
public:
    static bool HasPermission(const QString& permission);
    static bool ShouldShowRationale(const QString& permission);
    static void OpenAppSettings();
    /// The outcome, "true" or "false", goes to that method of that scene object: see `Phone::CallApp`.
    static void RequestPermission(const QString& permission, const QString& objectName, const QString& methodName);
};

} // namespace Quor::Tumbo
