/*
 * Gives screens static calls that pick the emitter or switch group and pass the request on to
 * `AppAudioClient`. Volumes also involve the saved device settings: `SetVolumeValue` applies a
 * value and may store it, `GetVolume` reads it back with a default, and
 * `SetPersistenceVolumeValues` applies the saved ones again. The class holds no state of its own.
 * The robot's volume takes another path, through the current robot.
 */
#include "robot/audio/GameAudioClient.h"

#include "data/save/DataPersistenceManager.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/AppAudioClient.h"

namespace Quor::Tumbo {

using AudioMetaData::SwitchState::Gameplay_Round;
using AudioMetaData::SwitchState::SwitchGroupType;

namespace {

// Accepts a group's own switch enumeration and casts it to the generic one, so the caller must
// pass a state that belongs to `group`; the types do not check this.
template <class Switch>
void SetMusicSwitch(SwitchGroupType group, Switch state) {
    AppAudioClient::Instance().PostSwitchState(group, AudioMetaData::SwitchState::GenericSwitch(state),
                                               GameObjectType::Default);
}

// Returns a reference into the live settings, so a write through it changes them at once, but
// reaches storage only with a save.
auto& StoredVolumes() {
    return DataPersistenceManager::Instance().Data().DeviceSettings.VolumePreferences;
}

} // namespace

// A wrongly authored name throws here, from `Event` or `GetGameObjectType`, before anything is
// posted. An empty name posts `GenericEvent::Invalid`.
std::uint16_t GameAudioClient::PostAudioEvent(const AudioEventParameter& parameter, AudioCallbackFlag callbackFlag,
                                              const CallbackHandler& handler) {
    return AppAudioClient::Instance().PostEvent(parameter.Event(), parameter.GetGameObjectType(), callbackFlag,
                                                handler);
}

std::uint16_t GameAudioClient::PostUIEvent(UiSound event, AudioCallbackFlag callbackFlag,
                                           const CallbackHandler& handler) {
    return AppAudioClient::Instance().PostEvent(GenericEvent(event), GameObjectType::UI, callbackFlag, handler);
}

std::uint16_t GameAudioClient::PostSFXEvent(SfxSound event, AudioCallbackFlag callbackFlag,
                                            const CallbackHandler& handler) {
    return AppAudioClient::Instance().PostEvent(GenericEvent(event), GameObjectType::SFX, callbackFlag, handler);
}

std::uint16_t GameAudioClient::PostBlockyardEvent(BlockyardSound event, AudioCallbackFlag callbackFlag,
                                                  const CallbackHandler& handler) {
    return AppAudioClient::Instance().PostEvent(GenericEvent(event), GameObjectType::Blockyard, callbackFlag, handler);
}

std::uint16_t GameAudioClient::PostAnnouncerVOEvent(GenericEvent event, AudioCallbackFlag callbackFlag,
                                                    const CallbackHandler& handler) {
    return AppAudioClient::Instance().PostEvent(event, GameObjectType::Aria, callbackFlag, handler);
}

void GameAudioClient::UnregisterCallbackHandler(std::uint16_t playId) {
    AppAudioClient::Instance().UnregisterCallbackHandler(playId);
}

void GameAudioClient::SetMusicState(MusicState state, bool interrupt, std::uint32_t minDurationInMilliSeconds) {
    AppAudioClient::Instance().PostMusicState(AudioMetaData::GameState::GenericState(state), interrupt,
                                              minDurationInMilliSeconds);
}

// Rounds count from 1 and the array from 0, so round 3 takes index 2, `Round_03`. Round 0 or 6 is
// logged as an error and plays as round 1, which also keeps the index inside the array.
void GameAudioClient::SetMusicRoundState(int round) {
    using enum Gameplay_Round;
    constexpr std::array kRounds{Round_01, Round_02, Round_03, Round_04, Round_05};
    if (round < 1 || round > std::ssize(kRounds)) {
        Lum::Error("GameAudioClient.SetMusicRoundState", Format("Unhandled round value: {0}", round));
        round = 1;
    }
    SetMusicSwitch(SwitchGroupType::Gameplay_Round, kRounds[std::size_t(round - 1)]);
}

void GameAudioClient::SetSparkedMusicState(SparkedMusic sparked) {
    SetMusicSwitch(SwitchGroupType::Sparked, sparked);
}

void GameAudioClient::SetFreeplayMoodMusicState(FreeplayMoodMusic mood) {
    SetMusicSwitch(SwitchGroupType::Freeplay_Mood, mood);
}

float GameAudioClient::GetDefaultVolume(VolumeType type) {
    return type == VolumeType::Music ? 0.8f : 1.0f;
}

// The default is only returned, not written to the settings, so a type the user never changed
// keeps following `GetDefaultVolume`.
float GameAudioClient::GetVolume(VolumeType type) {
    return StoredVolumes().value(type, GetDefaultVolume(type));
}

void GameAudioClient::SetVolumeValue(VolumeType type, float volume, int timeInMS, CurveType curve, bool storeValue) {
    if (type != VolumeType::Robot) {
        // The volume type is cast straight to a parameter id, so each `VolumeType` other than
        // `Robot` must have the value of its `ParameterType` member.
        AppAudioClient::Instance().PostParameter(AudioMetaData::GameParameter::ParameterType(type), volume,
                                                 GameObjectType::Invalid, timeInMS, curve);
    } else if (const RobotPtr robot = CurrentRobot()) {
        // The robot gets the bare value; `timeInMS` and `curve` have no effect on this path.
        robot->SetRobotVolume(volume);
    } else {
        Lum::Warn("GameAudioClient.SetVolumeValue", "Attempt to set robot volume without robot");
    }

    // Storing does not depend on the branches above: a robot volume set while no robot is there is
    // still saved, and can be applied later by `SetPersistenceVolumeValues`.
    if (storeValue) {
        // A slider stores at every step of its drag.
        StoredVolumes()[type] = volume;
        DataPersistenceManager::Instance().SaveInBackground();
    }
}

void GameAudioClient::SetPersistenceVolumeValues() {
    SetPersistenceVolumeValues({VolumeType::Music, VolumeType::SFX, VolumeType::Robot, VolumeType::UI, VolumeType::VO});
}

void GameAudioClient::SetPersistenceVolumeValues(const std::vector<VolumeType>& types) {
    // `storeValue` is false because these values come from the settings already. Storing them
    // would turn defaults into saved choices and start a save for each type. The time of 0 asks
    // for no gradual change.
    for (const VolumeType type : types)
        SetVolumeValue(type, GetVolume(type), 0, CurveType::Linear, false);
}

} // namespace Quor::Tumbo
