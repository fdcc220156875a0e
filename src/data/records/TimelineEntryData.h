#pragma once

#include "messages/shared/UnlockEnums.h"
#include "platform/dates/Date.h"
#include "platform/json/JsonValue.h"
#include "platform/json/OrderedMap.h"

namespace Quor::Tumbo {

class JsonFields;

/// One run of a game or an activity.
struct CompletedChallengeData {
    DateTime StartTime;
    DateTime EndTime;
    std::optional<QString> ChallengeId;
    bool Won = false;

    /// What the file held that this version does not know, written back as it came.
    JsonValue::Object OtherMembers;
    void Describe(JsonFields& f);
};

/// The session of one bookkeeping day.
struct TimelineEntryData {
    Tumbo::Date Date;
    float PlayTime = 0;
    bool HasConnectedToTumbo = false;
    std::vector<CompletedChallengeData> CompletedChallenges;
    OrderedMap<QString, int> TotalWins;   ///< By challenge id.
    OrderedMap<UnlockId, int> SparkCount; ///< Sparked tricks that ran to success.

    /// What the file held that this version does not know, written back as it came.
    JsonValue::Object OtherMembers;
    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
