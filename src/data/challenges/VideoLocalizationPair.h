#pragma once

#include <QString>

#include <vector>

namespace Quor::Tumbo {

/// One subtitle of a video, and how long it stays.
struct VideoLocalizationPair {
    QString LocalizationKey;
    float DurationSeconds = 0;

    void Describe(auto& f) {
        f("_LocalizationKey", LocalizationKey);
        f("_DurationSeconds", DurationSeconds);
    }
};

/// The subtitles of a challenge's how-to-play video.
struct ChallengeVideoSubtitles {
    std::vector<VideoLocalizationPair> VideoSubtitles;

    void Describe(auto& f) { f("VideoSubtitles", VideoSubtitles); }
};

} // namespace Quor::Tumbo
