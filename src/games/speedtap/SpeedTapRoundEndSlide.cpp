#include "games/speedtap/SpeedTapRoundEndSlide.h"

#include "ui/images/TumboImage.h"
#include "ui/meters/SegmentedBar.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void SpeedTapRoundEndSlide::Initialize(const QUrl& portraitSprite, const QString& winnerName, int roundsWon,
                                       int roundsNeeded, int currentRound, Color playerColor, bool spokenTo) {
    _PortraitImage->SetSprite(portraitSprite);
    _PortraitImage->SetColor(playerColor);
    if (spokenTo)
        _WinnerNameTextLabel->SetFormattingArgs({currentRound});
    else
        _WinnerNameTextLabel->SetFormattingArgs({winnerName, currentRound});
    _WinnerNameTextLabel->SetKey(spokenTo ? "speedTap.text.youWonRound" : "speedTap.text.wonRound");
    _RoundCountBar->SetMaximumSegments(roundsNeeded);
    _RoundCountBar->SetCurrentNumSegments(roundsWon);
}

} // namespace Quor::Tumbo
