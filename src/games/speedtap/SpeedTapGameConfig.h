#pragma once

#include "data/challenges/ChallengeConfigBase.h"
#include "data/challenges/MusicStateWrappers.h"
#include "platform/graphics/Color.h"

#include <vector>

namespace Quor::Tumbo {

/// The dark and lit times of the hands of one round, and the music meanwhile.
class SpeedTapRoundData {
public:
    /// `Invalid` stands for the challenge's own music.
    MusicStateWrapper MidRoundMusic() const { return _MidRoundMusic; }
    void Describe(JsonFields& f);

    MusicStateWrapper _MidRoundMusic;
    float SecondsBetweenHands = 1;
    float SecondsHandDisplayed = 1;
};

/// What one difficulty changes: the palette the patterns are drawn from, and the pace of each round. Later rounds
/// reuse the last round's entry.
class SpeedTapDifficultyData {
public:
    void Describe(JsonFields& f);

    int DifficultyID = 0;
    /// When given, in place of the rules' own palette. Three colours at least, and never red: red is the colour of the
    /// hand that must not be tapped.
    std::vector<Color> Colors;
    std::vector<SpeedTapRoundData> SpeedTapRoundSettings;
};

/// The authored rules of speed tap: its odds, its pace and the tints of a game of three.
class SpeedTapGameConfig : public ChallengeConfigBase {
public:
    int NumCubesRequired() const override { return 2; }
    int NumPlayersRequired() const override { return 1; }
    void Describe(JsonFields& f) override;

    MusicStateWrapper BetweenRoundMusic() const { return _BetweenRoundMusic; }

    float TapResolutionDelay = 0;
    /// Odd, so that a game cannot end level.
    int Rounds = 0;
    int MaxScorePerRound = 0;
    float MinIdleInterval_percent = 0;
    float MaxIdleInterval_percent = 0;
    float BaseMatchChance = 0;
    float MatchChanceIncrease = 0;
    float TumboFakeoutChance = 0;
    Color TumboTint, Player1Tint, Player2Tint;
    Color Player1TintDim, Player2TintDim;
    float MPTimeBetweenRoundsSec = 5;
    float MPTimeSetupHoldSec = 5;
    MusicStateWrapper _BetweenRoundMusic;
    std::vector<SpeedTapDifficultyData> DifficultySettings;
};

} // namespace Quor::Tumbo
