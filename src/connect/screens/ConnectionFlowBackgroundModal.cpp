/*
 * Draws the progress of the connection as five parallel lists of items, in which a step's number
 * is the index. Callers move a step to in progress, complete or failed; each change switches the
 * visibility of that step's items, and a timer adds the spinner a little later. The spinner's
 * timer reads the current step when it fires, so the two outcome calls cancel it.
 */
#include "connect/screens/ConnectionFlowBackgroundModal.h"

#include "platform/core/Lum.h"
#include "platform/scene/Timers.h"
#include "robot/analytics/LumTracker.h"
#include "robot/audio/GameAudioClient.h"

namespace Quor::Tumbo {
namespace {

using enum ConnectionFlowBackgroundModal::Step;

constexpr double kSpinnerDelay = 0.33;

// Guards the list lookups: a number outside 0 to 2 is logged under the caller's name and refused
// before it is used as an index.
bool CheckStep(int state, const char* source) {
    const bool isStep = state >= kSearch && state <= kSecure;
    if (!isStep)
        Lum::Error(source, "Setting current state out of range");
    return isStep;
}

} // namespace

void ConnectionFlowBackgroundModal::Awake() {
    LumTracker::Instance().TrackConnectFlowStarted();
    ResetAllProgress();
}

void ConnectionFlowBackgroundModal::CleanUp() {
    LumTracker::Instance().TrackConnectFlowEnded();
}

// At rest a step shows both its state image and its in-progress indicator; only the spinner and
// the outcome marks are hidden. The lists must be filled by the time Awake calls this.
void ConnectionFlowBackgroundModal::ResetAllProgress() {
    for (const int step : {kSearch, kConnect, kSecure}) {
        _stateImages.at(step)->setVisible(true);
        _inProgressIndicators.at(step)->setVisible(true);
        _inProgressSpinners.at(step)->setVisible(false);
        _successIndicators.at(step)->setVisible(false);
        _failureIndicators.at(step)->setVisible(false);
    }
}

void ConnectionFlowBackgroundModal::SetStateInProgress(int state) {
    if (!CheckStep(state, "ConnectionFlowBackground.SetState"))
        return;
    _currentState = state;
    Timers::After(kSpinnerDelay, {this, &ConnectionFlowBackgroundModal::ShowSpinner});
    _stateImages.at(state)->setVisible(false);
    _inProgressIndicators.at(state)->setVisible(true);
    // The first step is 0, so without this test the step before it would be index -1.
    if (state > kSearch)
        ShowOutcome(state - 1, true);
}

void ConnectionFlowBackgroundModal::SetStateComplete(int state) {
    if (!CheckStep(state, "ConnectionFlowBackground.SetStateComplete"))
        return;
    GameAudioClient::PostUIEvent(UiSound::Tumbo_Connect);
    ShowOutcome(state, true);
    // Drops a spinner that is still waiting. Otherwise a step that ends within 0.33 seconds would
    // get its spinner after its outcome mark.
    Timers::CancelAll(this);
}

void ConnectionFlowBackgroundModal::SetStateFailed(int state) {
    if (!CheckStep(state, "ConnectionFlowBackground.SetFailedState"))
        return;
    ShowOutcome(state, false);
    Timers::CancelAll(this);
}

void ConnectionFlowBackgroundModal::ShowSpinner() {
    _stateImages.at(_currentState)->setVisible(false);
    _inProgressSpinners.at(_currentState)->setVisible(true);
}

void ConnectionFlowBackgroundModal::ShowOutcome(int state, bool success) {
    _stateImages.at(state)->setVisible(false);
    _inProgressIndicators.at(state)->setVisible(false);
    _inProgressSpinners.at(state)->setVisible(false);
    _successIndicators.at(state)->setVisible(success);
    _failureIndicators.at(state)->setVisible(!success);
}

} // namespace Quor::Tumbo
