/*
 * Serves static play and stop calls through one registered instance and its audio source. OnEnable
 * registers the first instance and OnDestroy frees the place for another; with none registered,
 * calls only log a warning.
 */
#include "games/components/AudioManager.h"

#include "games/components/AudioSource.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {
namespace {

struct AudioManagerStatics {
    // A QPointer turns null by itself when the object is deleted, so it can't dangle.
    QPointer<AudioManager> instance;
    Lum::LumInstance logger{"AudioSource"};
};

AudioManagerStatics& Statics() {
    return Runtime::Service<AudioManagerStatics>();
}

} // namespace

AudioManager* AudioManager::Find() {
    return Statics().instance;
}

void AudioManager::OnEnable() {
    AudioManagerStatics& statics = Statics();
    if (!statics.instance)
        statics.instance = this;
    else if (statics.instance != this)
        Destroy(this);
}

void AudioManager::OnDestroy() {
    // A surplus instance also gets here when destroyed, and must not unregister the one in use.
    if (Statics().instance == this)
        Statics().instance = nullptr;
}

AudioSource* AudioManager::PlayAudioClip(const QUrl& clip) {
    AudioManager* manager = Find();
    if (!manager) {
        Statics().logger.Warn("AudioManager is null");
        return nullptr;
    }
    AudioSource& source = *manager->_audioSource;
    source.SetClip(clip);
    // Playing the same clip again makes SetClip signal nothing, so the stop request before the
    // play request is what marks a restart.
    source.Stop();
    source.Play();
    return &source;
}

void AudioManager::Stop() {
    if (AudioManager* manager = Find())
        manager->_audioSource->Stop();
    else
        Statics().logger.Warn("AudioManager is null");
}

} // namespace Quor::Tumbo
