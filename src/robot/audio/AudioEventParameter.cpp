/*
 * Keeps a sound event and its group as text and turns them into enumeration members only when they
 * are asked for. A misspelt name can therefore be stored without complaint and throws at the first
 * read. The emitter is derived from the group, not from the event.
 */
#include "robot/audio/AudioEventParameter.h"

#include "platform/json/Json.h"
#include "robot/audio/AudioNames.h"

namespace Quor::Tumbo {

namespace {

// An empty name is a valid "nothing" and gives the fallback; only a non-empty name without a
// member throws.
template <class E>
E Named(const QString& name, E whenEmpty) {
    if (name.isEmpty())
        return whenEmpty;
    if (const std::optional<E> member = ParseEnum<E>(name))
        return *member;
    throw std::invalid_argument("There is no sound event or group named " + name.toStdString());
}

} // namespace

AudioEventParameter::AudioEventParameter(GenericEvent event, EventGroupType eventType)
    : _event(EnumName(event)), _eventType(EnumName(eventType)) {}

// "Play__Ui__Click_General" gives "Ui". A name without a double underscore gives an empty group,
// which reads as `GenericEvent` and so has no emitter.
AudioEventParameter::AudioEventParameter(const QString& eventName)
    : _event(eventName), _eventType(eventName.section("__", 1, 1)) {}

// The cast keeps the number, so a `Ui` member must have the same value as its `GenericEvent`
// member.
AudioEventParameter AudioEventParameter::UIEvent(UiSound event) {
    return {GenericEvent(event), EventGroupType::Ui};
}

AudioEventParameter AudioEventParameter::SFXEvent(SfxSound event) {
    return {GenericEvent(event), EventGroupType::Sfx};
}

AudioEventParameter AudioEventParameter::InvalidEvent() {
    return {GenericEvent::Invalid, EventGroupType::GenericEvent};
}

AudioEventParameter AudioEventParameter::DefaultClick() {
    return UIEvent(UiSound::Click_General);
}

GenericEvent AudioEventParameter::Event() const {
    return Named(_event, GenericEvent::Invalid);
}

EventGroupType AudioEventParameter::EventType() const {
    return Named(_eventType, EventGroupType::GenericEvent);
}

// The group stays as it was, so a move to another group's event needs `SetEventType` too, or the
// emitter will be the old one.
void AudioEventParameter::SetEvent(GenericEvent event) {
    _event = EnumName(event);
}

void AudioEventParameter::SetEventType(EventGroupType eventType) {
    _eventType = EnumName(eventType);
}

GameObjectType AudioEventParameter::GetGameObjectType() const {
    switch (EventType()) {
    case EventGroupType::Ui:
        return GameObjectType::UI;
    case EventGroupType::Sfx:
        return GameObjectType::SFX;
    default:
        return GameObjectType::Invalid;
    }
}

// Judges by the group alone, and throws like `EventType` when the group has an unknown name.
bool AudioEventParameter::IsInvalid() const {
    return GetGameObjectType() == GameObjectType::Invalid;
}

void AudioEventParameter::Describe(JsonFields& f) {
    f("_Event", _event);
    f("_EventType", _eventType);
}

} // namespace Quor::Tumbo
