/*
 * Plays the phone's Wi-Fi and location helpers on top of the shared WifiState and LocationState.
 * The constructor publishes the Java members; simple questions are answered at once from the
 * state, while scans, joins and permission requests return first and report later through posted
 * messages. A join runs from Join to FinishJoin, and a join number drops the answer of one that
 * was replaced or left in between.
 */
#include "standin/phone/WifiService.h"

#include <QHostAddress>
#include <QtEndian>

namespace Quor::Tumbo::Standin {

namespace {

using Arguments = const JavaArguments&;

bool IsRobotSsid(const QString& ssid) {
    return ssid.startsWith(u"Tumbo_");
}

// Messages are lists of strings, so a flag travels as a word.
QString ToJavaText(bool value) {
    return value ? "true" : "false";
}

} // namespace

WifiService::WifiService(JavaSide& java, WifiState& wifi, LocationState& location)
    : _java(java), _wifi(wifi), _location(location) {
    // The ping follows the network even between tests: one screen ends the test that another still reads.
    const auto accept = [] {};
    // The functions hold this, so the service must live as long as the app can call these classes.
    JavaMembers wifiUtil{
        {"beginPingTest", accept},
        {"endPingTest", accept},
        {"isPingSuccessful", [this] { return _wifi.robotAnswersPing && IsRobotSsid(CurrentSsid()); }},
        {"isTumboSSID", [](Arguments in) { return IsRobotSsid(in.Text(0)); }},
        {"getCurrentSSID", [this] { return CurrentSsid(); }},
        {"getCurrentStatus", [this] { return Status(); }},
        {"isWifiEnabled", [this] { return _wifi.enabled; }},
        {"enableWifi", [this] { _wifi.enabled = true; }},
        {"isPermissionIssue", [this] { return !_location.granted || !_location.serviceOn; }},
        {"hasLocationPermission", [this] { return _location.granted; }},
        {"requestLocationPermission", [this] { Ask(_location.granted, _location.userGrants, "permissionResult"); }},
        {"needLocationService", [this] { return !_location.serviceOn; }},
        {"requestScan", [this] { return RequestScan(); }},
        {"getSSIDs", [this] { return ScannedSsids(); }},
        {"isExistingConfigurationForNetwork", [this](Arguments in) { return IsKnown(in.Text(0)); }},
        {"connectExisting", [this](Arguments in) { return JoinKnown(in.Text(0)); }},
        {"connect",
         [this](Arguments in) {
             return Join(WifiNetwork{in.Text(0), in.Text(1)});
         }},
        {"reconnect", [this] { return Join(_lastJoin); }},
        {"didPasswordFail", [this] { return _passwordFailed; }},
        {"disconnect", [this] { Leave(); }},
    };
    java.DefineClass("com.quor.util.WifiUtil", std::move(wifiUtil));

    const auto enableLocation = [this] { Ask(_location.serviceOn, _location.userEnablesService, "locationResult"); };
    java.DefineClass("com.quor.util.LocationUtil", {{"requestEnableLocation", enableLocation}});
}

// The address is worked out at each getIpAddress call, so an object fetched earlier still follows
// later joins.
JavaObject WifiService::Manager() {
    const JavaObject info = _java.MakeObject({{"getIpAddress", [this] { return Address(); }}});
    return _java.MakeObject({{"getConnectionInfo", [info] { return info; }}});
}

// Switching Wi-Fi off only hides currentSsid. Unless something clears it meanwhile, the phone is
// back on the same network when Wi-Fi is switched on again.
QString WifiService::CurrentSsid() const {
    return _wifi.enabled ? _wifi.currentSsid : QString();
}

QString WifiService::Status() const {
    if (_joining)
        return "CONNECTING";
    return CurrentSsid().isEmpty() ? "DISCONNECTED" : "CONNECTED";
}

QStringList WifiService::ScannedSsids() const {
    QStringList ssids;
    if (_wifi.enabled && _wifi.scanned)
        for (const WifiNetwork& network : std::as_const(_wifi.networks))
            ssids << network.ssid;
    return ssids;
}

// Returns the first match, or null. The pointer leads into the list itself, so FinishJoin can
// change the network through it, but it must not be kept across a change to the list.
WifiNetwork* WifiService::Find(const QString& ssid) {
    const auto found = std::ranges::find(_wifi.networks, ssid, &WifiNetwork::ssid);
    return found == _wifi.networks.end() ? nullptr : &*found;
}

bool WifiService::IsKnown(const QString& ssid) {
    const WifiNetwork* network = Find(ssid);
    return network && network->known;
}

int WifiService::Address() const {
    // Android keeps the first octet in the lowest byte.
    return CurrentSsid().isEmpty() ? 0 : static_cast<int>(qbswap(QHostAddress(_wifi.address).toIPv4Address()));
}

// True means only that the scan has begun. With scanPermissionIssues at 2, the first two scans
// post the issue and the third posts results. The list is empty if Wi-Fi went off while the scan
// ran.
bool WifiService::RequestScan() {
    if (!_wifi.enabled)
        return false;
    _java.Later([this] {
        if (_wifi.scanPermissionIssues > 0) {
            --_wifi.scanPermissionIssues;
            _java.Post({"scanPermissionsIssue"});
        } else {
            _wifi.scanned = true;
            _java.Post(QStringList{"scanResults"} + ScannedSsids());
        }
    });
    return true;
}

bool WifiService::JoinKnown(const QString& ssid) {
    // Passes on the stored entry with its password, so the comparison in FinishJoin succeeds
    // unless the entry changes before then.
    return IsKnown(ssid) && Join(*Find(ssid));
}

bool WifiService::Join(WifiNetwork credentials) {
    if (!_wifi.enabled || credentials.ssid.isEmpty())
        return false;
    // Leave comes first because it clears _joining and raises _joinNumber, which the answer below
    // captures. If one join holds 1 and a second starts with 2, the first answer finds a different
    // number and does nothing.
    Leave();
    _lastJoin = std::move(credentials);
    _joining = true;
    _passwordFailed = false;
    _java.Post({"wifiStatus", _lastJoin.ssid, Status()});
    _java.Later([this, number = _joinNumber] {
        if (number == _joinNumber)
            FinishJoin();
    });
    return true;
}

// Leave has already cleared the current network, so a join that fails leaves the phone on none.
// Only a wrong password sets _passwordFailed; a scripted failure or an unlisted network does not.
// A failingJoins of -1 skips both branches and is never counted down.
void WifiService::FinishJoin() {
    _joining = false;
    WifiNetwork* network = Find(_lastJoin.ssid);
    if (_wifi.failingJoins > 0) {
        --_wifi.failingJoins;
    } else if (network && _wifi.failingJoins == 0) {
        _passwordFailed = network->password != _lastJoin.password;
        network->known = !_passwordFailed;
        if (!_passwordFailed)
            _wifi.currentSsid = network->ssid;
    }
    _java.Post({"wifiStatus", _lastJoin.ssid, Status()});
    _java.Post({"connectionFinished", ToJavaText(CurrentSsid() == _lastJoin.ssid)});
}

void WifiService::Leave() {
    _wifi.currentSsid.clear();
    _joining = false;
    // Makes the answer of a join under way stale, so a disconnect also silences its final
    // messages.
    ++_joinNumber;
}

// Both flags are held by reference and read when the answer comes, so a change to the script
// within the delay still counts. A setting that is already on stays on, even if the user would
// refuse.
void WifiService::Ask(bool& setting, const bool& userAgrees, const QString& tag) {
    _java.Later([this, &setting, &userAgrees, tag] {
        setting = setting || userAgrees;
        _java.Post({tag, ToJavaText(setting)});
    });
}

} // namespace Quor::Tumbo::Standin
