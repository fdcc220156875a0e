/*
 * Counts a delay down update by update and posts the audio event once the count falls below zero.
 */
#include "robot/audio/PlaySound.h"

#include "platform/core/Lum.h"
#include "platform/core/Time.h"
#include "robot/audio/GameAudioClient.h"

namespace Quor::Tumbo {

void PlaySound::Play() {
    if (_audioEventParameter.IsInvalid())
        Lum::Warn("PlaySound.Play", "_AudioEventParameter is invalid.");
    else
        _timeUntilPlay = _delay;
}

void PlaySound::Update() {
    // The test is strict: a delay of 0 posts at the first update whose time delta is above 0.
    if (_timeUntilPlay && (*_timeUntilPlay -= Time::Delta()) < 0) {
        _timeUntilPlay.reset();
        GameAudioClient::PostAudioEvent(_audioEventParameter);
    }
}

void PlaySound::PlayIfOn(PlayEventType moment) {
    if (_playEvent == moment)
        Play();
}

} // namespace Quor::Tumbo
