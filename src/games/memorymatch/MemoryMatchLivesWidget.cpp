/*
 * Keeps one side's lives, turn and name for the template; each of these setters swaps the new
 * value in and emits its signal on a change alone, so a repeated call does not disturb the
 * bindings.
 */
#include "games/memorymatch/MemoryMatchLivesWidget.h"

#include "ui/images/TumboImage.h"
#include "ui/meters/SegmentedBar.h"

namespace Quor::Tumbo {

void MemoryMatchLivesWidget::UpdateStatus(int lives, int maxLives) {
    // Each turn shows the lives again; the bar re-skins every heart, so only a change reaches it.
    if (std::exchange(_barShows, {lives, maxLives}) != std::pair{lives, maxLives}) {
        _livesCountBar->SetMaximumSegments(maxLives);
        _livesCountBar->SetCurrentNumSegments(lives);
    }
    // A change of maxLives alone, say from 3 of 3 to 3 of 5, updates the bar but emits nothing
    // here.
    if (std::exchange(_lives, lives) != lives)
        emit livesChanged();
}

void MemoryMatchLivesWidget::PaintLivesAhead() {
    _livesCountBar->PaintStylesAhead();
}

void MemoryMatchLivesWidget::SetTurn(bool isMyTurn) {
    if (std::exchange(_myTurn, isMyTurn) != isMyTurn)
        emit turnChanged();
}

void MemoryMatchLivesWidget::SetPortrait(const QUrl& portrait) {
    _portraitImage->SetSprite(portrait);
}

void MemoryMatchLivesWidget::SetName(const QString& name) {
    if (std::exchange(_name, name) != name)
        emit nameChanged();
}

} // namespace Quor::Tumbo
