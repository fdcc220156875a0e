#pragma once

#include "standin/engine/core/Bus.h"

namespace Quor::Tumbo::Standin {

/// Plays nothing, but tells the app that a sound is over when it would be.
class Sound {
public:
    explicit Sound(Bus& bus);

private:
    void Play(const AudioEngine::Multiplexer::PostAudioEvent& request);

    Bus& _bus;
};

} // namespace Quor::Tumbo::Standin
