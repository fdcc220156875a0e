#pragma once

#include "platform/graphics/Texture.h"
#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Plays a video file into a texture. The work is done by the template that it is the root of, which answers its
/// signals and reports back; that keeps Qt Multimedia out of the program until a video is wanted.
class VideoPlayer : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float volume MEMBER _volume NOTIFY volumeChanged)
    Q_PROPERTY(bool audible READ Audible NOTIFY audibleChanged)

public:
    /// Stops, and opens the file at its start. `PrepareCompleted` or `ErrorReceived` follows.
    void Prepare(const QString& path);
    void Play();
    void Stop();
    void SetVolume(float volume);

    bool IsPlaying() const { return _state == State::Playing; }
    /// Whether the sound goes out. Where the machine has no audio output, a video plays silent from its start; a file
    /// that fails with its sound is opened again without, since the picture may still play.
    bool Audible() const { return _hasAudioOutput && !_soundFailed; }
    /// The seconds from the video's start to the frame that is shown.
    float PlaybackTime() const { return _time; }
    Texture* GetTexture() { return &_texture; }

    Event<> PrepareCompleted, EndReached;
    Event<const QString&> ErrorReceived;

    // For the template. A report that does not fit the player's state is stale, and is dropped.

    Q_INVOKABLE void reportPrepared();
    Q_INVOKABLE void reportFrame(const QImage& frame, float seconds);
    Q_INVOKABLE void reportEnd();
    Q_INVOKABLE void reportError(const QString& reason);
    /// How many audio outputs the machine has, at once and whenever it changes.
    Q_INVOKABLE void reportAudioOutputs(int count);

    /// A file that was prepared once is sound, so a stream that fails later failed on a busy machine (its decoders or
    /// its sinks fell behind): it is opened again and goes on from the frame shown. Only so many attempts in a row that
    /// show no new frame are made before the failure is the file's own.
    static constexpr int kMostAttemptsWithoutProgress = 4;

signals:
    void prepareRequested(const QUrl& file);
    /// Plays from that millisecond of the file.
    void playRequested(int fromMilliseconds);
    void stopRequested();
    void volumeChanged();
    void audibleChanged();

private:
    enum class State { Stopped, Preparing, Prepared, Playing };

    /// Opens the file again, to go on from the frame shown.
    void Resume();

    State _state = State::Stopped;
    QUrl _file;
    bool _hasAudioOutput = false; // until the template has counted the outputs, so that no sink is made in vain
    bool _soundFailed = false;
    bool _wasPrepared = false; // since the last `Prepare`
    bool _isResuming = false;
    int _attemptsWithoutProgress = 0;
    float _resumeAt = 0;
    float _volume = 1;
    float _time = 0;
    Texture _texture{0, 0, QImage::Format_RGB32};
};

} // namespace Quor::Tumbo
