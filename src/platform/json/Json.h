#pragma once

// How the app's records become JSON and come back. A record states its members once, in the order they are written:
//
//     void Describe(JsonFields& f) {
//         f("Name", name);
//         f("Scores", scores);
//     }
//
// For a class that cannot be changed, a free `void DescribeJson(JsonFields&, T&)` does the same; a type with a form of
// its own specialises JsonConverter.
//
// Writing: every member is written; an empty optional or pointer as null; enumerations by name; date-times as
// milliseconds since 1970 UTC.
// Reading: a missing key keeps the member's value and an unknown key is skipped. Null empties an optional, keeps the
// value of any other member, and is left out of a list or map. A value of the wrong type throws JsonError, unless a
// JsonLeniency is in force: the value then keeps its default, and the leniency notes where it was.

#include "platform/dates/Date.h"
#include "platform/json/JsonValue.h"
#include "platform/json/OrderedMap.h"
#include "platform/text/EnumNames.h"

#include <QUuid>

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace Quor::Tumbo {

/// `static JsonValue Write(const T&)` and `static void Read(const JsonValue&, T&)`. Read is not called with null.
template <class T>
struct JsonConverter;

namespace Detail {

template <class T>
constexpr bool kHoldsJsonNull = std::same_as<T, JsonValue>;

template <class T>
constexpr bool kHoldsJsonNull<std::optional<T>> = true;

} // namespace Detail

template <class T>
JsonValue ToJson(const T& value) {
    return JsonConverter<T>::Write(value);
}

/// Reads into a value that exists. After a JsonError it may be partly filled.
template <class T>
void ReadJson(const JsonValue& json, T& value) {
    if (!json.IsNull())
        JsonConverter<T>::Read(json, value);
    else if constexpr (Detail::kHoldsJsonNull<T>)
        value = T();
}

/// Reads a new value. Null is an error here, unless an optional is asked for.
template <class T>
T FromJson(const JsonValue& json) {
    if (json.IsNull() && !Detail::kHoldsJsonNull<T>)
        throw JsonError("There is no value");
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
QByteArray ToJsonText(const T& value, JsonStyle style = JsonStyle::Compact) {
    return ToJson(value).ToText(style);
}

template <class T>
T FromJsonText(const QByteArray& text) {
    return FromJson<T>(JsonValue::Parse(text));
}

/// While one lives on a thread, what is read there gives up no more than the values that cannot be read: a member
/// keeps the value that it had, and an element of a list or map is left out. Each is noted, with where it was. A
/// record that cannot be copied cannot go back to its value and fails the read of what holds it.
class JsonLeniency {
public:
    JsonLeniency();
    ~JsonLeniency();
    JsonLeniency(const JsonLeniency&) = delete;
    JsonLeniency& operator=(const JsonLeniency&) = delete;

    /// "DefaultProfile/DisplayedStars: The number is out of range", in the order they were met.
    const QStringList& Passed() const { return _passed; }

    /// The one in force on this thread, if any.
    static JsonLeniency* Current();

    /// Reads one value at the step. False when it failed and, if it may, the failure was noted; otherwise it throws
    /// the failure, which tells where it happened.
    static bool ReadStep(const QString& step, bool mayPass, const std::function<void()>& read);

private:
    JsonLeniency* _outer;
    QStringList _steps; ///< To the value being read.
    QStringList _passed;
};

namespace Detail {

/// Reads a member or an element, and tells an error where it happened. False where a leniency passed over it.
template <class T, class Step>
bool ReadJsonAt(const Step& step, const JsonValue& json, T& value) {
    if (!JsonLeniency::Current()) {
        try {
            ReadJson(json, value);
        } catch (const JsonError& error) {
            throw error.Within(QString("%1").arg(step));
        }
        return true;
    }
    if constexpr (std::copyable<T>) {
        T before = value;
        if (JsonLeniency::ReadStep(QString("%1").arg(step), true, [&] { ReadJson(json, value); }))
            return true;
        value = std::move(before);
        return false;
    } else {
        return JsonLeniency::ReadStep(QString("%1").arg(step), false, [&] { ReadJson(json, value); });
    }
}

} // namespace Detail

/// What a record states its members to. It either writes them all or reads them all.
class JsonFields {
public:
    /// For writing.
    JsonFields() = default;

    /// For reading from an object.
    explicit JsonFields(const JsonValue& source);

    bool IsReading() const { return _source != nullptr; }

    template <class T>
    void operator()(const char* key, T& member) {
        if (!IsReading()) {
            Add(key, ToJson(member));
        } else {
            _known.push_back(key);
            if (const JsonValue* json = _source->Find(key))
                Detail::ReadJsonAt(key, *json, member);
        }
    }

    /// A member that a document must give.
    template <class T>
    void Required(const char* key, T& member) {
        if (IsReading() && (*_source)[key].IsNull())
            throw JsonError("A required member is missing", key);
        (*this)(key, member);
    }

    /// A member that is written but never read back.
    template <class T>
    void ReadOnly(const char* key, const T& value) {
        if (!IsReading())
            Add(key, ToJson(value));
        else
            _known.push_back(key);
    }

    /// Last in a description: the members that the record does not know. Reading takes those that no call before
    /// named, and writing gives them back, so that a record read and written again loses nothing, not even what a
    /// newer version or a damaged byte put there.
    void Others(JsonValue::Object& others);

    /// A member behind a getter and a setter: `f.Property("data", r.data(), [&](auto v) { r.SetData(v); })`.
    template <class T, class Setter>
    void Property(const char* key, T value, Setter set) {
        (*this)(key, value);
        if (IsReading() && _source->Find(key))
            set(std::move(value));
    }

    JsonValue TakeWritten();

private:
    void Add(const char* key, JsonValue value);

    const JsonValue* _source = nullptr;
    JsonValue::Object _written;
    std::vector<const char*> _known; ///< The keys named while reading.
};

template <class T>
concept JsonRecord = requires(T& record, JsonFields& fields) {
    record.Describe(fields);
}
|| requires(T& record, JsonFields& fields) {
    DescribeJson(fields, record);
};

template <JsonRecord T>
struct JsonConverter<T> {
    static JsonValue Write(const T& record) {
        JsonFields fields;
        Describe(fields, const_cast<T&>(record)); // One description serves both ways; writing changes nothing.
        return fields.TakeWritten();
    }

    static void Read(const JsonValue& json, T& record) {
        JsonFields fields(json);
        Describe(fields, record);
    }

private:
    static void Describe(JsonFields& fields, T& record) {
        if constexpr (requires { record.Describe(fields); })
            record.Describe(fields);
        else
            DescribeJson(fields, record);
    }
};

/// Throws JsonError where an object, at any depth, holds a member twice: of the two, one would be lost unseen.
void RefuseTwinMembers(const JsonValue& json);

/// "/Date(1497528000000)/", with the zone's offset after the number for a local time: the form of exported files.
JsonValue ToJsonDateText(DateTime dateTime);

} // namespace Quor::Tumbo

#include "platform/json/JsonConverters.h"
