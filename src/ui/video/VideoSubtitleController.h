#pragma once

#include "data/challenges/VideoLocalizationPair.h"
#include "ui/text/TumboText.h"
#include "ui/video/VideoPlayer.h"

namespace Quor::Tumbo {

/// Shows a video's subtitles one after the other, each for its time.
class VideoSubtitleController : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* subtitlesText MEMBER _subtitlesText REQUIRED)

public:
    /// Shows the first one at once.
    void PlaySubtitles(VideoPlayer* player, std::vector<VideoLocalizationPair> subtitles);
    void SetSubtitlesWithText(const QString& text) { _subtitlesText->SetText(text); }

private:
    void Update() override;
    bool HasCurrent() const { return _currentIndex < _videoLocalizationKeyPairs.size(); }
    void ShowCurrent();

    TumboText* _subtitlesText = nullptr;
    QPointer<VideoPlayer> _videoPlayer;
    std::vector<VideoLocalizationPair> _videoLocalizationKeyPairs;
    std::size_t _currentIndex = 0;
    /// When the current subtitle began.
    float _indexTime = 0;
};

} // namespace Quor::Tumbo
