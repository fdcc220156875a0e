/*
 * Copies a round's result into the portrait, the texts and the bar, which the template has to have
 * bound before Initialize is called.
 */
#include "games/speedtap/SpeedTapRoundEndSlide.h"

#include "ui/images/TumboImage.h"
#include "ui/meters/SegmentedBar.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void SpeedTapRoundEndSlide::Initialize(const QUrl& portraitSprite, const QString& winnerName, int roundsWon,
                                       int roundsNeeded, int currentRound, Color playerColor) {
    _PortraitImage->SetSprite(portraitSprite);
    _PortraitImage->SetColor(playerColor);
    _WinnerNameTextLabel->SetPlainText(winnerName);
    _CurrentRoundTextLabel->SetFormattingArgs({currentRound});
    _CurrentRoundTextLabel->SetKey("speedTap.text.displayWinnerSubtitle");
    // Two rounds won of three needed gives a bar of three segments with two set.
    _RoundCountBar->SetMaximumSegments(roundsNeeded);
    _RoundCountBar->SetCurrentNumSegments(roundsWon);
}

} // namespace Quor::Tumbo
