#pragma once

#include "games/speedtap/SpeedTapCubesSlide.h"

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboText;

/// The slide that opens a round: its number, and how many rounds the game is played over, beside the dark cubes.
class SpeedTapRoundBeginSlide : public SpeedTapCubesSlide {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* roundHeaderLabel MEMBER _RoundHeaderLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* roundSubtitleLabel MEMBER _RoundSubtitleLabel REQUIRED)

public:
    void SetText(int currentRound, int totalRounds, int playerCount);

private:
    TumboText* _RoundHeaderLabel = nullptr;
    TumboText* _RoundSubtitleLabel = nullptr;
};

} // namespace Quor::Tumbo
