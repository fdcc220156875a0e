#pragma once

#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("games/components/AudioSource.h")

namespace Quor::Tumbo {

class AudioSource;

/// The one player of the app's own sound clips. The first one to become active serves everyone; any later one removes
/// itself.
class AudioManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::AudioSource* audioSource MEMBER _audioSource REQUIRED)

public:
    /// The source that plays it, or null, with a warning, when there is no player.
    static AudioSource* PlayAudioClip(const QUrl& clip);
    static void Stop();
    static AudioManager* Find();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    AudioSource* _audioSource = nullptr;
};

} // namespace Quor::Tumbo
