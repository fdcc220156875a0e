/*
 * Stores any JSON value in one variant and turns it back into C++ types. The constructors pick the
 * alternative, the Is methods test which one is held, and the As methods convert or throw a
 * JsonError that names the token found. Typed access ends in Get, and look-ups by name go through
 * Find, on which both operator[] and Set rely.
 */
#include "platform/json/JsonValue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Quor::Tumbo {
namespace {

/// Integers up to this size are exact as doubles, so "3.0" may stand for one.
constexpr double kLargestExactInteger = 0x1p53;

JsonError Mismatch(const char* expected, const JsonValue& found) {
    return JsonError(QString("Expected %1 but encountered token %2").arg(expected, found.TokenName()));
}

} // namespace

JsonError::JsonError(const QString& reason, const QString& path)
    : runtime_error((path.isEmpty() ? reason : reason + " (at " + path + ")").toStdString()), _reason(reason),
      _path(path) {}

// Keeps the bare reason and puts the step in front of the path, so each enclosing level can
// rethrow without repeating the location in the message. An error at "2/Date" seen from "Sessions"
// gets the path "Sessions/2/Date".
JsonError JsonError::Within(const QString& step) const {
    return JsonError(_reason, _path.isEmpty() ? step : step + u'/' + _path);
}

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(QString text) : _value(std::move(text)) {}
JsonValue::JsonValue(const char* text) : _value(QString::fromUtf8(text)) {}
JsonValue::JsonValue(float number) : _value(number) {}
JsonValue::JsonValue(double number) : _value(number) {}
JsonValue::JsonValue(Array items) : _value(std::move(items)) {}
JsonValue::JsonValue(Object members) : _value(std::move(members)) {}
JsonValue::JsonValue(const JsonValue& other) = default;

// Nothing here checks that the number and its text agree; the caller must pass a matching pair,
// since readers get the number while the text is kept beside it.
JsonValue JsonValue::NumberAsRead(double number, QByteArray text) {
    JsonValue value;
    value._value = NumberText{number, std::move(text)};
    return value;
}

JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

// The parameter is already a separate value when the old content is dropped, so a value may be
// assigned from one of its own members or items.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
    _value = std::move(other._value);
    return *this;
}

bool JsonValue::operator==(const JsonValue& other) const {
    // However its digits were written, a number is the same number.
    const bool isEitherAsRead =
        std::holds_alternative<NumberText>(_value) || std::holds_alternative<NumberText>(other._value);
    // As read, "1e5" equals the double 100000. Integers are left out, so 1 and "1.0" stay
    // different. Other pairs are equal only if they hold the same alternative, and objects only if
    // their members have the same order.
    if (isEitherAsRead && IsNumber() && other.IsNumber() && !IsInteger() && !other.IsInteger())
        return AsDouble() == other.AsDouble();
    return _value == other._value;
}

bool JsonValue::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(_value);
}

bool JsonValue::IsBool() const {
    return std::holds_alternative<bool>(_value);
}

bool JsonValue::IsInteger() const {
    return std::holds_alternative<qint64>(_value) || std::holds_alternative<quint64>(_value);
}

// The texts "NaN" and "Infinity" are no numbers here, although AsDouble accepts them.
bool JsonValue::IsNumber() const {
    return IsInteger() || std::holds_alternative<float>(_value) || std::holds_alternative<double>(_value) ||
           std::holds_alternative<NumberText>(_value);
}

bool JsonValue::IsString() const {
    return std::holds_alternative<QString>(_value);
}

bool JsonValue::IsArray() const {
    return std::holds_alternative<Array>(_value);
}

bool JsonValue::IsObject() const {
    return std::holds_alternative<Object>(_value);
}

const char* JsonValue::TokenName() const {
    // Indexed by the variant's alternatives, so the names must follow their order. The assertion
    // below catches a wrong count but not a wrong order.
    constexpr std::array kNames{"Null",  "Boolean", "Integer", "Integer",    "Float",
                                "Float", "Float",   "String",  "StartArray", "StartObject"};
    static_assert(kNames.size() == std::variant_size_v<decltype(_value)>);
    return kNames[_value.index()];
}

template <class T>
const T& JsonValue::Get(const char* expected) const {
    if (const auto* value = std::get_if<T>(&_value))
        return *value;
    throw Mismatch(expected, *this);
}

bool JsonValue::AsBool() const {
    return Get<bool>("true or false");
}

qint64 JsonValue::AsInt64() const {
    if (IsNumber() && !IsInteger()) {
        const double number = AsDouble();
        // So 3.0 gives 3, while 2.5, not-a-number and 1e16 fall through to Get and throw. Above
        // the limit neighbouring integers share one double, and the intended one can't be told.
        if (number == std::trunc(number) && std::abs(number) <= kLargestExactInteger)
            return static_cast<qint64>(number);
    }
    // A quint64 is held only when the value exceeds qint64. Without this check Get would complain
    // that it expected an integer but found an Integer.
    if (std::holds_alternative<quint64>(_value))
        throw JsonError("The number is out of range");
    return Get<qint64>("an integer");
}

quint64 JsonValue::AsUInt64() const {
    // This has to come first, because AsInt64 throws for these values.
    if (const auto* large = std::get_if<quint64>(&_value))
        return *large;
    const qint64 number = AsInt64();
    if (number < 0)
        throw JsonError("The number is out of range");
    return static_cast<quint64>(number);
}

float JsonValue::AsFloat() const {
    const double number = AsDouble();
    const auto rounded = static_cast<float>(number);
    // A finite 1e39 would turn into infinity and is refused, but an infinity that was already
    // there passes. Lost digits raise no error.
    if (std::isinf(rounded) && !std::isinf(number))
        throw JsonError("The number is out of range");
    return rounded;
}

double JsonValue::AsDouble() const {
    if (const auto* integer = std::get_if<qint64>(&_value))
        return static_cast<double>(*integer);
    if (const auto* large = std::get_if<quint64>(&_value))
        return static_cast<double>(*large);
    if (const auto* single = std::get_if<float>(&_value))
        return *single;
    if (const auto* asRead = std::get_if<NumberText>(&_value))
        return asRead->number;

    // JSON has no numbers for these three, so they are written as texts.
    if (const auto* text = std::get_if<QString>(&_value)) {
        using Limits = std::numeric_limits<double>;
        if (*text == u"NaN")
            return Limits::quiet_NaN();
        if (*text == u"Infinity" || *text == u"-Infinity")
            return text->startsWith(u'-') ? -Limits::infinity() : Limits::infinity();
    }
    // Serves a plain double and throws for the remaining kinds, including other texts such as
    // "12".
    return Get<double>("a number");
}

const QString& JsonValue::AsString() const {
    return Get<QString>("a text");
}

const JsonValue::Array& JsonValue::Items() const {
    return Get<Array>("an array");
}

const JsonValue::Object& JsonValue::Members() const {
    return Get<Object>("an object");
}

// Gives null for a value that is no object instead of throwing. The search is linear, and the
// pointer may dangle once Set adds a member.
const JsonValue* JsonValue::Find(QAnyStringView key) const {
    const auto* members = std::get_if<Object>(&_value);
    if (!members)
        return nullptr;
    const QString name = key.toString();
    // Searching from the back lets the later of two equal names win: {"a":1,"a":2} gives 2.
    const auto found =
        std::find_if(members->rbegin(), members->rend(), [&](const Member& member) { return member.first == name; });
    return found == members->rend() ? nullptr : &found->second;
}

const JsonValue& JsonValue::operator[](QAnyStringView key) const {
    // One shared null outlives the call, so the returned reference stays valid and a further step
    // on it gives null again.
    static const JsonValue kNull;
    const JsonValue* member = Find(key);
    return member ? *member : kNull;
}

void JsonValue::Set(const QString& key, JsonValue value) {
    if (IsNull())
        _value = Object();
    // The casts only remove the const that Find and Members add, as this object is itself mutable
    // here. For a value that is neither null nor an object, Find gives nothing and Members throws.
    if (const JsonValue* member = Find(key))
        const_cast<JsonValue&>(*member) = std::move(value);
    else
        const_cast<Object&>(Members()).emplace_back(key, std::move(value));
}

} // namespace Quor::Tumbo
