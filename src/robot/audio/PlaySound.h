#pragma once

#include "platform/scene/SceneObject.h"
#include "robot/audio/AudioEventParameter.h"

#include <optional>

namespace Quor::Tumbo {

/// Plays one sound, after a delay, at a moment of its own life cycle or on request.
///
///     PlaySound { sound: "Play__Ui__Window_Open"; playEvent: PlaySound.Enabled; delay: 0.2 }
class PlaySound : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sound MEMBER _audioEventParameter)
    Q_PROPERTY(PlayEventType playEvent MEMBER _playEvent)
    Q_PROPERTY(float delay MEMBER _delay)

public:
    enum class PlayEventType { Created, Started, Enabled, Disabled, Manual };
    Q_ENUM(PlayEventType)

    using SceneObject::SceneObject;

    /// While it waits, this restarts the delay.
    void Play();

protected:
    void Awake() override { PlayIfOn(PlayEventType::Created); }
    void Start() override { PlayIfOn(PlayEventType::Started); }
    void OnEnable() override { PlayIfOn(PlayEventType::Enabled); }
    void OnDisable() override { PlayIfOn(PlayEventType::Disabled); }

private:
    void Update() override;
    void PlayIfOn(PlayEventType moment);

    AudioEventParameter _audioEventParameter;
    PlayEventType _playEvent = PlayEventType::Created;
    float _delay = 0;
    std::optional<float> _timeUntilPlay;
};

} // namespace Quor::Tumbo
