#pragma once

#include "messages/shared/UnlockEnums.h"
#include "platform/core/Event.h"
#include "platform/json/JsonValue.h"
#include "platform/json/OrderedMap.h"

#include <map>

namespace Quor::Tumbo {

class JsonFields;

enum class TrickStatType { ATTEMPTED, COMPLETED, FAILED, CANCELED };

/// How each trick has fared in this run of the app.
class SparkableThingStatistics {
public:
    class SparkableThingStat {
    public:
        void IncreaseStat(TrickStatType type);
        int Count(TrickStatType type) const {
            const auto count = _counts.find(type);
            return count == _counts.end() ? 0 : count->second;
        }

        /// Each gives the new count.
        Event<int> OnAttemptedChange, OnCompletedChange, OnFailedChange, OnCanceledChange;

    private:
        std::map<TrickStatType, int> _counts;
    };

    SparkableThingStat& GetSparkableThingStat(SparkableThings thing) { return _stats[thing]; }
    void RegisterTrickStat(SparkableThings thing, TrickStatType type) {
        GetSparkableThingStat(thing).IncreaseStat(type);
    }

    /// The counts are not saved: the file holds an empty object in their place.
    void Describe(JsonFields&) {}

private:
    std::map<SparkableThings, SparkableThingStat> _stats;
};

/// How often the robot has reported each error code: ever, and since it last woke up for a connection.
class RobotErrorStatistics {
public:
    const OrderedMap<int, int>& LifetimeErrorHistory() const { return _lifetime; }
    const OrderedMap<int, int>& SessionErrorHistory() const { return _session; }

    void TrackError(int errorCode);
    void ResetSessionHistory() { _session.clear(); }
    /// What the file held that this version does not know, written back as it came.
    JsonValue::Object OtherMembers;
    void Describe(JsonFields& f);

private:
    OrderedMap<int, int> _lifetime;
    OrderedMap<int, int> _session;
};

} // namespace Quor::Tumbo
