#pragma once

#include "platform/text/Format.h"

#include <QString>

namespace Quor::Tumbo {

/// What cube pounce shows beyond the common game screen: its narrow info slide and the two slim score boards. The
/// app's is the shared minigame screen; a test plays the game against one that records.
class ICubePounceScreen {
public:
    struct Score {
        int roundScore = 0;
        int maxRounds = 0;
        int roundsWon = 0;
    };

    virtual ~ICubePounceScreen() = default;

    /// The text of that key, its "{0}" placeholders filled from `args`.
    virtual void ShowInfoSlide(const QString& locKey, const FormatArgs& args) = 0;
    virtual void HideInfoSlide() = 0;
    virtual void HideInstructionsVideoButton() = 0;
    /// For the boards made from now on.
    virtual void UseSlimScoreboards() = 0;
    virtual void ShowTumboScore(const Score& score) = 0;
    virtual void ShowPlayerScore(const Score& score) = 0;
    virtual void HideTumboScoreboard() = 0;
    virtual void HidePlayerScoreboard() = 0;
};

} // namespace Quor::Tumbo
