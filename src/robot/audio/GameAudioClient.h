#pragma once

#include "robot/audio/AudioEventParameter.h"
#include "robot/audio/CallbackInfo.h"

namespace Quor::Tumbo {

/// How screens ask for sounds, music and volumes. A post gives the id of its play; its handler hears the kinds of
/// report that the flag names, and every error.
class GameAudioClient {
public:
    static constexpr AudioCallbackFlag kNoCallback = AudioCallbackFlag::EventNone;

    static std::uint16_t PostAudioEvent(const AudioEventParameter& parameter,
                                        AudioCallbackFlag callbackFlag = kNoCallback,
                                        const CallbackHandler& handler = {});
    static std::uint16_t PostUIEvent(UiSound event, AudioCallbackFlag callbackFlag = kNoCallback,
                                     const CallbackHandler& handler = {});
    static std::uint16_t PostSFXEvent(SfxSound event, AudioCallbackFlag callbackFlag = kNoCallback,
                                      const CallbackHandler& handler = {});
    static std::uint16_t PostBlockyardEvent(BlockyardSound event, AudioCallbackFlag callbackFlag = kNoCallback,
                                            const CallbackHandler& handler = {});
    static std::uint16_t PostAnnouncerVOEvent(GenericEvent event, AudioCallbackFlag callbackFlag = kNoCallback,
                                              const CallbackHandler& handler = {});
    static void UnregisterCallbackHandler(std::uint16_t playId);

    static void SetMusicState(MusicState state, bool interrupt = false, std::uint32_t minDurationInMilliSeconds = 0);
    /// There is music for rounds 1 to 5.
    static void SetMusicRoundState(int round);
    static void SetSparkedMusicState(SparkedMusic sparked);
    static void SetFreeplayMoodMusicState(FreeplayMoodMusic mood);
};

} // namespace Quor::Tumbo
