/*
 * Keeps what the turn's screen shows in plain fields and tells the QML side of changes through
 * three signals, for the shown parts, the blink and the row. New values are swapped in and
 * signalled only when they differ, so repeated calls cost little. A blink is ended by Update once
 * its time has passed. Both results share one image, whose current sprite id is remembered to
 * avoid styling it twice. Prepare comes before the layout and PaintAhead after it, both while the
 * slide is hidden.
 */
#include "games/memorymatch/MemoryMatchTurnSlide.h"

#include "games/memorymatch/MemoryMatchLivesWidget.h"
#include "platform/core/Time.h"
#include "ui/buttons/TumboButton.h"
#include "ui/context/ContextManager.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void MemoryMatchTurnSlide::Awake() {
    SceneObject::Awake();
    ShowStatusText({});
}

// One cube is dark at a time: a new blink takes over the place and the end time of one still
// running.
void MemoryMatchTurnSlide::ShowCubeBlink(int place, float seconds) {
    _darkPlace = _lastBlinkPlace = place;
    _lightsAgainAt = Time::Now() + seconds;
    emit blinkChanged();
}

void MemoryMatchTurnSlide::RestCubes() {
    if (_darkPlace < 0 && _lastBlinkPlace < 0)
        return;
    _darkPlace = _lastBlinkPlace = -1;
    emit blinkChanged();
}

void MemoryMatchTurnSlide::ShowCubeRow(const std::vector<int>& placesLeftToRight) {
    const QList<int> places(placesLeftToRight.begin(), placesLeftToRight.end());
    // The exchange stores the new row and returns the old one for the comparison.
    if (std::exchange(_rowPlaces, places) != places)
        emit rowChanged();
}

void MemoryMatchTurnSlide::Update() {
    if (_darkPlace >= 0 && Time::Now() >= _lightsAgainAt) {
        _darkPlace = -1;
        emit blinkChanged();
    }
}

// The flag comes in by reference, so one routine serves all the parts, which share a single
// signal.
void MemoryMatchTurnSlide::Show(bool& part, bool shown) {
    if (std::exchange(part, shown) != shown)
        emit shownChanged();
}

void MemoryMatchTurnSlide::ShowHumanLives(int lives, int maxLives) {
    _playerWidget->UpdateStatus(lives, maxLives);
    Show(_playerShown, true);
    _playerWidget->SetTurn(true);
    _tumboWidget->SetTurn(false);
}

void MemoryMatchTurnSlide::ShowTumboLives(int lives, int maxLives) {
    _tumboWidget->UpdateStatus(lives, maxLives);
    Show(_tumboShown, true);
    _tumboWidget->SetTurn(true);
    _playerWidget->SetTurn(false);
}

void MemoryMatchTurnSlide::ShowStatusText(const QString& text) {
    _statusTextLabel->SetText(text);
    Show(_statusShown, !text.isEmpty());
}

void MemoryMatchTurnSlide::ShowCenterText(const QString& text) {
    _centerTextLabel->SetText(text);
}

void MemoryMatchTurnSlide::ShowCenterImage(bool enabled, bool showCorrect) {
    Show(_centerImageShown, enabled);
    // Each turn's end hides the picture; the next result styles it as it shows it.
    if (enabled)
        ShowResultPicture(showCorrect ? _correctSpriteId : _wrongSpriteId);
}

void MemoryMatchTurnSlide::ShowResultPicture(const QString& spriteId) {
    // The image is restyled only when the result differs from the one it already carries.
    if (std::exchange(_resultSpriteId, spriteId) == spriteId)
        return;
    _centerImage->SetLinkedComponentId(spriteId);
    _centerImage->UpdateSkinnableElements();
}

void MemoryMatchTurnSlide::ShowPlayPatternButton(const Callback<void()>& clickHandler) {
    if (ContextManager* context = ContextManager::Instance())
        context->AppFlash(true);
    // Hiding first takes the former handler off the button while it is still known; once
    // overwritten, it could no longer be removed and a click might call both.
    HidePlayPatternButton();
    _clickHandler = clickHandler;
    Show(_playPatternShown, true);
    _buttonPlayPattern->Initialize(_clickHandler, "MemoryMatch.PlayPattern", "next_round_of_play_continue_button");
}

void MemoryMatchTurnSlide::HidePlayPatternButton() {
    Show(_playPatternShown, false);
    if (_clickHandler)
        _buttonPlayPattern->onClick -= _clickHandler;
    _clickHandler = {};
}

void MemoryMatchTurnSlide::SetPortraits(const QUrl& player, const QUrl& tumbo) {
    _playerWidget->SetPortrait(player);
    _tumboWidget->SetPortrait(tumbo);
}

void MemoryMatchTurnSlide::SetNames(const QString& player, const QString& tumbo) {
    _playerWidget->SetName(player);
    _tumboWidget->SetName(tumbo);
}

void MemoryMatchTurnSlide::Prepare(int maxHumanLives, int maxTumboLives, const QString& centerText,
                                   const QString& statusText) {
    _playerWidget->UpdateStatus(maxHumanLives, maxHumanLives);
    _tumboWidget->UpdateStatus(maxTumboLives, maxTumboLives);
    // The right answer comes last and so stays on the image, which spares the first right answer
    // the styling.
    for (const QString& result : {_wrongSpriteId, _correctSpriteId})
        ShowResultPicture(result);
    _centerTextLabel->SetText(centerText);
    _statusTextLabel->SetText(statusText);
}

void MemoryMatchTurnSlide::PaintAhead() {
    // One image carries both results, so each must be styled and painted before the next replaces
    // it.
    for (const QString& result : {_wrongSpriteId, _correctSpriteId}) {
        ShowResultPicture(result);
        _centerImage->PaintAhead();
    }
    _playerWidget->PaintLivesAhead();
    _tumboWidget->PaintLivesAhead();
    SpriteImage::PaintAheadWithin(*this);
}

void MemoryMatchTurnSlide::ShowEndGame(const QUrl& portrait) {
    Show(_playerShown, false);
    Show(_tumboShown, false);
    Show(_centerImageShown, !portrait.isEmpty());
    if (!portrait.isEmpty()) {
        _centerImage->SetSprite(portrait);
        // The image now holds a portrait, so no result counts as its current one. Otherwise the
        // next result with the same id would return early and leave the portrait there.
        _resultSpriteId.clear();
    }
    ShowStatusText({});
}

} // namespace Quor::Tumbo
