/*
 * Looks up a configured host name and takes any address found as a sign of a connection. The
 * start-up check reports its result onwards, while the polled check keeps its own answer in
 * `_isConnected`.
 */
#include "app/startup/InternetCheck.h"

#include "data/segmentation/SegmentationService.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/files/Settings.h"
#include "platform/net/Network.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {
namespace {

constexpr double kSecondsBetweenLookUps = 1;

const QString& Host() {
    return Settings::Instance().internetCheckHost;
}

} // namespace

InternetCheck& InternetCheck::Instance() {
    return Runtime::Service<InternetCheck>();
}

void InternetCheck::StartConnectionCheck() {
    if (!Host().isEmpty())
        Network::LookUpAsync(Host(), {this, &InternetCheck::HandleGetHostAddresses});
}

void InternetCheck::HandleGetHostAddresses(const QStringList& addresses) {
    const bool isConnected = !addresses.isEmpty();
    Lum::Event("StartupManager.HasInternetConnectivity", ToText(isConnected));
    SegmentationService::Instance().UpdateInternetConnectivity(isConnected);
}

// Never waits: it returns the last stored answer, even when this call has just begun a new
// look-up.
bool InternetCheck::IsConnectedToInternet() {
    if (_nextLookUp.HasPassed())
        LookUp();
    return _isConnected;
}

// Joins a look-up that is already under way instead of starting a second one.
Routine InternetCheck::Refresh() {
    LookUp();
    while (_isLookingUp)
        co_await NextFrame();
}

void InternetCheck::LookUp() {
    if (std::exchange(_isLookingUp, true))
        return;
    const auto store = [this](const QStringList& addresses) {
        _isConnected = !addresses.isEmpty();
        _isLookingUp = false;
        // The pause counts from the answer, not from the request, so a slow look-up is still
        // followed by a full second's rest.
        _nextLookUp = Deadline(kSecondsBetweenLookUps, Deadline::Clock::Real);
    };
    Network::LookUpAsync(Host(), {this, store});
}

} // namespace Quor::Tumbo
