/*
 * Passes cube pounce's screen calls on to the shared minigame view, which it does not own: the
 * QPointer turns null when the view is destroyed, so each call tests it first. Both scores run
 * through Show, which fills whichever board it is handed.
 */
#include "games/cubepounce/SharedCubePounceScreen.h"

#include "games/screen/SharedMinigameView.h"
#include "games/screen/widgets/ScoreWidget.h"

namespace Quor::Tumbo {

void SharedCubePounceScreen::ShowInfoSlide(const QString& locKey, const FormatArgs& args) {
    if (_view)
        _view->ShowNarrowInfoTextSlideWithKey(locKey, {}, args);
}

void SharedCubePounceScreen::HideInfoSlide() {
    if (_view)
        _view->HideNarrowInfoTextSlide();
}

void SharedCubePounceScreen::HideInstructionsVideoButton() {
    if (_view)
        _view->HideInstructionsVideoButton();
}

void SharedCubePounceScreen::UseSlimScoreboards() {
    if (_view)
        _view->SetCurrentScoreBoardType(SharedMinigameView::ScoreBoardType::Slim);
}

void SharedCubePounceScreen::ShowTumboScore(const Score& score) {
    if (_view)
        Show(_view->TumboScoreboard(), score);
}

void SharedCubePounceScreen::ShowPlayerScore(const Score& score) {
    if (_view)
        Show(_view->PlayerScoreboard(), score);
}

void SharedCubePounceScreen::HideTumboScoreboard() {
    if (_view)
        _view->HideTumboScoreboard();
}

void SharedCubePounceScreen::HidePlayerScoreboard() {
    if (_view)
        _view->HidePlayerScoreboard();
}

// Accepts a null board, so a score sent while the view has no such board is dropped and not kept
// for later.
void SharedCubePounceScreen::Show(ScoreWidget* board, const Score& score) {
    if (!board)
        return;
    board->SetScore(score.roundScore);
    board->SetMaxRounds(score.maxRounds);
    board->SetRoundsWon(score.roundsWon);
}

} // namespace Quor::Tumbo
