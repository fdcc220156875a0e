#pragma once

#include "data/challenges/ChallengeConfigBase.h"

namespace Quor::Tumbo {

/// Say-text needs no cubes and one person.
class TumboSaysGameConfig : public ChallengeConfigBase {
public:
    int NumCubesRequired() const override { return 0; }
    int NumPlayersRequired() const override { return 1; }
};

} // namespace Quor::Tumbo
