/*
 * Counts trick outcomes, telling listeners each new count, and robot errors, which are written to
 * the save file.
 */
#include "data/records/Statistics.h"

#include "platform/json/Json.h"

namespace Quor::Tumbo {

void SparkableThingStatistics::SparkableThingStat::IncreaseStat(TrickStatType type) {
    // Indexed by the value of TrickStatType, so both orders must agree: FAILED is 2 and raises
    // OnFailedChange.
    const std::array events{&OnAttemptedChange, &OnCompletedChange, &OnFailedChange, &OnCanceledChange};
    const int count = ++_counts[type];
    if (std::size_t(type) < events.size())
        (*events[std::size_t(type)])(count);
}

void RobotErrorStatistics::TrackError(int errorCode) {
    ++_lifetime[errorCode];
    ++_session[errorCode];
}

void RobotErrorStatistics::Describe(JsonFields& f) {
    f("LifetimeErrorHistory", _lifetime);
    f("SessionErrorHistory", _session);
    f.Others(OtherMembers);
}

} // namespace Quor::Tumbo
