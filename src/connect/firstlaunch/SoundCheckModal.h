#pragma once

#include "ui/dialogs/BaseModal.h"

#include <QQmlListProperty>

Q_MOC_INCLUDE("ui/images/TumboImage.h")

namespace Quor::Tumbo {

class TumboImage;

/// Plays a short tune, so that a new player can set the volume, and then asks whether it sounded good.
class SoundCheckModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* playButton MEMBER _playButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* playAgainButton MEMBER _playAgainButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* soundsGoodButton MEMBER _soundsGoodButton REQUIRED)
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::TumboImage> soundFillImages READ SoundFillImages)
    Q_PROPERTY(QQuickItem* soundTextConfirm MEMBER _soundTextConfirm REQUIRED)
    Q_PROPERTY(float soundCheckAudioDuration MEMBER _soundCheckAudioDuration)
    /// An item with a `play()`, made when the tune is first wanted.
    Q_PROPERTY(QUrl tonePrefab MEMBER _tonePrefab REQUIRED)

public:
    Event<> OnSoundCheckComplete;

protected:
    void Awake() override;
    void Start() override;

private:
    QQmlListProperty<TumboImage> SoundFillImages() { return {this, &_soundFillImages}; }
    void HandlePlayButton();
    void PlayTone();
    void HandleSoundComplete();

    TumboButton* _playButton = nullptr;
    TumboButton* _playAgainButton = nullptr;
    TumboButton* _soundsGoodButton = nullptr;
    QList<TumboImage*> _soundFillImages;
    QQuickItem* _soundTextConfirm = nullptr;
    float _soundCheckAudioDuration = 4.216f;
    QUrl _tonePrefab;
    QPointer<QQuickItem> _tone;
    Tween _soundTween;
};

} // namespace Quor::Tumbo
