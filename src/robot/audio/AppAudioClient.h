#pragma once

#include "platform/core/Event.h"
#include "robot/audio/CallbackInfo.h"

#include <map>
#include <optional>

namespace Quor::Tumbo {

class EngineLink;

/// Sends the app's sound requests to the engine, which does all the playing, and hands the engine's reports to whoever
/// asked for them. Screens use `GameAudioClient`.
class AppAudioClient : public QObject {
public:
    static constexpr std::uint16_t kInvalidPlayId = 0;
    static constexpr const char* kAudioLogChannelName = "Audio";

    /// While there is no engine link it warns, and requests are dropped.
    static AppAudioClient& Instance();
    void Initialize();

    /// Gives the play's id. The handler hears the kinds of report that the flag names, and every error.
    std::uint16_t PostEvent(GenericEvent audioEvent, GameObjectType gameObject,
                            AudioCallbackFlag callbackFlag = AudioCallbackFlag::EventNone,
                            const CallbackHandler& handler = {});
    void UnregisterCallbackHandler(std::uint16_t playId);
    void StopAllAudioEvents(GameObjectType gameObject = GameObjectType::Invalid);

    void PostGameState(AudioMetaData::GameState::StateGroupType group, AudioMetaData::GameState::GenericState state);
    void PostSwitchState(AudioMetaData::SwitchState::SwitchGroupType group,
                         AudioMetaData::SwitchState::GenericSwitch state, GameObjectType gameObject);
    void PostParameter(AudioMetaData::GameParameter::ParameterType parameter, float value, GameObjectType gameObject,
                       int timeInMilliSeconds = 0, CurveType curve = CurveType::Linear);
    void PostMusicState(AudioMetaData::GameState::GenericState musicState, bool interrupt = false,
                        std::uint32_t minDurationInMilliSeconds = 0);
    static void PostTestTone(float frequency);

    /// Hands a report to its play's handler. That is dropped after an end or an error, unless the caller says.
    void PerformCallbackHandler(std::uint16_t playId, const CallbackInfo& info,
                                std::optional<bool> unregisterHandle = std::nullopt);

    /// Every report, before its play's own handler.
    Event<const CallbackInfo&> OnAudioCallback;

private:
    struct CallbackBundle {
        AudioCallbackFlag flags;
        CallbackHandler handler;
    };

    template <class Message>
    void Send(const Message& message);
    std::uint16_t NextPlayId();
    void HandleCallback(const AudioEngine::Multiplexer::AudioCallback& message);

    QPointer<EngineLink> _link;
    std::uint16_t _previousPlayId = kInvalidPlayId;
    std::map<std::uint16_t, CallbackBundle> _callbackDelegates;
};

} // namespace Quor::Tumbo
