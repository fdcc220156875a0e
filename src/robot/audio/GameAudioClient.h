#pragma once

#include "data/records/VolumeType.h"
#include "robot/audio/AudioEventParameter.h"
#include "robot/audio/CallbackInfo.h"

#include <vector>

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

    static float GetDefaultVolume(VolumeType type);
    /// The stored volume, or else the default.
    static float GetVolume(VolumeType type);
    /// Without `storeValue` the change is temporary: `SetPersistenceVolumeValues` undoes it.
    static void SetVolumeValue(VolumeType type, float volume, int timeInMS = 0, CurveType curve = CurveType::Linear,
                               bool storeValue = true);
    /// Applies the stored volumes: all of them, or those of these types.
    static void SetPersistenceVolumeValues();
    static void SetPersistenceVolumeValues(const std::vector<VolumeType>& types);
};

} // namespace Quor::Tumbo
