#pragma once

#include "standin/phone/JavaSide.h"
#include "standin/phone/PhoneState.h"

namespace Quor::Tumbo::Standin {

/// The stand-in's Wi-Fi and location helper classes: scanning, joining, the ping, and the permissions behind them.
class WifiService {
public:
    WifiService(JavaSide& java, WifiState& wifi, LocationState& location);

    /// What the activity hands out as the system's Wi-Fi service.
    JavaObject Manager();

private:
    QString CurrentSsid() const;
    QString Status() const;
    QStringList ScannedSsids() const;
    WifiNetwork* Find(const QString& ssid);
    bool IsKnown(const QString& ssid);
    int Address() const;

    bool RequestScan();
    bool JoinKnown(const QString& ssid);
    bool Join(WifiNetwork credentials);
    void FinishJoin();
    void Leave();
    void Ask(bool& setting, const bool& userAgrees, const QString& tag);

    JavaSide& _java;
    WifiState& _wifi;
    LocationState& _location;
    WifiNetwork _lastJoin;
    int _joinNumber = 0; ///< Tells the join in progress from those that it replaced.
    bool _joining = false;
    bool _passwordFailed = false;
};

} // namespace Quor::Tumbo::Standin
