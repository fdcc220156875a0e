#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Template.h"

#include <QString>
#include <QUrl>

class QQuickItem;

namespace Quor::Tumbo {

class ScoreWidget;

/// What speed tap shows beyond the common game screen: its own slides, up to three score boards, the shelf's texts
/// and the banner between rounds. The app's is the shared minigame screen.
class ISpeedTapScreen {
public:
    enum class Board { Tumbo, Player, Player2 };

    virtual ~ISpeedTapScreen() = default;

    /// The slide's root, for the game to fill; null when it could not be made.
    virtual QQuickItem* ShowWideGameStateSlide(const Template& prefab, const QString& slideName) = 0;
    /// For the boards made from now on: the short boards of a game of three, or the usual ones.
    virtual void UseShortScoreboards(bool useShort) = 0;
    /// Made on first use.
    virtual ScoreWidget* Scoreboard(Board board) = 0;
    virtual void HideScoreboard(Board board) = 0;
    virtual QUrl Portrait(Board board) const = 0;
    virtual void HideShelfBackground() = 0;
    virtual void SetShelfMinigameText(const QString& text) = 0;
    virtual void SetShelfWidgetText(const QString& text) = 0;
    virtual void SetInfoRoundText(const QString& text) = 0;
    virtual void HideInstructionsVideoButton() = 0;
    /// `done` at the banner's end.
    virtual void PlayBannerAnimation(const QString& text, float seconds, const Callback<void()>& done) = 0;
};

} // namespace Quor::Tumbo
