/*
 * Holds the clip and the playing state, and passes play and stop on as signals for others to carry
 * out. Requests are signalled on each call, state only when it changes.
 */
#include "games/components/AudioSource.h"

namespace Quor::Tumbo {

void AudioSource::SetClip(const QUrl& clip) {
    if (std::exchange(_clip, clip) != clip)
        emit clipChanged();
}

void AudioSource::Play() {
    SetPlaying(true);
    emit playRequested();
}

void AudioSource::Stop() {
    SetPlaying(false);
    emit stopRequested();
}

// Playback has already ended here, so only the state changes and no stop is requested.
void AudioSource::reportEnd() {
    SetPlaying(false);
}

void AudioSource::SetPlaying(bool isPlaying) {
    if (std::exchange(_isPlaying, isPlaying) != isPlaying)
        emit isPlayingChanged();
}

} // namespace Quor::Tumbo
