/*
 * Starts and stops the engine library, passes small requests to it, and reaches the Java side
 * through the phone's current activity. Startup sends the configuration to the engine and then
 * initializes the Java class; its success sets the flag that Shutdown, WifiSetup and
 * SendToClipboard check first. Result codes go through Succeeded, which logs failures, so callers
 * of this class get no error from those methods. The flag and the run's id live in one shared
 * BindingState.
 */
#include "engine/native/TumboBinding.h"

#include "engine/link/EngineLink.h"
#include "engine/native/EngineLibrary.h"
#include "engine/native/QuorResult.h"
#include "messages/shared/Experiments.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/json/JsonValue.h"
#include "platform/phone/Phone.h"
#include "platform/text/Guid.h"

#include <cstdlib>

namespace Quor::Tumbo {
namespace {

using namespace Util::QuorLab;

// Passed to the engine as the capacity of the response buffer, so a packed response has to fit in
// this many bytes.
constexpr size_t kExperimentResponseSize = 512;

struct BindingState {
    bool initialized = false;
    // Empty until AppRunId is first called.
    std::optional<QUuid> appRunId;
};

BindingState& State() {
    return Runtime::Service<BindingState>();
}

Lum::LumInstance Logger() {
    return Lum::LumInstance("TumboBinding");
}

// Logging is part of the check, which is why Shutdown and WifiSetup can ignore the answer. The
// text in `call` only labels the log entry.
bool Succeeded(int result, const char* call) {
    const auto code = static_cast<QuorResult>(result);
    if (code != QuorResult::RESULT_OK)
        Logger().Error(QString("TumboBinding.%1: error code %2").arg(call, EnumName(code)));
    return code == QuorResult::RESULT_OK;
}

// The robot's serial number in decimal, or an empty text when there is no link or the link knows
// no serial number.
std::string ExperimentUserId() {
    const EngineLink* link = EngineLink::Find();
    const auto serialNumber = link ? link->CurrentRobotSerialNumber() : std::nullopt;
    return serialNumber ? std::to_string(*serialNumber) : std::string();
}

} // namespace

void TumboBinding::Startup(JsonValue configurationData) {
    if (IsInitialized()) {
        Logger().Warn("Reinitializing because Startup was called twice...");
        Shutdown();
    }
    // Has to come before ToText below, since the engine sees only the text made there.
    configurationData.Set("appRunId", GuidText(AppRunId()));
    const int result = EngineLibrary::Instance().tumbo_startup(configurationData.ToText().constData());

    const JavaObject activity = GetCurrentActivity();
    const JavaObject dispatcher = activity.Call<JavaObject>("getDispatcher");
    Phone::Instance().JavaClass("com.quor.tumbo.TumboJava").Call("init", activity, dispatcher);

    // Set last, and only to true on RESULT_OK. After a failed start the flag stays false, so a
    // later Startup does not call tumbo_shutdown first.
    State().initialized = Succeeded(result, "Startup [tumbo_startup]");
}

void TumboBinding::Shutdown() {
    // The flag is cleared before the engine is called, so a second Shutdown does nothing, and a
    // shutdown that reports an error still leaves the binding uninitialized.
    if (std::exchange(State().initialized, false))
        Succeeded(EngineLibrary::Instance().tumbo_shutdown(), "Shutdown [tumbo_shutdown]");
}

bool TumboBinding::IsInitialized() {
    return State().initialized;
}

void TumboBinding::WifiSetup(const QString& wifiSSID, const QString& wifiPasskey) {
    // The UTF-8 texts are temporaries that last until the call returns. A failure logs the result
    // code, not the network's name or passkey.
    if (IsInitialized())
        Succeeded(EngineLibrary::Instance().tumbo_wifi_setup(qUtf8Printable(wifiSSID), qUtf8Printable(wifiPasskey)),
                  "WifiSetup [tumbo_wifi_setup]");
}

void TumboBinding::SendToClipboard(const QString& log) {
    if (IsInitialized())
        EngineLibrary::Instance().tumbo_send_to_clipboard(qUtf8Printable(log));
}

AssignmentStatus TumboBinding::QuorLabActivateExperiment(const QString& experimentKey,
                                                         std::optional<QString>& variationKey) {
    // Clears what the caller's variable held, so that an old key cannot be taken for the answer
    // when Invalid is returned.
    variationKey.reset();
    const auto request = Plix::Packed(ActivateExperimentRequest{experimentKey.toStdString(), ExperimentUserId()});
    std::array<std::uint8_t, kExperimentResponseSize> bytes{};
    // A result of 0 means that there is no response to unpack.
    if (!EngineLibrary::Instance().tumbo_activate_experiment(request.data(), request.size(), bytes.data(),
                                                             bytes.size()))
        return AssignmentStatus::Invalid;

    const auto response = Plix::Unpacked<ActivateExperimentResponse>(bytes);
    variationKey = QString::fromStdString(response.variation_key());
    return response.status();
}

std::optional<QString> TumboBinding::QuorLabActivateExperiment(const QString& experimentKey) {
    std::optional<QString> variationKey;
    // The status is dropped. No value means that the engine gave no response; a response with an
    // empty variation_key gives an empty text instead.
    QuorLabActivateExperiment(experimentKey, variationKey);
    return variationKey;
}

QString TumboBinding::GetDeviceIDFilePath(const QString& persistentDataPath) {
    // The engine hands over a C allocation, so it is released with std::free, after fromUtf8 has
    // copied the text. A null result gives an empty text.
    const std::unique_ptr<char, decltype(&std::free)> path(
        EngineLibrary::Instance().tumbo_get_device_id_file_path(qUtf8Printable(persistentDataPath)), &std::free);
    return QString::fromUtf8(path.get());
}

JavaObject TumboBinding::GetCurrentActivity() {
    return Phone::Instance().CurrentActivity();
}

JavaObject TumboBinding::GetWifiUtilClass() {
    return Phone::Instance().JavaClass("com.quor.util.WifiUtil");
}

JavaObject TumboBinding::GetLocationUtilClass() {
    return Phone::Instance().JavaClass("com.quor.util.LocationUtil");
}

QUuid TumboBinding::AppRunId() {
    // Java is asked once and the answer is kept, even the null id that fromString gives for a text
    // it cannot parse.
    if (!State().appRunId)
        State().appRunId = GetAppRunId();
    return *State().appRunId;
}

QUuid TumboBinding::GetAppRunId() {
    return QUuid::fromString(GetCurrentActivity().Get<QString>("APP_RUN_ID"));
}

int TumboBinding::GetAndroidSDKVersion() {
    return GetCurrentActivity().Call<int>("getSDKVersion");
}

double TumboBinding::GetInstallTimestamp() {
    return static_cast<double>(GetCurrentActivity().Call<qint64>("getAppInstallTime"));
}

} // namespace Quor::Tumbo
