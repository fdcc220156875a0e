/*
 * Reads an optional JSON file from the phone's data folder into a PhoneState. WithSettingsFile
 * hands the parsed file to ReadJson, and the DescribeJson overloads pair each key with the field
 * that it fills, the one for PhoneState naming the groups that the others describe. File and JSON
 * errors leave as std::runtime_error with a text for the user.
 */
#include "standin/phone/PhoneSettings.h"

#include "platform/json/Json.h"

#include "platform/files/Files.h"

#include <QFileInfo>

namespace Quor::Tumbo::Standin {

static void DescribeJson(JsonFields& f, StorageState& storage) {
    f("granted", storage.granted);
    f("userGrants", storage.userGrants);
    f("showRationale", storage.showRationale);
}

static void DescribeJson(JsonFields& f, LocationState& location) {
    f("granted", location.granted);
    f("userGrants", location.userGrants);
    f("mayAskAgain", location.mayAskAgain);
    f("serviceOn", location.serviceOn);
    f("userEnablesService", location.userEnablesService);
}

static void DescribeJson(JsonFields& f, WifiNetwork& network) {
    // The name is the one required key, since networks are looked up by it.
    f.Required("ssid", network.ssid);
    f("password", network.password);
    f("known", network.known);
}

static void DescribeJson(JsonFields& f, WifiState& wifi) {
    f("enabled", wifi.enabled);
    f("currentSsid", wifi.currentSsid);
    f("networks", wifi.networks);
    f("scanned", wifi.scanned);
    f("robotAnswersPing", wifi.robotAnswersPing);
    f("scanPermissionIssues", wifi.scanPermissionIssues);
    f("failingJoins", wifi.failingJoins);
    f("address", wifi.address);
}

static void DescribeJson(JsonFields& f, DownloaderState& downloader) {
    f("externalStorage", downloader.externalStorage);
    f("filesPresent", downloader.filesPresent);
    f("states", downloader.states);
}

// The device's figures stand at the top level of the file, not in a group of their own. The motion
// and versionName have no key here, so they keep what the caller set.
static void DescribeJson(JsonFields& f, PhoneState& state) {
    f("model", state.device.model);
    f("dpi", state.device.dpi);
    f("systemMemoryMb", state.device.systemMemoryMb);
    f("graphicsMemoryMb", state.device.graphicsMemoryMb);
    f("sdkLevel", state.sdkLevel);
    f("supportedAbis", state.supportedAbis);
    f("isKindle", state.isKindle);
    f("installTime", state.installTime);
    f("storage", state.storage);
    f("location", state.location);
    f("wifi", state.wifi);
    f("downloader", state.downloader);
}

PhoneState WithSettingsFile(PhoneState state) {
    const QString path = state.device.persistentFolder + '/' + kPhoneSettingsFile;
    const auto failure = [&path](const char* reason) {
        return std::runtime_error(QString("cannot use %1: %2").arg(path, reason).toStdString());
    };
    // exists() follows links and is false for one whose target is gone. The second test sends such
    // a link on to the read, so that it does not pass for a missing file.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return state;
    try {
        ReadJson(JsonValue::Parse(ReadDataFile(path)), state);
    } catch (const FileError& error) { // which names the file itself
        throw std::runtime_error(std::string("cannot use ") + error.what());
    } catch (const JsonError& error) {
        throw failure(error.what());
    }
    return state;
}

} // namespace Quor::Tumbo::Standin
