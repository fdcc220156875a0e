#pragma once

#include "data/skills/GameSkillConfig.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo {

/// What every game's configuration has. A game derives its own and adds it to `JsonTypes` before the challenge list
/// is loaded, which then names it in "$type".
class ChallengeConfigBase {
public:
    static JsonTypeTable<ChallengeConfigBase>& JsonTypes();

    virtual ~ChallengeConfigBase() = default;

    virtual int NumCubesRequired() const = 0;
    virtual int NumPlayersRequired() const = 0;
    /// It has no levels for a game in which the robot does not adapt.
    const GameSkillConfig& SkillConfig() const { return _skillConfig; }

    /// An override calls this one too.
    virtual void Describe(JsonFields& f);

private:
    GameSkillConfig _skillConfig;
};

} // namespace Quor::Tumbo
