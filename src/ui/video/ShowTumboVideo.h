#pragma once

#include "platform/graphics/TextureView.h"
#include "ui/buttons/TumboButton.h"
#include "ui/video/VideoSubtitleController.h"

namespace Quor::Tumbo {

/// Plays one of the shipped videos over the whole screen, with subtitles and with the music turned down. Its creator
/// destroys it when `OnContinueButton` comes. `VideoScreen` is its template.
class ShowTumboVideo : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// A `VideoPlayer`.
    Q_PROPERTY(QUrl videoPlayerPrefab MEMBER _videoPlayerPrefab REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TextureView* rawImage MEMBER _rawImage NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* replayButton MEMBER _replayButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButton MEMBER _continueButton NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* skipButton MEMBER _skipButton REQUIRED)
    Q_PROPERTY(QQuickItem* subtitleContainer MEMBER _subtitleContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::VideoSubtitleController* videoSubtitleController MEMBER _videoSubtitleController REQUIRED)
    Q_PROPERTY(float musicDuckingLevel MEMBER _musicDuckingLevel)
    Q_PROPERTY(float musicDuckingFadeTime MEMBER _musicDuckingFadeTime)

public:
    void ShowSkipButton(bool show) { _skipButton->setVisible(show); }
    /// The file's name counts from the shipped folder: "videos/hello.webm".
    void PlayVideo(const QString& filename, std::vector<VideoLocalizationPair> subtitles);
    void RemoveSubtitles() { _subtitleContainer->setVisible(false); }

    /// Builds the player of `VideoScreen` hidden under `holder`, which loads the media library, so that the next video
    /// screen opens without that work and takes it. There is one such player at a time.
    static void WarmUp(QQuickItem* holder);

    /// The player has skipped the video, or goes on after it has ended or failed.
    Event<> OnContinueButton;

signals:
    /// So that a template may bind to whether the picture or the end is shown.
    void partsChanged();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VideoPlayer* MakePlayer();
    void HideVideoAndEndButtons();
    void HandlePrepared();
    void HandleEndReached();
    void HandleError(const QString& reason);
    void HandleContinueButton();
    void HandleReplayButton();
    void SetMusicDucked(bool isDucked);

    QUrl _videoPlayerPrefab;
    TextureView* _rawImage = nullptr;
    TumboButton* _replayButton = nullptr;
    TumboButton* _continueButton = nullptr;
    TumboButton* _skipButton = nullptr;
    QQuickItem* _subtitleContainer = nullptr;
    VideoSubtitleController* _videoSubtitleController = nullptr;
    float _musicDuckingLevel = 0.5f;
    float _musicDuckingFadeTime = 1;

    VideoPlayer* _videoPlayer = nullptr;
    QString _filename;
    std::vector<VideoLocalizationPair> _videoSubtitles;
    bool _isMusicDucked = false;
};

} // namespace Quor::Tumbo
