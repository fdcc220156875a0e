/*
 * Lists the JSON fields of the speed tap configuration, from the whole game down to its
 * difficulties and their rounds; the key strings are the data format, so renaming one breaks
 * existing data.
 */
#include "games/speedtap/SpeedTapGameConfig.h"

#include "platform/json/ColorJson.h"

namespace Quor::Tumbo {

void SpeedTapRoundData::Describe(JsonFields& f) {
    f("_MidRoundMusic", _MidRoundMusic);
    f("SecondsBetweenHands", SecondsBetweenHands);
    f("SecondsHandDisplayed", SecondsHandDisplayed);
}

void SpeedTapDifficultyData::Describe(JsonFields& f) {
    // OnDifficultySet searches for this ID, so the order of the entries matters only for the
    // fallback to the first.
    f("DifficultyID", DifficultyID);
    f("Colors", Colors);
    f("SpeedTapRoundSettings", SpeedTapRoundSettings);
}

void SpeedTapGameConfig::Describe(JsonFields& f) {
    ChallengeConfigBase::Describe(f);
    f.Required("TapResolutionDelay", TapResolutionDelay);
    f.Required("Rounds", Rounds);
    f.Required("MaxScorePerRound", MaxScorePerRound);
    f.Required("MinIdleInterval_percent", MinIdleInterval_percent);
    f.Required("MaxIdleInterval_percent", MaxIdleInterval_percent);
    f.Required("BaseMatchChance", BaseMatchChance);
    f.Required("MatchChanceIncrease", MatchChanceIncrease);
    f.Required("TumboFakeoutChance", TumboFakeoutChance);
    f.Required("TumboTint", TumboTint);
    f.Required("Player1Tint", Player1Tint);
    f.Required("Player2Tint", Player2Tint);
    f.Required("Player1TintDim", Player1TintDim);
    f.Required("Player2TintDim", Player2TintDim);
    f("MPTimeBetweenRoundsSec", MPTimeBetweenRoundsSec);
    f("MPTimeSetupHoldSec", MPTimeSetupHoldSec);
    f.Required("_BetweenRoundMusic", _BetweenRoundMusic);
    // Not marked as required here, yet InitializeGame quits the challenge when the list is empty.
    f("DifficultySettings", DifficultySettings);
}

} // namespace Quor::Tumbo
