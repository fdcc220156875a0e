#pragma once

#include "data/challenges/ChallengeConfigBase.h"

namespace Quor::Tumbo {

/// Performances need no cubes and one person.
class TumboPerformsGameConfig : public ChallengeConfigBase {
public:
    int NumCubesRequired() const override { return 0; }
    int NumPlayersRequired() const override { return 1; }
};

} // namespace Quor::Tumbo
