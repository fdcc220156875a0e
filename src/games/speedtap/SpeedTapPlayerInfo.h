#pragma once

#include "games/framework/PlayerInfo.h"
#include "platform/graphics/Color.h"

#include <QPointer>
#include <array>

namespace Quor::Tumbo {

class ScoreWidget;

/// A player of speed tap: the cube it owns, its tap in the current hand, and the pattern its cube shows.
class SpeedTapPlayerInfo : public PlayerInfo {
public:
    using Pattern = std::array<Color, 4>;

    SpeedTapPlayerInfo(PlayerType playerType, QString playerName, Color scoreboardColor)
        : PlayerInfo(playerType, std::move(playerName)), ScoreboardColor(scoreboardColor) {}

    Color PlayerWinColor() const { return PlayerWinColors[0]; }
    void SetPlayerWinColor(Color color) { PlayerWinColors.fill(color); }

    /// A tap counts when it is the player's first in the hand, or earlier than the one it has.
    void NoteTap(float timestamp) {
        if (LastTapTimeStamp < 0 || timestamp < LastTapTimeStamp)
            LastTapTimeStamp = timestamp;
    }

    int CubeID = -1;
    /// Engine time; -1 while the player has not tapped in this hand.
    float LastTapTimeStamp = -1;
    Pattern PlayerWinColors{};
    /// Bound on the first update of the screen.
    QPointer<Quor::Tumbo::ScoreWidget> scoreWidget;
    int MistakeTapsTotal = 0;
    int CorrectTapsTotal = 0;
    Color ScoreboardColor;
};

} // namespace Quor::Tumbo
