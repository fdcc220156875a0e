#include "robot/audio/GameAudioClient.h"

#include "platform/core/Lum.h"
#include "platform/text/Format.h"
#include "robot/audio/AppAudioClient.h"

namespace Quor::Tumbo {

using AudioMetaData::SwitchState::Gameplay_Round;
using AudioMetaData::SwitchState::SwitchGroupType;

namespace {

template <class Switch>
void SetMusicSwitch(SwitchGroupType group, Switch state) {
    AppAudioClient::Instance().PostSwitchState(group, AudioMetaData::SwitchState::GenericSwitch(state),
                                               GameObjectType::Default);
}

} // namespace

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

} // namespace Quor::Tumbo
