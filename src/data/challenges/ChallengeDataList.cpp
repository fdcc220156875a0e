/*
 * Holds the installed challenge list and finds challenges in it by id. `GetChallengeDataById`
 * builds on `IndexOf` and turns an unknown id into null.
 */
#include "data/challenges/ChallengeDataList.h"

#include "data/skills/SkillSystem.h"
#include "platform/core/Runtime.h"

namespace Quor::Tumbo {

const ChallengeDataList* ChallengeDataList::Instance() {
    return Runtime::Find<ChallengeDataList>();
}

void ChallengeDataList::SetInstance(std::shared_ptr<ChallengeDataList> list) {
    if (list)
        SkillSystem::Instance().InitChallengeDefaults(Runtime::Install(list));
    else
        Runtime::Remove<ChallengeDataList>();
}

ChallengeDataPtr ChallengeDataList::GetChallengeDataById(const QString& id) const {
    const std::optional<int> index = IndexOf(id);
    return index ? ChallengeData[*index] : nullptr;
}

std::optional<int> ChallengeDataList::IndexOf(const QString& id) const {
    // The projection reads the id through each pointer, so no entry may be null.
    const auto found = std::ranges::find(ChallengeData, id, &Tumbo::ChallengeData::ChallengeID);
    if (found == ChallengeData.end())
        return std::nullopt;
    return static_cast<int>(found - ChallengeData.begin());
}

void ChallengeDataList::Describe(JsonFields& f) {
    f("ChallengeData", ChallengeData);
}

} // namespace Quor::Tumbo
