/*
 * Wraps each sound request in a Multiplexer message and sends it over a shared engine link, and
 * routes the reports that come back. `Instance` retries `Initialize` on each call, so the link is
 * picked up once the engine has one. `PostEvent` numbers the play and files its handler under that
 * number; `HandleCallback` later takes the number from the report, raises `OnAudioCallback` and
 * lets `PerformCallbackHandler` find the handler. The map of handlers is the state that ties the
 * two directions together.
 */
#include "robot/audio/AppAudioClient.h"

#include "engine/link/EngineLink.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {

namespace Multiplexer = AudioEngine::Multiplexer;
using AudioMetaData::GameParameter::ParameterType;
using AudioMetaData::GameState::GenericState;

namespace {

void LogRequest(const char* source, const QString& text) {
    Lum::Ch_Info(AppAudioClient::kAudioLogChannelName, source, text);
}

// Callback bookkeeping goes out at debug level, which keeps it apart from the requests at info
// level.
void LogDetail(const char* source, const QString& text) {
    Lum::Ch_Debug(AppAudioClient::kAudioLogChannelName, source, text);
}

} // namespace

AppAudioClient& AppAudioClient::Instance() {
    AppAudioClient& client = Runtime::Service<AppAudioClient>();
    client.Initialize();
    return client;
}

// `_link` is a `QPointer`, so it turns null when the link is destroyed, and the next call looks
// for a new one. The early return keeps the callback from being added twice to the same link.
void AppAudioClient::Initialize() {
    if (_link)
        return;
    _link = EngineLink::Find();
    if (_link)
        _link->AddCallback<Multiplexer::AudioCallback>({this, &AppAudioClient::HandleCallback});
    else
        Lum::Warn("AppAudioClient.Initialize", "Failed to Initialize!");
}

template <class Message>
void AppAudioClient::Send(const Message& message) {
    // The link can vanish between two calls, so it is tested at each send; without one the message
    // is dropped silently.
    if (_link)
        _link->Send(message);
}

std::uint16_t AppAudioClient::PostEvent(GenericEvent audioEvent, GameObjectType gameObject,
                                        AudioCallbackFlag callbackFlag, const CallbackHandler& handler) {
    // Without a link no number is used up and no handler is kept, so the caller gets 0 and has
    // nothing to unregister.
    if (!_link)
        return kInvalidPlayId;
    LogRequest("AppAudioClient.PostAudioEvent", Format("Event: {0} Id: {1}", audioEvent, std::uint32_t(audioEvent)));
    const std::uint16_t playId = NextPlayId();
    // With `EventNone` the engine is given 0 in place of the play's number, while the caller still
    // gets the real one.
    Send(Multiplexer::PostAudioEvent(audioEvent, gameObject,
                                     callbackFlag == AudioCallbackFlag::EventNone ? kInvalidPlayId : playId));

    // Once the ids have wrapped, this one may still name a play that never ended.
    _callbackDelegates.erase(playId);
    // A play without a handler has no entry, so its reports stop at the lookup in
    // `PerformCallbackHandler`, and unregistering it only logs a warning.
    if (handler) {
        _callbackDelegates[playId] = {callbackFlag, handler};
        LogDetail("AppAudioClient.AddCallbackHandler",
                  Format("Add Callback PlayId: {0} Flags: {1}", playId, callbackFlag));
    }
    return playId;
}

void AppAudioClient::UnregisterCallbackHandler(std::uint16_t playId) {
    constexpr auto kSource = "AppAudioClient.UnregisterCallbackHandler";
    if (_callbackDelegates.erase(playId) > 0)
        LogDetail(kSource, Format("Remove Callback PlayId: {0}", playId));
    else
        Lum::Warn(kSource, Format("Failed to Remove Callback Bundle with PlayId {0}", playId));
}

// The request is logged before `Send` tests the link, so a log line does not prove that the
// message went out. The same holds for the state, switch and parameter posts below.
void AppAudioClient::StopAllAudioEvents(GameObjectType gameObject) {
    LogRequest("AppAudioClient.StopAllAudioEvents", Format("GameObj: {0}", gameObject));
    Send(Multiplexer::StopAllAudioEvents(gameObject));
}

void AppAudioClient::PostGameState(AudioMetaData::GameState::StateGroupType group, GenericState state) {
    LogRequest("AppAudioClient.PostAudioGameState", Format("GameStateGroup: {0} GameState: {1}", group, state));
    Send(Multiplexer::PostAudioGameState(group, state));
}

void AppAudioClient::PostSwitchState(AudioMetaData::SwitchState::SwitchGroupType group,
                                     AudioMetaData::SwitchState::GenericSwitch state, GameObjectType gameObject) {
    LogRequest("AppAudioClient.PostAudioSwitchState",
               Format("SwitchStateGroup: {0} SwitchState: {1} GameObj: {2}", group, state, gameObject));
    Send(Multiplexer::PostAudioSwitchState(group, state, gameObject));
}

void AppAudioClient::PostParameter(ParameterType parameter, float value, GameObjectType gameObject,
                                   int timeInMilliSeconds, CurveType curve) {
    LogRequest("AppAudioClient.PostAudioParameter",
               Format("Parameter: {0} Id: {1} val: {2}", parameter, std::uint32_t(parameter), value));
    Send(Multiplexer::PostAudioParameter(parameter, value, gameObject, timeInMilliSeconds, curve));
}

void AppAudioClient::PostMusicState(GenericState musicState, bool interrupt, std::uint32_t minDurationInMilliSeconds) {
    LogRequest("AppAudioClient.PostAudioMusicState",
               Format("MusicState: {0} Id: {1}", musicState, std::uint32_t(musicState)));
    Send(Multiplexer::PostAudioMusicState(musicState, interrupt, minDurationInMilliSeconds));
}

void AppAudioClient::PostTestTone(float frequency) {
    // The frequency goes first, so that it is already set when the tone starts.
    AppAudioClient& client = Instance();
    client.PostParameter(ParameterType::Dev_Tone_Freq, frequency, GameObjectType::Default);
    client.PostEvent(GenericEvent::Play__Dev_Device__Tone_Generator, GameObjectType::Default);
}

void AppAudioClient::PerformCallbackHandler(std::uint16_t playId, const CallbackInfo& info,
                                            std::optional<bool> unregisterHandle) {
    const auto found = _callbackDelegates.find(playId);
    if (found == _callbackDelegates.end())
        return;
    // This is a copy because the handler may unregister its own play or post another sound, which
    // changes the map while the handler is running.
    const CallbackBundle bundle = found->second;
    const AudioCallbackFlag type = info.CallbackType();
    if (type == AudioCallbackFlag::EventError || Plix::HasFlag(bundle.flags, type))
        bundle.handler(info);
    // A caller's true or false wins; otherwise the `EventComplete` flag in the report decides.
    // This runs even when the handler did not ask for this kind, so a play that listens only for
    // markers is still removed at its end.
    if (unregisterHandle.value_or(Plix::HasFlag(type, AudioCallbackFlag::EventComplete)))
        UnregisterCallbackHandler(playId);
}

// The 16-bit counter wraps from 65535 to 0, which is reserved for "no play", so a second step
// makes the next number 1.
std::uint16_t AppAudioClient::NextPlayId() {
    if (++_previousPlayId == kInvalidPlayId)
        ++_previousPlayId;
    return _previousPlayId;
}

void AppAudioClient::HandleCallback(const Multiplexer::AudioCallback& message) {
    LogDetail("AppAudioClient.HandleCallback", "Received Callback message: AudioCallback");
    const CallbackInfo info(message);
    // Listeners run before the lookup, so one that unregisters this play keeps the play's own
    // handler from being called.
    OnAudioCallback(info);
    PerformCallbackHandler(info.PlayId(), info);
}

} // namespace Quor::Tumbo
