/*
 * Fills in the round number and picks the subtitle by the number of players: from three on, its
 * text gets no arguments; below that, it gets the total of rounds.
 */
#include "games/speedtap/SpeedTapRoundBeginSlide.h"

#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void SpeedTapRoundBeginSlide::SetText(int currentRound, int totalRounds, int playerCount) {
    _RoundHeaderLabel->SetFormattingArgs({currentRound});
    _RoundHeaderLabel->SetKey("speedTap.roundsText");
    if (playerCount >= 3) {
        _RoundSubtitleLabel->SetKey("speedTap.text.MP.bestOf");
    } else {
        _RoundSubtitleLabel->SetFormattingArgs({totalRounds});
        _RoundSubtitleLabel->SetKey("speedTap.text.bestOf");
    }
}

} // namespace Quor::Tumbo
