/*
 * Fills the board's parts with what the game reports. The score, round and winner parts start
 * hidden: SetScore and SetMaxRounds bring in the first two, so a game without rounds shows no
 * empty row. SetIsWinner shows either the winner mark or the name label, never both.
 */
#include "games/screen/widgets/ScoreWidget.h"

#include "engine/localization/Localization.h"
#include "platform/scene/Coordinates.h"
#include "ui/images/TumboImage.h"
#include "ui/meters/SegmentedBar.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void ScoreWidget::Awake() {
    _scoreContainer->setVisible(false);
    _roundContainer->setVisible(false);
    _winnerContainer->setVisible(false);
    _dimPortaitTintColor = Color(0.5f, 0.5f, 0.5f, 1);
}

void ScoreWidget::SetAnimationXOffset(float offset) {
    _animationXOffset = offset;
    if (offset < 0)
        SetLocalScale(_background, {-1, 1});
}

// Empties the bar too, so it has to come before SetRoundsWon: 3 here and then 1 there shows one
// round of three.
void ScoreWidget::SetMaxRounds(int rounds) {
    _roundContainer->setVisible(true);
    _roundCountBar->SetMaximumSegments(rounds);
    _roundCountBar->SetCurrentNumSegments(0);
}

void ScoreWidget::SetRoundsWon(int rounds) {
    _roundCountBar->SetCurrentNumSegments(rounds);
}

void ScoreWidget::SetScore(int score) {
    _scoreContainer->setVisible(true);
    _scoreCountLabel->SetText(Localization::GetNumber(score));
}

void ScoreWidget::SetPortrait(const QUrl& sprite) {
    _portraitImage->SetSprite(sprite);
}

// The tints are read only here, at the moment of the call.
void ScoreWidget::SetDim(bool dim) {
    _portraitImage->SetColor(dim ? _dimPortaitTintColor : _undimmedTintColor);
}

void ScoreWidget::SetIsWinner(bool isWinner) {
    _isWinner = isWinner;
    _winnerContainer->setVisible(isWinner);
    _scoreNameLabel->setVisible(!isWinner);
    emit lookChanged();
}

void ScoreWidget::SetIsPlayer(bool isPlayer) {
    _isPlayer = isPlayer;
    _scoreNameLabel->SetKey(isPlayer ? "minigame.text.score.player" : "minigame.text.score.tumbo");
    emit lookChanged();
}

// Writes the same label as SetIsPlayer, so a player's own name has to be set after that call.
void ScoreWidget::SetNameLabelText(const QString& text) {
    _scoreNameLabel->SetText(text);
}

} // namespace Quor::Tumbo
