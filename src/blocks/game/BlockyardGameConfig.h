#pragma once

#include "data/challenges/ChallengeConfigBase.h"

namespace Quor::Tumbo {

/// Block programming needs no cubes and one person.
class BlockyardGameConfig : public ChallengeConfigBase {
public:
    int NumCubesRequired() const override { return 0; }
    int NumPlayersRequired() const override { return 1; }
};

} // namespace Quor::Tumbo
