#pragma once

#include "messages/audio/AudioMultiplexer.h"
#include "standin/engine/core/Bus.h"

#include <map>

namespace Quor::Tumbo::Standin {

/// Plays nothing, but keeps what it was told: the plays that run on each emitter, and the last game state, switch and
/// parameter value of each. It tells the app that a sound is over when it would be, or when it is stopped.
class Sound {
public:
    explicit Sound(Bus& bus);

private:
    struct Play {
        uint16_t callbackId;
        AudioMetaData::GameEvent::GenericEvent event;
    };

    void Post(const AudioEngine::Multiplexer::PostAudioEvent& request);
    void StopAll(AudioMetaData::GameObjectType gameObject);
    void Finish(uint64_t play);
    void Note(const std::string& what);

    Bus& _bus;
    uint64_t _lastPlay = 0;
    /// By emitter and then by the order of posting.
    std::map<AudioMetaData::GameObjectType, std::map<uint64_t, Play>> _playing;
    std::map<uint32_t, uint32_t> _states;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> _switches;
    std::map<std::pair<uint32_t, uint32_t>, float> _parameters;
};

} // namespace Quor::Tumbo::Standin
