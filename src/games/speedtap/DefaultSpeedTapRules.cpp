/*
 * Deals the cube lights for one hand. SetLights refills the pool of free colours and then takes
 * one of three ways: one pattern copied to all players, red on all cubes, or a separate fill for
 * each player. Outside a red hand, PlayerWinColors holds the pattern that SetLEDs sends to the
 * player's cube. Each fill takes its leading colour out of the pool, which keeps the players'
 * leading colours apart.
 */
#include "games/speedtap/DefaultSpeedTapRules.h"

#include "games/speedtap/SpeedTapGame.h"
#include "platform/core/Random.h"
#include "platform/util/IListLinq.h"
#include "robot/IRobot.h"
#include "robot/world/LightCube.h"

#include <algorithm>

namespace Quor::Tumbo {

// The light count is held between 1 and 4, so 0 becomes 1 and 9 becomes 4.
DefaultSpeedTapRules::DefaultSpeedTapRules(int numLights)
    : _Colors{{1, 0.9215686f, 0.01568628f, 1}, Color::Green(), Color::Blue(), Color::Magenta()},
      _NumLights(std::clamp(numLights, 1, _kMaxLights)) {}

void DefaultSpeedTapRules::SetLights(bool shouldMatch, SpeedTapGame& game) {
    _PotentialColors = _Colors;
    if (shouldMatch) {
        // Initialised because FillColors writes nothing when there are no colours.
        SpeedTapPlayerInfo::Pattern shared{};
        FillColors(shared);
        for (SpeedTapPlayerInfo* player : game.SpeedTapPlayers()) {
            CopyLights(player->PlayerWinColors, shared);
            SetLEDs(*player, player->PlayerWinColors);
        }
        return;
    }
    if (TrySetCubesRed(game))
        return;
    for (SpeedTapPlayerInfo* player : game.SpeedTapPlayers()) {
        FillColors(player->PlayerWinColors);
        SetLEDs(*player, player->PlayerWinColors);
    }
}

void DefaultSpeedTapRules::FillColors(SpeedTapPlayerInfo::Pattern& lightsToSet) {
    if (_PotentialColors.empty())
        return;
    IListLinq::Shuffle(_PotentialColors);
    const int count = int(_PotentialColors.size());
    lightsToSet[0] = _PotentialColors[0];
    // The remainder keeps the index valid when a single colour is left: 1 % 1 is 0, so both lights
    // share it.
    lightsToSet[1] = _PotentialColors[1 % count];
    // Repeats the first lights around the cube: one light gives AAAA, two give ABAB.
    if (_NumLights < 3) {
        for (int i = _NumLights; i < _kMaxLights; ++i)
            lightsToSet[i] = lightsToSet[i - _NumLights];
    } else {
        // The last two lights may repeat a colour. With 3 lights and 4 free colours they come from
        // the first 3; with 2 colours left, from those 2.
        const int limit = std::min(_NumLights, count);
        lightsToSet[2] = _PotentialColors[Random::Range(0, limit)];
        lightsToSet[3] = _PotentialColors[Random::Range(0, limit)];
    }
    _PotentialColors.erase(_PotentialColors.begin());
}

bool DefaultSpeedTapRules::TrySetCubesRed(SpeedTapGame& game) {
    const bool red = Random::Value() < _kRedPercentChance;
    if (red) {
        SpeedTapPlayerInfo::Pattern allRed;
        allRed.fill(Color::Red());
        for (SpeedTapPlayerInfo* player : game.SpeedTapPlayers()) {
            SetLEDs(*player, allRed);
            // The cube shows red while the win colour is set to white, so the two differ in a red
            // hand.
            player->SetPlayerWinColor(Color::White());
        }
    }
    // Stored on either outcome, so a draw without red clears the flag of an earlier one.
    game.RedMatch = red;
    return red;
}

void DefaultSpeedTapRules::CopyLights(SpeedTapPlayerInfo::Pattern& targetColors,
                                      const SpeedTapPlayerInfo::Pattern& sourceColors) {
    for (size_t i = 0; i < targetColors.size(); ++i)
        targetColors[i] = sourceColors[i % sourceColors.size()];
}

void DefaultSpeedTapRules::SetLEDs(const SpeedTapPlayerInfo& playerInfo, const SpeedTapPlayerInfo::Pattern& color) {
    const RobotPtr robot = GameBase::CurrentRobot();
    if (!robot || playerInfo.playerRole == PlayerRole::Spectator)
        return;
    // An ID without a cube gives null here, and nothing is lit.
    if (const LightCubePtr cube = robot->LightCubes().value(playerInfo.CubeID))
        cube->SetLEDs(color);
}

} // namespace Quor::Tumbo
