/*
 * Keeps a local copy of the engine's feature toggles and answers lookups from it. A connection
 * empties the copy and sends a request; the reply fills the map and then marks the data as
 * received. Until `Initialize` has run, neither connections nor replies reach this class.
 */
#include "data/features/FeatureGate.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/reports/ConnectionReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {

FeatureGate& FeatureGate::Instance() {
    return Runtime::Service<FeatureGate>();
}

void FeatureGate::Initialize() {
    EngineLink::Instance().ConnectedToClient += {this, &FeatureGate::RequestData};
    EngineLink::Instance().AddCallback<ExternalInterface::FeatureToggles>({this, &FeatureGate::HandleFeatureToggles});
}

void FeatureGate::RequestData() {
    // Cleared together with the map, so that toggles from the last connection are not served while
    // the new reply is on its way.
    _hasReceivedData = false;
    _featureMap.clear();
    EngineLink::Instance().Send(ExternalInterface::RequestFeatureToggles());
}

bool FeatureGate::IsFeatureEnabled(FeatureType feature) const {
    return IsFeatureEnabled(EnumName(feature));
}

bool FeatureGate::IsFeatureEnabled(const QString& feature) const {
    // The check comes first, so the map is not read before a reply. Lookups use lower case:
    // "EduMode" is sought as "edumode".
    return CheckReceived("FeatureGate.IsFeatureEnabled") && _featureMap.value(feature.toLower());
}

void FeatureGate::SetFeatureEnabled(FeatureType feature, bool enabled) {
    // The result is ignored: an early call logs an error, yet still stores the value and sends it.
    CheckReceived("FeatureGate.SetFeatureEnabled");
    _featureMap[EnumName(feature).toLower()] = enabled;
    EngineLink::Instance().Send(ExternalInterface::SetFeatureToggle(feature, enabled));
    if (feature == FeatureType::EduMode)
        DataPersistenceManager::Instance().Data().DeviceSettings.SetEduModeActivated(false);
}

void FeatureGate::HandleFeatureToggles(const ExternalInterface::FeatureToggles& message) {
    const QStringList knownNames = EnumNames<FeatureType>();
    QString summary;
    QStringList enabledNames;
    for (const auto& toggle : message.features()) {
        const QString name = QString::fromStdString(toggle.name());
        _featureMap[name] = toggle.enabled();
        summary += "{ " + name + ": " + ToText(toggle.enabled()) + " }";
        if (toggle.enabled())
            enabledNames << name;
        // An unknown name is only logged. It is in the map by now, so the text overload can still
        // look it up.
        if (std::ranges::none_of(knownNames, [&](const QString& known) { return known.toLower() == name; }))
            Lum::Error("FeatureGate.HandleFeatureToggles", "received feature name " + name + " that is unknown to us");
    }
    Lum::Info("FeatureGate.ReceivedFeatureToggles", summary);
    Lum::Event("app.features_enabled", enabledNames.join(','));
    // Set last, once the map is filled; an empty reply counts as an answer too.
    _hasReceivedData = true;
}

bool FeatureGate::CheckReceived(const char* source) const {
    if (!_hasReceivedData)
        Lum::Error(source, "requesting feature flag when we haven't received data yet!");
    return _hasReceivedData;
}

} // namespace Quor::Tumbo
