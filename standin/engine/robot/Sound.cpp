/*
 * Answers audio requests without playing anything: it journals them, remembers states, switches
 * and parameters, and tells the app when an event begins and ends. Post sends the duration, files
 * the play under its emitter and schedules Finish, which StopAll may call earlier. Whichever comes
 * second no longer finds the play and sends nothing.
 */
#include "standin/engine/robot/Sound.h"

namespace Quor::Tumbo::Standin {

using namespace AudioEngine::Multiplexer;
using AudioMetaData::GameObjectType;

Sound::Sound(Bus& bus) : _bus(bus) {
    bus.On(this, &Sound::Post);
    bus.On<StopAllAudioEvents>([this](const auto& request) { StopAll(request.gameObject()); });
    bus.On<PostAudioGameState>([this](const auto& request) {
        _states[Plix::ToUnderlying(request.stateGroup())] = Plix::ToUnderlying(request.stateValue());
        Note("state " + Plix::EnumName(request.stateGroup()));
    });
    bus.On<PostAudioSwitchState>([this](const auto& request) {
        // Keyed by emitter as well as group, so one emitter's switch leaves the others alone.
        _switches[{Plix::ToUnderlying(request.gameObject()), Plix::ToUnderlying(request.switchStateGroup())}] =
            Plix::ToUnderlying(request.switchStateValue());
        Note("switch " + Plix::EnumName(request.switchStateGroup()) + " on " + Plix::EnumName(request.gameObject()));
    });
    bus.On<PostAudioParameter>([this](const auto& request) {
        _parameters[{Plix::ToUnderlying(request.gameObject()), Plix::ToUnderlying(request.parameter())}] =
            request.parameterValue();
        Note("parameter " + Plix::EnumName(request.parameter()) + " = " + std::to_string(request.parameterValue()));
    });
}

void Sound::Post(const PostAudioEvent& request) {
    Note("event " + Plix::EnumName(request.audioEvent()) + " on " + Plix::EnumName(request.gameObject()));
    // Without a callback id there is nobody to answer, so the event is journaled but never counts
    // as playing.
    if (request.callbackId() == 0)
        return;
    const uint16_t id = request.callbackId();
    // A failed event gets the error alone, with no duration or completion after it.
    if (const auto failure = _bus.faults.Failure("PostAudioEvent", CallbackErrorType::EventFailed)) {
        _bus.Send(AudioCallback(id, AudioCallbackInfo(AudioCallbackError(*failure))));
        return;
    }
    const auto event = request.audioEvent();
    const float seconds = event == AudioMetaData::GameEvent::GenericEvent::Play__Sfx__Repair_Scan ? 2.5f : 0.5f;
    _bus.Send(AudioCallback(id, AudioCallbackInfo(AudioCallbackDuration(seconds * 1000, seconds * 1000, 0, false))));
    // Plays have their own numbers because the app chooses the callback ids and may use one again
    // while it is still playing.
    const uint64_t play = ++_lastPlay;
    _playing[request.gameObject()][play] = {id, event};
    _bus.After(seconds, [this, play] { Finish(play); });
}

// The invalid emitter stands for all of them.
void Sound::StopAll(GameObjectType gameObject) {
    Note("stop all on " + Plix::EnumName(gameObject));
    // Finish erases from the maps walked here, so the numbers are gathered first and finished
    // afterwards.
    std::vector<uint64_t> stopped;
    for (const auto& [emitter, plays] : _playing) {
        if (gameObject == GameObjectType::Invalid || emitter == gameObject) {
            for (const auto& [play, unused] : plays)
                stopped.push_back(play);
        }
    }
    for (uint64_t play : stopped)
        Finish(play);
}

void Sound::Finish(uint64_t play) {
    for (auto& [emitter, plays] : _playing) {
        if (const auto found = plays.find(play); found != plays.end()) {
            // The message is built from the entry, so it has to go out before the entry is erased.
            _bus.Send(
                AudioCallback(found->second.callbackId, AudioCallbackInfo(AudioCallbackComplete(found->second.event))));
            plays.erase(found);
            return;
        }
    }
}

void Sound::Note(const std::string& what) {
    _bus.journal.Add(LogLevel::Debug, "Sound", what);
}

} // namespace Quor::Tumbo::Standin
