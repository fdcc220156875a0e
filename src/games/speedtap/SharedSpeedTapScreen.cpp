/*
 * Passes speed tap's requests on to the shared minigame view, turning its boards and flags into
 * the view's own calls. Each method first checks the view, which may be deleted while the game
 * still holds this object. With no view, requests that return something give null or an empty URL,
 * and the others do nothing.
 */
#include "games/speedtap/SharedSpeedTapScreen.h"

#include "games/screen/SharedMinigameView.h"
#include "games/screen/widgets/ShelfWidget.h"

namespace Quor::Tumbo {

QQuickItem* SharedSpeedTapScreen::ShowWideGameStateSlide(const Template& prefab, const QString& slideName) {
    return _view ? _view->ShowWideGameStateSlide(prefab, slideName) : nullptr;
}

// Sets the view's current board type, so it has to be called before the first Scoreboard call for
// a board that should be short.
void SharedSpeedTapScreen::UseShortScoreboards(bool useShort) {
    if (_view)
        _view->SetCurrentScoreBoardType(useShort ? SharedMinigameView::ScoreBoardType::Short
                                                 : SharedMinigameView::ScoreBoardType::Normal);
}

// Null once the view has gone, so the caller has to check before it writes a score.
ScoreWidget* SharedSpeedTapScreen::Scoreboard(Board board) {
    if (!_view)
        return nullptr;
    // Names each board and has no default case; a Board value added later would fall through to
    // the null below until it gets a case here.
    switch (board) {
    case Board::Tumbo:
        return _view->TumboScoreboard();
    case Board::Player:
        return _view->PlayerScoreboard();
    case Board::Player2:
        return _view->Player2Scoreboard();
    }
    return nullptr;
}

void SharedSpeedTapScreen::HideScoreboard(Board board) {
    if (!_view)
        return;
    switch (board) {
    case Board::Tumbo:
        return _view->HideTumboScoreboard();
    case Board::Player:
        return _view->HidePlayerScoreboard();
    case Board::Player2:
        return _view->HidePlayer2Scoreboard();
    }
}

QUrl SharedSpeedTapScreen::Portrait(Board board) const {
    if (!_view)
        return {};
    switch (board) {
    case Board::Tumbo:
        return _view->TumboPortrait();
    case Board::Player:
        return _view->PlayerPortrait();
    case Board::Player2:
        return _view->Player2Portrait();
    }
    return {};
}

// Hides the shelf's background only; its texts are set separately through the two methods below.
void SharedSpeedTapScreen::HideShelfBackground() {
    if (_view)
        _view->ShelfWidget()->HideBackground();
}

void SharedSpeedTapScreen::SetShelfMinigameText(const QString& text) {
    if (_view)
        _view->ShelfWidget()->SetMinigameText(text);
}

void SharedSpeedTapScreen::SetShelfWidgetText(const QString& text) {
    if (_view)
        _view->ShelfWidget()->SetWidgetText(text);
}

void SharedSpeedTapScreen::SetInfoRoundText(const QString& text) {
    if (_view)
        _view->SetInfoRoundText(text);
}

void SharedSpeedTapScreen::HideInstructionsVideoButton() {
    if (_view)
        _view->HideInstructionsVideoButton();
}

// The view takes the callback before the duration, the other way round from this interface.
// Without a view no banner plays and `done` is not called, so a game cannot rely on it after the
// screen has gone.
void SharedSpeedTapScreen::PlayBannerAnimation(const QString& text, float seconds, const Callback<void()>& done) {
    if (_view)
        _view->PlayBannerAnimation(text, done, seconds);
}

} // namespace Quor::Tumbo
