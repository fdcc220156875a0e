#pragma once

#include "games/speedtap/SpeedTapPlayerInfo.h"

#include <vector>

namespace Quor::Tumbo {

class SpeedTapGame;

/// The light patterns of a hand: one shared pattern on every cube when the hand matches, else a pattern of each
/// player's own that starts with a colour no other starts with, or now and then plain red on every cube.
class DefaultSpeedTapRules {
public:
    static constexpr int _kMaxLights = 4;
    static constexpr float _kRedPercentChance = 0.33f;

    explicit DefaultSpeedTapRules(int numLights);
    virtual ~DefaultSpeedTapRules() = default;

    virtual void SetUsableColors(const std::vector<Color>& colors) { _Colors = colors; }
    const std::vector<Color>& Colors() const { return _Colors; }
    int NumLights() const { return _NumLights; }

    /// Once per hand.
    void SetLights(bool shouldMatch, SpeedTapGame& game);
    /// Fills the four lights from the colours still free in this hand, and takes the first away.
    void FillColors(SpeedTapPlayerInfo::Pattern& lightsToSet);
    /// A third of the time: all red, which must not be tapped. Whether it was.
    bool TrySetCubesRed(SpeedTapGame& game);
    static void CopyLights(SpeedTapPlayerInfo::Pattern& targetColors, const SpeedTapPlayerInfo::Pattern& sourceColors);
    /// Nothing for a spectator, a player without a cube, or without a robot.
    static void SetLEDs(const SpeedTapPlayerInfo& playerInfo, const SpeedTapPlayerInfo::Pattern& color);

private:
    std::vector<Color> _Colors;
    int _NumLights;
    std::vector<Color> _PotentialColors;
};

} // namespace Quor::Tumbo
