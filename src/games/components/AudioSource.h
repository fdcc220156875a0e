#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Plays one sound clip at a time for the app itself; the engine plays all the robot's sounds. Its template decides
/// what plays it: `SoundClipPlayer` uses Qt Multimedia, and a template without a player stays silent.
class AudioSource : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl clip READ Clip NOTIFY clipChanged)
    Q_PROPERTY(bool isPlaying READ IsPlaying NOTIFY isPlayingChanged)

public:
    const QUrl& Clip() const { return _clip; }
    void SetClip(const QUrl& clip);
    bool IsPlaying() const { return _isPlaying; }
    void Play();
    void Stop();

    /// For the template's player.
    Q_INVOKABLE void reportEnd();

signals:
    void clipChanged();
    void isPlayingChanged();
    void playRequested();
    void stopRequested();

private:
    void SetPlaying(bool isPlaying);

    QUrl _clip;
    bool _isPlaying = false;
};

} // namespace Quor::Tumbo
