/*
 * Adapts the shared minigame view to the interface that speed tap draws through, so the game needs
 * no knowledge of the view's class. It holds no state besides the pointer to the view.
 */
#pragma once

#include "games/speedtap/ISpeedTapScreen.h"

#include "games/screen/SharedMinigameView.h"

#include <QPointer>

namespace Quor::Tumbo {

/// Speed tap's part of the shared minigame screen. It does nothing once the screen has gone.
class SharedSpeedTapScreen : public ISpeedTapScreen {
public:
    explicit SharedSpeedTapScreen(SharedMinigameView* view) : _view(view) {}

    QQuickItem* ShowWideGameStateSlide(const Template& prefab, const QString& slideName) override;
    void UseShortScoreboards(bool useShort) override;
    ScoreWidget* Scoreboard(Board board) override;
    void HideScoreboard(Board board) override;
    QUrl Portrait(Board board) const override;
    void HideShelfBackground() override;
    void SetShelfMinigameText(const QString& text) override;
    void SetShelfWidgetText(const QString& text) override;
    void SetInfoRoundText(const QString& text) override;
    void HideInstructionsVideoButton() override;
    void PlayBannerAnimation(const QString& text, float seconds, const Callback<void()>& done) override;

private:
    // Not owned. It turns null when the view is deleted, which is what the checks in each method
    // rely on.
    QPointer<SharedMinigameView> _view;
};

} // namespace Quor::Tumbo
