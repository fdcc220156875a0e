#pragma once

#include "data/challenges/ChallengeData.h"

namespace Quor::Tumbo {

/// The asset "ChallengeList": every minigame and activity. The robot stores its skill levels by position in this list,
/// so a new challenge goes at the end, and none is ever moved or taken out.
class ChallengeDataList {
public:
    /// Null until the list has been installed.
    static const ChallengeDataList* Instance();
    static void SetInstance(std::shared_ptr<ChallengeDataList> list);

    std::vector<ChallengeDataPtr> ChallengeData;

    ChallengeDataPtr GetChallengeDataById(const QString& id) const;
    std::optional<int> IndexOf(const QString& id) const;

    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
