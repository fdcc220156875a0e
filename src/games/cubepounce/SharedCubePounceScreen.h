#pragma once

#include "games/cubepounce/ICubePounceScreen.h"

#include "games/screen/SharedMinigameView.h"

#include <QPointer>

namespace Quor::Tumbo {

class ScoreWidget;

/// Cube pounce's part of the shared minigame screen. It does nothing once the screen has gone.
class SharedCubePounceScreen : public ICubePounceScreen {
public:
    explicit SharedCubePounceScreen(SharedMinigameView* view) : _view(view) {}

    void ShowInfoSlide(const QString& locKey, const FormatArgs& args) override;
    void HideInfoSlide() override;
    void HideInstructionsVideoButton() override;
    void UseSlimScoreboards() override;
    void ShowTumboScore(const Score& score) override;
    void ShowPlayerScore(const Score& score) override;
    void HideTumboScoreboard() override;
    void HidePlayerScoreboard() override;

private:
    static void Show(ScoreWidget* board, const Score& score);

    QPointer<SharedMinigameView> _view;
};

} // namespace Quor::Tumbo
