/*
 * Keeps one shared request list in the runtime and finds its entries by engine id or by challenge
 * id, with linear searches that stop at the first match.
 */
#include "games/requests/RequestGameListConfig.h"

#include "platform/core/Runtime.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo {

void RequestGameConfig::Describe(JsonFields& f) {
    f("ChallengeID", ChallengeID);
    f("RequestGameID", RequestGameID);
    f("RequestAcceptedAnimationTrigger", RequestAcceptedAnimationTrigger);
}

const RequestGameListConfig* RequestGameListConfig::Instance() {
    return Runtime::Find<RequestGameListConfig>();
}

// Passing null takes the installed list away, so code that starts from Instance() has to check for
// null, as GetDataForGameID does.
void RequestGameListConfig::SetInstance(std::shared_ptr<RequestGameListConfig> config) {
    if (config)
        Runtime::Install(std::move(config));
    else
        Runtime::Remove<RequestGameListConfig>();
}

// The result points into RequestList: it is good only while this config lives and the vector is
// not changed.
const RequestGameConfig* RequestGameListConfig::FindByGameID(UnlockId id) const {
    const auto found =
        std::ranges::find(RequestList, id, [](const auto& entry) { return entry.RequestGameID.Value(); });
    return found == RequestList.end() ? nullptr : &*found;
}

const RequestGameConfig* RequestGameListConfig::FindByChallengeID(const QString& id) const {
    const auto found = std::ranges::find(RequestList, id, &RequestGameConfig::ChallengeID);
    return found == RequestList.end() ? nullptr : &*found;
}

void RequestGameListConfig::Describe(JsonFields& f) {
    f("RequestList", RequestList);
}

} // namespace Quor::Tumbo
