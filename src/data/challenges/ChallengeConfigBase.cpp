/*
 * Gives access to the shared table of configuration types and describes the one JSON field common
 * to all configurations.
 */
#include "data/challenges/ChallengeConfigBase.h"

#include "platform/core/Runtime.h"

namespace Quor::Tumbo {

JsonTypeTable<ChallengeConfigBase>& ChallengeConfigBase::JsonTypes() {
    return Runtime::Service<JsonTypeTable<ChallengeConfigBase>>();
}

void ChallengeConfigBase::Describe(JsonFields& f) {
    f("_SkillConfig", _skillConfig);
}

} // namespace Quor::Tumbo
