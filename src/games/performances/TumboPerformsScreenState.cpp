/*
 * Works out what the shared state allows: whether the play and edit buttons can be used, which
 * item is highlighted and which onboarding step is current. The buttons do not follow the state by
 * themselves, so CalculatePlayEditButtonInteractiveState has to run after a change to the
 * playlist, the play state, the add flag or the walkthrough.
 */
#include "games/performances/TumboPerformsScreenState.h"

#include "games/performances/TumboPerformsPlayButtonIcon.h"
#include "games/performances/TumboPerformsPlaylistItem.h"
#include "games/performances/TumboPerformsTalentButton.h"
#include "games/performances/TumboPerformsTumboManager.h"
#include "games/performances/TumboPerformsWalkthrough.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {
namespace {

using Onboarding = TumboPerformsScreenState::StateOnboarding;

} // namespace

TumboPerformsScreenState::TumboPerformsScreenState(QQuickItem* parent) : SceneObject(parent) {}

// Defined here, where the performer and the walkthrough are complete types; the header only
// declares them, and unique_ptr needs the whole type to delete it.
TumboPerformsScreenState::~TumboPerformsScreenState() = default;

Tween TumboPerformsScreenState::ScaleTo(QQuickItem* item, QPointF scale, float seconds, Ease::Type ease) {
    return Tween::Scale(item, scale, seconds).SetEase(ease);
}

Tween TumboPerformsScreenState::ScaleTo(QQuickItem* item, float scale, float seconds, Ease::Type ease) {
    return ScaleTo(item, QPointF(scale, scale), seconds, ease);
}

// The play and edit buttons, and the highlights

void TumboPerformsScreenState::CalculatePlayEditButtonInteractiveState() {
    // With no entries or a walkthrough running, play is open only at the step that asks for it,
    // and editing not at all.
    if (IsWalkthroughRunning() || _playlist.empty()) {
        _playButton->SetInteractable(GetStateOnboarding() == Onboarding::AskToPlay);
        _editButton->SetInteractable(false);
        return;
    }
    _playButton->SetComponentEnabled(!_playlistItemIsBeingAdded);
    _editButton->SetComponentEnabled(!_playlistItemIsBeingAdded);
    _playButton->SetInteractable(true);
    _editButton->SetInteractable(_statePlay != StatePlay::PlaylistAll);
    if (_playButtonIcon)
        _playButtonIcon->SetIconToPlayOrStop(_statePlay != StatePlay::PlaylistAll);
}

void TumboPerformsScreenState::SetCurrentHighlight(TumboPerformsTalentButton* button,
                                                   TumboPerformsPlaylistItem* playlistItem) {
    // Skipped for the item that stays highlighted; passing null for both clears the highlight.
    if (_currentHighlightButton && _currentHighlightButton != button)
        _currentHighlightButton->SetHighlightVisible(false);
    if (_currentHighlightPlaylist && _currentHighlightPlaylist != playlistItem)
        _currentHighlightPlaylist->SetHighlightVisible(false);
    _currentHighlightButton = button;
    _currentHighlightPlaylist = playlistItem;
    if (button)
        button->SetHighlightVisible(true);
    if (playlistItem)
        playlistItem->SetHighlightVisible(true);
}

// The walkthrough

bool TumboPerformsScreenState::IsWalkthroughRunning() const {
    return _walkthrough && _walkthrough->IsRunning();
}

TumboPerformsScreenState::StateOnboarding TumboPerformsScreenState::GetStateOnboarding() const {
    return _walkthrough ? _walkthrough->GetState() : StateOnboarding::None;
}

void TumboPerformsScreenState::SetStateOnboarding(StateOnboarding state) {
    if (!_walkthrough)
        return;
    // Set before the signal, so whoever reads the property on it gets the new step.
    _walkthrough->SetState(state);
    emit stateOnboardingChanged();
}

} // namespace Quor::Tumbo
