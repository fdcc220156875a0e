/*
 * Runs a video screen from loading to its end. Awake wires the buttons and gets a player,
 * PlayVideo starts the subtitles and the preparation, and the player's events do the rest:
 * prepared shows the picture and plays, while an end or an error brings up the continue button.
 * The music goes down when playing starts and comes back through SetMusicDucked. WarmUp can build
 * a spare player ahead, which the next screen with the same template takes.
 */
#include "ui/video/ShowTumboVideo.h"

#include "data/settings/DefaultSettingsValuesConfig.h"
#include "platform/core/Runtime.h"
#include "platform/phone/Phone.h"
#include "platform/scene/Scene.h"
#include "robot/audio/GameAudioClient.h"

#include <QDir>

namespace Quor::Tumbo {
namespace {

/// The player that `VideoScreen` names, as it resolves there.
constexpr const char* kPlayerTemplate = "qrc:/qml/Tumbo/Ui/MultimediaPlayer.qml";

// The QPointer turns null when the spare is deleted, so WarmUp can then build another.
struct SparePlayer {
    QPointer<VideoPlayer> player;
};

} // namespace

void ShowTumboVideo::WarmUp(QQuickItem* holder) {
    SparePlayer& spare = Runtime::Service<SparePlayer>();
    if (spare.player || !holder)
        return;
    spare.player = Scene::Instantiate<VideoPlayer>(QUrl(kPlayerTemplate), holder, {{"visible", false}});
}

VideoPlayer* ShowTumboVideo::MakePlayer() {
    SparePlayer& spare = Runtime::Service<SparePlayer>();
    if (!spare.player || Scene::IsDestroyed(spare.player) || _videoPlayerPrefab != QUrl(kPlayerTemplate))
        return Scene::Instantiate<VideoPlayer>(_videoPlayerPrefab, this);
    // Emptying the slot keeps a second screen from taking the same player. The spare was built
    // hidden under its holder, so it has to be moved here and shown.
    VideoPlayer* player = std::exchange(spare.player, nullptr);
    Scene::Reparent(player, this);
    player->setVisible(true);
    return player;
}

void ShowTumboVideo::PlayVideo(const QString& filename, std::vector<VideoLocalizationPair> subtitles) {
    _filename = filename;
    _videoSubtitles = std::move(subtitles);
    _videoSubtitleController->PlaySubtitles(_videoPlayer, _videoSubtitles);
    // This must come before Prepare, which reports a missing file at once: HandleError then shows
    // the continue button, and hiding it afterwards would undo that.
    HideVideoAndEndButtons();
    if (_videoPlayer)
        _videoPlayer->Prepare(QDir(Phone::Instance().Device().shippedFolder).filePath(_filename));
    else
        HandleError("There is no video player");
}

void ShowTumboVideo::Awake() {
    constexpr const char* kViewName = "show_tumbo_video";
    _continueButton->Initialize({this, &ShowTumboVideo::HandleContinueButton}, "continue_button", kViewName);
    _skipButton->Initialize({this, &ShowTumboVideo::HandleContinueButton}, "skip_button", kViewName);
    _replayButton->Initialize({this, &ShowTumboVideo::HandleReplayButton}, "replay_button", kViewName);
    HideVideoAndEndButtons();

    _videoPlayer = MakePlayer();
    if (!_videoPlayer)
        return;
    _videoPlayer->PrepareCompleted += {this, &ShowTumboVideo::HandlePrepared};
    _videoPlayer->EndReached += {this, &ShowTumboVideo::HandleEndReached};
    _videoPlayer->ErrorReceived += {this, &ShowTumboVideo::HandleError};
}

void ShowTumboVideo::OnDestroy() {
    // The screen may be destroyed in the middle of a video, so the player and the music are
    // settled here too.
    if (_videoPlayer)
        _videoPlayer->Stop();
    SetMusicDucked(false);
}

void ShowTumboVideo::HideVideoAndEndButtons() {
    _rawImage->setVisible(false);
    _replayButton->setVisible(false);
    _continueButton->setVisible(false);
}

void ShowTumboVideo::HandlePrepared() {
    _rawImage->SetTexture(_videoPlayer->GetTexture());
    _rawImage->setVisible(true);
    _videoPlayer->SetVolume(DefaultSettingsValuesConfig::Instance().VideoVolume());
    SetMusicDucked(true);
    _videoPlayer->Play();
}

void ShowTumboVideo::HandleEndReached() {
    _replayButton->setVisible(true);
    _continueButton->setVisible(true);
    _rawImage->setVisible(false);
    _skipButton->setVisible(false);
    SetMusicDucked(false);
}

void ShowTumboVideo::HandleError(const QString& reason) {
    Lum::Warn("ShowTumboVideo.HandleError", Format("Cannot play \"{0}\": {1}", _filename, reason));
    // PlaySubtitles has already put up the first subtitle, which would otherwise stay on screen.
    _videoSubtitleController->SetSubtitlesWithText({});
    _rawImage->setVisible(false);
    _continueButton->setVisible(true);
    SetMusicDucked(false);
}

void ShowTumboVideo::HandleContinueButton() {
    OnContinueButton();
    SetMusicDucked(false);
}

void ShowTumboVideo::HandleReplayButton() {
    if (_filename.isEmpty())
        return Lum::Error("ShowTumboVideo.HandleReplayButton", "Attempting to replay empty video string");
    // The end of the video hid this button. The subtitles go by value, so they are copied before
    // PlayVideo overwrites the member.
    ShowSkipButton(true);
    PlayVideo(_filename, _videoSubtitles);
}

void ShowTumboVideo::SetMusicDucked(bool isDucked) {
    // Only a change of state goes on, so repeated calls with false start no further fade.
    if (std::exchange(_isMusicDucked, isDucked) == isDucked)
        return;
    // The ducked level is not stored, so the stored volume remains the one to return to. With the
    // default level of 0.5, music at 0.8 fades to 0.5 over 1000 ms and later back to 0.8; music at
    // 0.3 is already quieter and is left alone both times.
    const float storedVolume = GameAudioClient::GetVolume(VolumeType::Music);
    if (storedVolume > _musicDuckingLevel)
        GameAudioClient::SetVolumeValue(VolumeType::Music, isDucked ? _musicDuckingLevel : storedVolume,
                                        int(_musicDuckingFadeTime * 1000), CurveType::Linear, /*storeValue=*/false);
}

} // namespace Quor::Tumbo
