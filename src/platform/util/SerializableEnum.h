#pragma once

#include "platform/text/EnumNames.h"

#include <stdexcept>

namespace Quor::Tumbo {

/// An enumeration value kept as its member's name, so that authored data survives a renumbering.
///
/// In JSON it is `{"Value": "RollCube"}`. It converts to and from the name, so a component offers it to its template
/// with `Q_PROPERTY(QString trigger MEMBER _trigger)`.
template <NamedEnum T>
class SerializableEnum {
public:
    SerializableEnum() = default;
    SerializableEnum(T value) : _enumValueAsString(EnumName(value)) {}
    SerializableEnum(QString name) : _enumValueAsString(std::move(name)) {}
    operator const QString&() const { return _enumValueAsString; }

    /// Throws when the text names no member.
    T Value() const {
        if (const std::optional<T> value = ParseEnum<T>(_enumValueAsString))
            return *value;
        throw std::invalid_argument("No such enumeration member: \"" + _enumValueAsString.toStdString() + '"');
    }
    void SetValue(T value) { _enumValueAsString = EnumName(value); }

    void Describe(auto& fields) {
        std::optional<T> value = ParseEnum<T>(_enumValueAsString);
        fields("Value", value);
        if (value)
            SetValue(*value);
    }

    bool operator==(const SerializableEnum&) const = default;
    bool operator==(const QString& name) const { return _enumValueAsString == name; }

private:
    QString _enumValueAsString;
};

} // namespace Quor::Tumbo
