/*
 * Walks through a list of timed subtitles in step with a player. PlaySubtitles starts the walk
 * over, and Update moves on by the player's time, so nothing advances unless the video is playing.
 */
#include "ui/video/VideoSubtitleController.h"

#include "engine/localization/Localization.h"
#include "platform/core/Lum.h"

namespace Quor::Tumbo {

void VideoSubtitleController::PlaySubtitles(VideoPlayer* player, std::vector<VideoLocalizationPair> subtitles) {
    _videoPlayer = player;
    _videoLocalizationKeyPairs = std::move(subtitles);
    _currentIndex = 0;
    _indexTime = 0;
    if (!HasCurrent())
        Lum::Info("VideoSubtitleController.PlaySubtitles", "subtitles are null or 0");
    ShowCurrent();
}

void VideoSubtitleController::Update() {
    if (!_videoPlayer || !_videoPlayer->IsPlaying() || !HasCurrent())
        return;
    const float endTime = _indexTime + _videoLocalizationKeyPairs[_currentIndex].DurationSeconds;
    if (endTime < _videoPlayer->PlaybackTime()) {
        // Start times are sums of the durations, so a late update adds no drift. With 2 s and 3 s,
        // the first subtitle goes once the time passes 2 and the second once it passes 5.
        _indexTime = endTime;
        ++_currentIndex;
        ShowCurrent();
    }
}

void VideoSubtitleController::ShowCurrent() {
    // Past the last subtitle, or with an empty list, the text is cleared.
    SetSubtitlesWithText(HasCurrent() ? Localization::Get(_videoLocalizationKeyPairs[_currentIndex].LocalizationKey)
                                      : QString());
}

} // namespace Quor::Tumbo
