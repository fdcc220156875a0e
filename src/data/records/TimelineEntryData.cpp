/*
 * Lists the saved members of a day's session and of the runs nested in it; a record at either
 * level keeps its own unknown members, so neither loses them on rewriting.
 */
#include "data/records/TimelineEntryData.h"

#include "platform/json/Json.h"

namespace Quor::Tumbo {

void CompletedChallengeData::Describe(JsonFields& f) {
    f("StartTime", StartTime);
    f("EndTime", EndTime);
    f("ChallengeId", ChallengeId);
    f("Won", Won);
    f.Others(OtherMembers);
}

void TimelineEntryData::Describe(JsonFields& f) {
    f("Date", Date);
    f("PlayTime", PlayTime);
    f("HasConnectedToTumbo", HasConnectedToTumbo);
    f("CompletedChallenges", CompletedChallenges);
    f("TotalWins", TotalWins);
    f("SparkCount", SparkCount);
    f.Others(OtherMembers);
}

} // namespace Quor::Tumbo
