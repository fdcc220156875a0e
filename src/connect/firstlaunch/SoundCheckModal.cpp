/*
 * Plays a test tone while the images fill up, then offers to play it again or to confirm that it
 * was heard. Both play buttons share one handler, and a timer, not the tone itself, leads on to
 * the answer buttons.
 */
#include "connect/firstlaunch/SoundCheckModal.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Timers.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

void SoundCheckModal::Awake() {
    const QString& view = LumEventDialogName();
    _playButton->Initialize({this, &SoundCheckModal::HandlePlayButton}, "play_sound_button", view);
    _playAgainButton->Initialize({this, &SoundCheckModal::HandlePlayButton}, "play_again_button", view);
    _soundsGoodButton->Initialize({this, [this] { OnSoundCheckComplete(); }}, "sounds_good_button", view);
    _soundTextConfirm->setVisible(false);
}

void SoundCheckModal::Start() {
    _playAgainButton->setVisible(false);
    _soundsGoodButton->setVisible(false);
}

void SoundCheckModal::HandlePlayButton() {
    PlayTone();
    // The configured duration has to fit the tune: with a longer tune, the answers would appear
    // while it is still playing.
    Timers::After(_soundCheckAudioDuration, {this, &SoundCheckModal::HandleSoundComplete});

    // A replay must not leave the earlier sequence driving the same images.
    _soundTween.Kill();
    _soundTween = Tween::Sequence(this);
    for (TumboImage* image : std::as_const(_soundFillImages)) {
        image->SetFillAmount(0);
        // Inserted at time 0, so the images fill together and not one after another.
        _soundTween.Insert(0, Tween::Property(image, "fillAmount", 1.f, _soundCheckAudioDuration));
    }
    // With the buttons disabled until HandleSoundComplete(), a second tap cannot start an
    // overlapping tone and timer.
    for (TumboButton* button : {_playButton, _playAgainButton, _soundsGoodButton})
        button->SetInteractable(false);
}

// The engine is told as of any sound, but it has no recording of this one: the tune ships with the app.
void SoundCheckModal::PlayTone() {
    GameAudioClient::PostSFXEvent(SfxSound::Onboarding_Test_Tone);
    // Made on the first play and reused by replays. The QPointer turns null if the item is
    // deleted, and then a new one is made.
    if (!_tone)
        _tone = Scene::Instantiate(_tonePrefab, this);
    if (_tone)
        QMetaObject::invokeMethod(_tone, "play");
}

void SoundCheckModal::HandleSoundComplete() {
    _soundTextConfirm->setVisible(true);
    _playButton->setVisible(false);
    for (TumboButton* button : {_playAgainButton, _soundsGoodButton}) {
        button->setVisible(true);
        button->SetInteractable(true);
    }
}

} // namespace Quor::Tumbo
