#pragma once

#include "platform/phone/Phone.h"

#include <QList>

namespace Quor::Tumbo::Standin {

struct StorageState {
    bool granted = true;
    bool userGrants = true;     ///< What the user does when asked, in the system's dialog or in its settings.
    bool showRationale = false; ///< Becomes true once the user has refused the dialog.
};

struct LocationState {
    bool granted = true;
    bool userGrants = true;
    bool mayAskAgain = true; ///< False when a refusal is for good.
    bool serviceOn = true;
    bool userEnablesService = true;
};

struct WifiNetwork {
    QString ssid;
    QString password;
    bool known = false; ///< The phone has joined it before and needs no password.
};

struct WifiState {
    static constexpr QLatin1StringView kRobotSsid{"Tumbo_4A7B21"};
    static constexpr QLatin1StringView kRobotPassword{"TUMBO1234567"};
    static constexpr QLatin1StringView kHomeSsid{"Home"};

    bool enabled = true;
    QString currentSsid = kRobotSsid; ///< Empty when the phone is on no network.
    QList<WifiNetwork> networks{{kRobotSsid, kRobotPassword}, {kHomeSsid, {}, true}};
    bool scanned = false;         ///< A scan has listed the networks.
    bool robotAnswersPing = true; ///< While the phone is on a robot's network.
    int scanPermissionIssues = 0; ///< This many scans report a missing permission instead of results.
    int failingJoins = 0;         ///< This many joins fail whatever the password; -1 for all of them.
    QString address = "172.31.1.2";
};

struct DownloaderState {
    bool externalStorage = true;
    bool filesPresent = false;
    /// The download goes through these states, half a second each, and stays in the last.
    QList<int> states{2, 3, 4, 4, 4, 5};
};

/// All that the stand-in phone answers from. By default it is a recent phone that is already on the robot's network.
struct PhoneState {
    DeviceFacts device{.model = "Stand-in phone"};
    MotionReading motion;

    int sdkLevel = 33;
    QStringList supportedAbis{"x86_64"};
    bool isKindle = false;
    qint64 installTime = 0;                  ///< In seconds since 1970; the app reads 0 as today.
    QString versionName = TUMBO_APP_VERSION; ///< The app's meta-data "lumVersionName"; empty for none.

    StorageState storage;
    LocationState location;
    WifiState wifi;
    DownloaderState downloader;
};

} // namespace Quor::Tumbo::Standin
