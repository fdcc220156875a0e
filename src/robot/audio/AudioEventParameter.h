#pragma once

#include <QString>

#include <cstdint>

namespace Quor::AudioMetaData {
enum class GameObjectType : std::uint32_t;
namespace GameEvent {
enum class EventGroupType : std::uint32_t;
enum class GenericEvent : std::uint32_t;
enum class Sfx : std::uint32_t;
enum class Ui : std::uint32_t;
} // namespace GameEvent
} // namespace Quor::AudioMetaData

namespace Quor::Tumbo {

class JsonFields;

/// A sound event as a template or a document names it.
///
/// It converts to and from the event's full name, so `Q_PROPERTY(QString openSound MEMBER _openSound)` works on a field
/// of this type, and a template says `openSound: "Play__Ui__Click_General"`, or "" for silence.
class AudioEventParameter {
public:
    using GenericEvent = AudioMetaData::GameEvent::GenericEvent;
    using EventGroupType = AudioMetaData::GameEvent::EventGroupType;

    AudioEventParameter() = default;
    AudioEventParameter(GenericEvent event, EventGroupType eventType);
    /// The group is the middle part of the name.
    AudioEventParameter(const QString& eventName);
    operator QString() const { return _event; }

    static AudioEventParameter UIEvent(AudioMetaData::GameEvent::Ui event);
    static AudioEventParameter SFXEvent(AudioMetaData::GameEvent::Sfx event);
    static AudioEventParameter InvalidEvent();
    static AudioEventParameter DefaultClick();

    /// These two throw `std::invalid_argument` for a name that is authored wrongly.
    GenericEvent Event() const;
    EventGroupType EventType() const;
    void SetEvent(GenericEvent event);
    void SetEventType(EventGroupType eventType);

    /// The emitter of the event's group. Only interface sounds and effects have one.
    AudioMetaData::GameObjectType GetGameObjectType() const;
    bool IsInvalid() const;

    void Describe(JsonFields& f);

    bool operator==(const AudioEventParameter&) const = default;
    bool operator==(const QString& eventName) const { return _event == eventName; }

private:
    QString _event;
    QString _eventType;
};

} // namespace Quor::Tumbo
