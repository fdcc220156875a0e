#pragma once

#include "messages/shared/EngineEnums.h"
#include "platform/json/OrderedMap.h"

#include <QObject>

namespace Quor::Tumbo {

namespace ExternalInterface {
class FeatureToggles;
}

/// Which features the app offers. The engine decides, and is asked each time its channel connects.
class FeatureGate : public QObject {
public:
    static FeatureGate& Instance();

    /// Starts listening to the engine link.
    void Initialize();
    void RequestData();

    /// False, with an error logged, until the engine has answered.
    bool IsFeatureEnabled(FeatureType feature) const;
    bool IsFeatureEnabled(const QString& feature) const;
    /// For developers; it lasts until the next connection.
    void SetFeatureEnabled(FeatureType feature, bool enabled);

    /// By lower-case feature name.
    const OrderedMap<QString, bool>& FeatureMap() const { return _featureMap; }

private:
    void HandleFeatureToggles(const ExternalInterface::FeatureToggles& message);
    bool CheckReceived(const char* source) const;

    OrderedMap<QString, bool> _featureMap;
    bool _hasReceivedData = false;
};

} // namespace Quor::Tumbo
