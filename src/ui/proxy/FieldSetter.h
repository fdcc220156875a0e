#pragma once

// Reaching the fields of a component by their names. Its fields are its properties; `_SomeField` names `someField`.

#include <QVariant>

#include <functional>

namespace Quor::Tumbo {

class JsonValue;

/// Gives the target back after the change, so that one that is held by value can be stored again. Throws when the value
/// does not fit.
using FieldSetter = std::function<QVariant(QVariant target, const QVariant& value)>;

/// The setter for the field names and list indices from segment `i` on. `type` goes in as the type that they start at
/// and comes out as that of the last one. Empty, with an error logged, when a field is missing.
FieldSetter BuildSetter(const QStringList& segments, int i, QMetaType& type);

/// Throws when the JSON is no value of that type.
QVariant FieldValueFromJson(const JsonValue& json, QMetaType type);
JsonValue FieldValueToJson(const QVariant& value);

} // namespace Quor::Tumbo
