/*
 * Copies the play's number and the report out of the engine's message, and translates the report's
 * tag into the flag that handlers are matched by.
 */
#include "robot/audio/CallbackInfo.h"

#include "platform/core/Lum.h"

namespace Quor::Tumbo {

using Kind = AudioEngine::Multiplexer::AudioCallbackInfo::Tag;

CallbackInfo::CallbackInfo(const AudioEngine::Multiplexer::AudioCallback& message)
    : _playId(message.callbackId()), _info(message.callbackInfo()) {
    // The object is still built after this error; its type then reads as `EventNone`.
    if (_info.GetTag() == Kind::INVALID)
        Lum::Error("CallbackInfo", "Callback Info type is INVALID!!");
}

AudioCallbackFlag CallbackInfo::CallbackType() const {
    switch (_info.GetTag()) {
    case Kind::callbackDuration:
        return AudioCallbackFlag::EventDuration;
    case Kind::callbackMarker:
        return AudioCallbackFlag::EventMarker;
    case Kind::callbackComplete:
        return AudioCallbackFlag::EventComplete;
    case Kind::callbackError:
        return AudioCallbackFlag::EventError;
    // Any tag without a flag of its own ends here, `INVALID` among them.
    default:
        return AudioCallbackFlag::EventNone;
    }
}

} // namespace Quor::Tumbo
