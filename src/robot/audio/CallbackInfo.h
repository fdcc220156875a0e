#pragma once

#include "platform/core/Callback.h"
#include "robot/audio/AudioNames.h"

namespace Quor::Tumbo {

/// What the engine reports of a playing sound: its length, a marker, its end or an error.
class CallbackInfo {
public:
    explicit CallbackInfo(const AudioEngine::Multiplexer::AudioCallback& message);

    std::uint16_t PlayId() const { return _playId; }
    AudioCallbackFlag CallbackType() const;
    const AudioEngine::Multiplexer::AudioCallbackInfo& Info() const { return _info; }

    /// Each is null for a report of another kind.
    const auto* DurationInfo() const { return _info.GetIf<AudioEngine::Multiplexer::AudioCallbackDuration>(); }
    const auto* MarkerInfo() const { return _info.GetIf<AudioEngine::Multiplexer::AudioCallbackMarker>(); }
    const auto* CompleteInfo() const { return _info.GetIf<AudioEngine::Multiplexer::AudioCallbackComplete>(); }
    const auto* ErrorInfo() const { return _info.GetIf<AudioEngine::Multiplexer::AudioCallbackError>(); }

private:
    std::uint16_t _playId;
    AudioEngine::Multiplexer::AudioCallbackInfo _info;
};

using CallbackHandler = Callback<void(const CallbackInfo&)>;

} // namespace Quor::Tumbo
