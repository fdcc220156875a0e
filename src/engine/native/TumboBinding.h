#pragma once

#include "platform/phone/JavaObject.h"

#include <QUuid>

#include <optional>

namespace Quor::Util::QuorLab {
enum class AssignmentStatus : std::uint8_t;
}

namespace Quor::Tumbo {

class JsonValue;

/// The app's door to the two things outside it: the engine library's life cycle and small calls, and the Java side's
/// activity and helper classes. `WifiUtil` and `LocationUtil` name those helpers' methods.
class TumboBinding {
public:
    static constexpr int kOreoSdkVersion = 26;

    /// Adds "appRunId" to the document and starts the engine library. A failure is logged.
    static void Startup(JsonValue configurationData);
    static void Shutdown();
    /// Whether the library was started with success and not shut down since.
    static bool IsInitialized();

    /// These two do nothing unless the library is initialized.
    static void WifiSetup(const QString& wifiSSID, const QString& wifiPasskey);
    static void SendToClipboard(const QString& log);

    /// Asks which variation of an experiment the current robot gets; there is no key when the engine does not answer.
    static Util::QuorLab::AssignmentStatus QuorLabActivateExperiment(const QString& experimentKey,
                                                                     std::optional<QString>& variationKey);
    static std::optional<QString> QuorLabActivateExperiment(const QString& experimentKey);

    static QString GetDeviceIDFilePath(const QString& persistentDataPath);

    static JavaObject GetCurrentActivity();
    static JavaObject GetWifiUtilClass();
    static JavaObject GetLocationUtilClass();

    template <class Result = void, class... Parameters>
    static Result CallWifiJava(std::string_view method, const Parameters&... parameters) {
        return GetWifiUtilClass().Call<Result>(method, parameters...);
    }

    template <class Result = void, class... Parameters>
    static Result CallLocationJava(std::string_view method, const Parameters&... parameters) {
        return GetLocationUtilClass().Call<Result>(method, parameters...);
    }

    /// The same for the whole run.
    static QUuid AppRunId();
    static int GetAndroidSDKVersion();
    static bool IsOreoOrNewer() { return GetAndroidSDKVersion() >= kOreoSdkVersion; }
    /// In seconds since 1970 UTC.
    static double GetInstallTimestamp();

private:
    static QUuid GetAppRunId();
};

} // namespace Quor::Tumbo
