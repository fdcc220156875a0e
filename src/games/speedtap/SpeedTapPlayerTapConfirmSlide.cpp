#include "games/speedtap/SpeedTapPlayerTapConfirmSlide.h"

#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void SpeedTapPlayerTapConfirmSlide::Init(int numPlayers, int playerIndex, int roundsPlayed) {
    _multiPlayer = numPlayers > 2;
    if (_multiPlayer) {
        if (playerIndex < 1)
            _step = Step::Confirm;
        else if (playerIndex == 2)
            _step = Step::Player2;
        else
            _step = Step::Player1;
        // From the second round on, the first person taps the cube they had.
        if (playerIndex == 1 && roundsPlayed >= 1)
            _MPTapPlayer1Text->SetKey("speedTap.tapBlock2");
    }
    emit changed();
}

} // namespace Quor::Tumbo
