/*
 * Answers the app's requests that need no robot. The constructor subscribes a handler for each on
 * the bus and only then announces the UI device, so the app's answer finds them in place. Accept
 * replies to the handshake, and Load reports the loading progress in timed steps. Feature
 * overrides and the run id are kept in the shared Memory, while the locale and the pause flag live
 * only as long as this object.
 */
#include "standin/engine/link/AppLink.h"

#include "messages/commands/ConnectionCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/commands/ProgressCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/EngineReports.h"
#include "messages/reports/NotificationReports.h"

#include <algorithm>
#include <cctype>

namespace Quor::Tumbo::Standin {
namespace {

constexpr int kLoadingSteps = 5;
constexpr double kLoadingStepSeconds = 0.1;

/// The engine speaks of its locale in lower case, with "_": "en_us".
std::string EngineLocale(std::string locale) {
    std::ranges::replace(locale, '-', '_');
    // std::tolower is undefined for negative values, which a plain char can have, hence the
    // unsigned parameter.
    std::ranges::transform(locale, locale.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return locale;
}
constexpr std::string_view kBuildVersion = TUMBO_ENGINE_VERSION;
/// The keys of what a local notification may say, and of its titles.
const std::vector<std::string> kNotificationTexts{"notification.missesYou", "notification.hungry",
                                                  "notification.wantsToPlay", "notification.needsRepair"};
const std::vector<std::string> kNotificationTitles{"notification.title.tumbo", "notification.title.reminder"};

// Used both to store an override and to look it up, so the two keys agree in their letter case.
std::string FeatureName(FeatureType feature) {
    std::string name = Plix::EnumName(feature);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

} // namespace

// The exchange stores this run's id and yields the previous one in a single step. It reads _runId,
// which must therefore stay declared before _lastRunId, since members are initialized in the order
// of their declaration.
AppLink::AppLink(Bus& bus, Memory& memory, std::string runId)
    : _bus(bus), _memory(memory), _runId(std::move(runId)), _lastRunId(std::exchange(memory.lastRunId, _runId)) {
    bus.On(this, &AppLink::Accept);
    bus.On(this, &AppLink::Load);
    bus.On<RequestFeatureToggles>([this] { SendFeatures(); });
    bus.On<SetFeatureToggle>(
        [this](const auto& toggle) { _memory.featureOverrides[FeatureName(toggle.feature())] = toggle.value(); });
    bus.On<RequestDeviceData>([this] { SendDeviceData(); });
    bus.On<RequestNotificationTextKeys>(
        [this] { _bus.Send(NotificationTextKeys(kNotificationTexts, kNotificationTitles)); });
    bus.On<RequestLocale>([this] { _bus.Send(ResponseLocale(EngineLocale(_locale))); });
    bus.On<SetGameBeingPaused>([this](const auto& game) { _gamePaused = game.isPaused(); });
    bus.On<Ping>([this](const Ping& ping) {
        // Only a request is answered. Replying to a response as well could keep two sides
        // answering each other without end. The counter and the time go back unchanged, so the
        // sender can match the reply and work out the round trip.
        if (!ping.isResponse())
            _bus.Send(Ping(ping.counter(), ping.timeSent_ms(), true));
    });

    bus.journal.SetGlobal("$player_id", memory.deviceId);
    bus.Send(UiDeviceAvailable(UiConnectionType::UI, 1));
}

void AppLink::Accept(const ConnectToUiDevice& request) {
    UiDeviceConnected answer(request.connectionType(), request.deviceID(), 1, MessageEngineToGameHash,
                             MessageGameToEngineHash, kBuildVersion);
    // This fault does not hold the answer back; it goes out with both hashes zeroed in place of
    // the real ones.
    if (_bus.faults.Fails("ConnectToUiDevice")) {
        answer.toGamePlixHash().fill(0);
        answer.toEnginePlixHash().fill(0);
    }
    _bus.Send(answer);
}

void AppLink::Load(const StartEngine& request) {
    // An empty locale keeps the one from before, at first "en-US".
    if (!request.locale().empty())
        _locale = request.locale();
    _bus.Send(SupportInfo(_memory.deviceId));
    // Normally the ratio goes from 0.2 after 0.1 s to 1.0 after 0.5 s. With the fault, 5 / 2 gives
    // 2 steps, so the last report is 0.4 and loading never completes.
    const int lastStep = _bus.faults.Fails("StartEngine") ? kLoadingSteps / 2 : kLoadingSteps;
    for (int step = 1; step <= lastStep; ++step) {
        const float ratio = static_cast<float>(step) / kLoadingSteps;
        _bus.After(step * kLoadingStepSeconds, [this, ratio] { _bus.Send(EngineLoadingDataStatus(ratio)); });
    }
}

void AppLink::SendFeatures() {
    FeatureToggles toggles;
    for (const auto& entry : EnumEntries(FeatureType{})) {
        if (entry.first == FeatureType::Invalid)
            continue;
        const std::string name = FeatureName(entry.first);
        const auto chosen = _memory.featureOverrides.find(name);
        // A feature without an override is on, so only a stored false turns one off.
        toggles.features().emplace_back(name, chosen == _memory.featureOverrides.end() || chosen->second);
    }
    _bus.Send(toggles);
}

void AppLink::SendDeviceData() {
    _bus.Send(DeviceDataMessage({{DeviceDataType::DeviceID, _memory.deviceId},
                                 {DeviceDataType::DeviceModel, "Stand-in"},
                                 {DeviceDataType::AppRunID, _runId},
                                 {DeviceDataType::LastAppRunID, _lastRunId},
                                 {DeviceDataType::BuildVersion, kBuildVersion}}));
}

} // namespace Quor::Tumbo::Standin
