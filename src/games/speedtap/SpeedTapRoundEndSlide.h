#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"

#include <QUrl>

Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/meters/SegmentedBar.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class SegmentedBar;
class TumboImage;
class TumboText;

/// The slide between rounds: who won the round, and how many rounds that player has of the ones needed.
class SpeedTapRoundEndSlide : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* portraitImage MEMBER _PortraitImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* winnerNameTextLabel MEMBER _WinnerNameTextLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* currentRoundTextLabel MEMBER _CurrentRoundTextLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::SegmentedBar* roundCountBar MEMBER _RoundCountBar REQUIRED)
    Q_PROPERTY(float bannerAnimationDurationSeconds MEMBER BannerAnimationDurationSeconds)

public:
    static constexpr float kDefaultBannerSeconds = 3;

    /// The winner's name is the card's title, as it is; below it, a phrase of its own says which round was won, so
    /// that no sentence is split between the two sizes.
    void Initialize(const QUrl& portraitSprite, const QString& winnerName, int roundsWon, int roundsNeeded,
                    int currentRound, Color playerColor);

    float BannerAnimationDurationSeconds = kDefaultBannerSeconds;

private:
    TumboImage* _PortraitImage = nullptr;
    TumboText* _WinnerNameTextLabel = nullptr;
    TumboText* _CurrentRoundTextLabel = nullptr;
    SegmentedBar* _RoundCountBar = nullptr;
};

} // namespace Quor::Tumbo
