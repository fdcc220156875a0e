#include "standin/engine/robot/Sound.h"

#include "messages/audio/AudioMultiplexer.h"

namespace Quor::Tumbo::Standin {

using namespace AudioEngine::Multiplexer;

Sound::Sound(Bus& bus) : _bus(bus) {
    bus.On(this, &Sound::Play);
}

void Sound::Play(const PostAudioEvent& request) {
    if (request.callbackId() == 0)
        return;
    const auto callBack = [this, id = request.callbackId()](const auto& info) {
        _bus.Send(AudioCallback(id, AudioCallbackInfo(info)));
    };
    if (const auto failure = _bus.faults.Failure("PostAudioEvent", CallbackErrorType::EventFailed)) {
        callBack(AudioCallbackError(*failure));
        return;
    }
    const auto event = request.audioEvent();
    const float seconds = event == AudioMetaData::GameEvent::GenericEvent::Play__Sfx__Repair_Scan ? 2.5f : 0.5f;
    callBack(AudioCallbackDuration(seconds * 1000, seconds * 1000, 0, false));
    _bus.After(seconds, [=] { callBack(AudioCallbackComplete(event)); });
}

} // namespace Quor::Tumbo::Standin
