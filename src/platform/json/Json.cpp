/*
 * Turns plain values, dates and records into JsonValue trees and back, and tells a failed read
 * where it happened. For a record, JsonFields gathers members while writing; while reading it
 * remembers which names were asked for, so that Others can pick out the rest and must therefore
 * come last. Under a JsonLeniency, nested reads pass through ReadStep, which keeps the path and
 * the notes on the leniency itself. The leniency in force is a thread-local pointer, so it affects
 * no other thread.
 */
#include "platform/json/Json.h"

#include "platform/core/Lum.h"
#include "platform/dates/TimeUtility.h"
#include "platform/text/Guid.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <cstdlib>

namespace Quor::Tumbo {
namespace {

constexpr auto kTypeKey = "$type";
constexpr auto kAssemblySuffix = ", Assembly-Script";
/// Of an unknown member's text. Written again, its numbers may take more room than they did, so that a large one
/// would grow a file at every rewrite until it could no longer be read.
constexpr qsizetype kLargestUnknownMember = 1024 * 1024;

DateTime ParseDateText(const QString& text) {
    if (const auto parsed = DateTime::Parse(text))
        return *parsed;
    throw JsonError("The text is not a date");
}

/// A member's name as text. Records name their members with the same literals at every write, and a slider's drag
/// writes the save's at every step, so each thread keeps the text of the names it has met by their address. A name
/// that no longer reads as its text, from a buffer used again, is made anew.
QString NameText(const char* name) {
    constexpr qsizetype kNamesKept = 4096; // far more than the records have; others only pass through
    thread_local QHash<const char*, QString> known;
    // Clearing has to come before the lookup, since it would leave the reference to the entry
    // dangling.
    if (known.size() > kNamesKept)
        known.clear();
    QString& text = known[name];
    // A new entry is empty and so differs from any name that has characters. A name with non-ASCII
    // UTF-8 bytes never matches as Latin-1 and is decoded again at each call, which still gives
    // the right text.
    if (text != QLatin1String(name))
        text = QString::fromUtf8(name);
    return text;
}

} // namespace

namespace {

thread_local JsonLeniency* tLeniency = nullptr;

} // namespace

// Leniencies nest: each remembers the one it displaces and its destructor puts that one back. They
// must therefore end in reverse order, on the thread that made them.
JsonLeniency::JsonLeniency() : _outer(std::exchange(tLeniency, this)) {}

JsonLeniency::~JsonLeniency() {
    tLeniency = _outer;
}

JsonLeniency* JsonLeniency::Current() {
    return tLeniency;
}

bool JsonLeniency::ReadStep(const QString& step, bool mayPass, const std::function<void()>& read) {
    JsonLeniency* leniency = tLeniency;
    if (!leniency) {
        try {
            read();
        } catch (const JsonError& error) {
            // Each level adds its own step while the error travels outwards, so the path is built
            // from the inside out.
            throw error.Within(step);
        }
        return true;
    }
    leniency->_steps.push_back(step);
    // The guard pops the step on every way out, including a throw. It runs after the catch block,
    // so the steps joined there still include this one.
    const auto leaving = qScopeGuard([leniency] { leniency->_steps.pop_back(); });
    try {
        read();
        return true;
    } catch (const JsonError& error) {
        if (!mayPass)
            throw error.Within(step);
        // Inner levels that could not pass the error over have already put their steps into its
        // path. With the steps "A" and "B" and an error path of "Id", the note begins "A/B/Id: ".
        const QString inside = error.Path().isEmpty() ? QString() : '/' + error.Path();
        leniency->_passed << leniency->_steps.join('/') + inside + ": " + error.Reason();
        return false;
    }
}

// Only the address of the source is kept, so it must outlive this object.
JsonFields::JsonFields(const JsonValue& source) : _source(&source) {
    if (!source.IsObject())
        throw JsonError(QString("Expected an object but encountered token ") + source.TokenName());
}

void JsonFields::Add(const char* key, JsonValue value) {
    _written.emplace_back(NameText(key), std::move(value));
}

void JsonFields::Others(JsonValue::Object& others) {
    if (IsReading()) {
        others.clear();
        for (const auto& [key, value] : _source->Members()) {
            if (std::ranges::any_of(_known, [&key = key](const char* known) { return key == QLatin1String(known); }))
                continue;
            // The size is that of the value's text without its name; a value of exactly the limit
            // is still kept.
            if (value.ToText().size() > kLargestUnknownMember)
                Lum::Warn("Json.Others", "An unknown member " + key + " larger than 1 MiB is left out");
            else
                others.emplace_back(key, value);
        }
        return;
    }
    // The record's own members win over others of the same name. As _written grows within the
    // loop, a name that occurs twice in others is written once, with its first value.
    for (const auto& [key, value] : others) {
        if (std::ranges::none_of(_written,
                                 [&key = key](const JsonValue::Member& member) { return member.first == key; }))
            _written.emplace_back(key, value);
    }
}

// Moves the members out, so it is meant to be called once, after the description has run.
JsonValue JsonFields::TakeWritten() {
    return std::move(_written);
}

JsonValue JsonConverter<JsonValue>::Write(const JsonValue& value) {
    return value;
}

void JsonConverter<JsonValue>::Read(const JsonValue& json, JsonValue& value) {
    value = json;
}

JsonValue JsonConverter<bool>::Write(const bool& value) {
    return value;
}

void JsonConverter<bool>::Read(const JsonValue& json, bool& value) {
    value = json.AsBool();
}

JsonValue JsonConverter<float>::Write(const float& value) {
    return value;
}

void JsonConverter<float>::Read(const JsonValue& json, float& value) {
    value = json.AsFloat();
}

JsonValue JsonConverter<double>::Write(const double& value) {
    return value;
}

void JsonConverter<double>::Read(const JsonValue& json, double& value) {
    value = json.AsDouble();
}

JsonValue JsonConverter<QString>::Write(const QString& value) {
    return value;
}

void JsonConverter<QString>::Read(const JsonValue& json, QString& value) {
    value = json.AsString();
}

JsonValue JsonConverter<std::string>::Write(const std::string& value) {
    return QString::fromStdString(value);
}

void JsonConverter<std::string>::Read(const JsonValue& json, std::string& value) {
    value = json.AsString().toStdString();
}

JsonValue JsonConverter<QUuid>::Write(const QUuid& value) {
    return GuidText(value);
}

void JsonConverter<QUuid>::Read(const JsonValue& json, QUuid& value) {
    const QUuid guid = QUuid::fromString(json.AsString());
    // A failed parse also gives the null GUID, so the text decides: null is accepted only when
    // spelled exactly as GuidText writes it.
    if (guid.isNull() && json.AsString() != GuidText(guid))
        throw JsonError("The text is not a GUID");
    value = guid;
}

JsonValue UtcDateTimeConverter::Write(const DateTime& value) {
    return TimeUtility::ToUtcMs(value.ToUniversalTime());
}

void UtcDateTimeConverter::Read(const JsonValue& json, DateTime& value) {
    if (json.IsString())
        value = ParseDateText(json.AsString());
    else if (json.IsInteger())
        value = TimeUtility::FromUtcMs(json.AsInt64());
    else
        throw JsonError(QString("Error Reading DateTime: Encountered token ") + json.TokenName());

    // Older files hold "never set" shifted by the writer's time zone.
    if (value.Year() == 1)
        value = {};
}

JsonValue DateConverter::Write(const Date& value) {
    // 15 June 2017 becomes 20170000 + 600 + 15 = 20170615.
    return qint64{value.Year()} * 10000 + value.Month() * 100 + value.Day();
}

void DateConverter::Read(const JsonValue& json, Date& value) {
    if (json.IsString()) {
        value = ParseDateText(json.AsString());
    } else if (json.IsInteger()) {
        // Reading as int refuses a number too large for it. 20170615 splits into 2017, then 615 /
        // 100 = 6, then 15; 0 stands for the default date.
        const int digits = FromJson<int>(json);
        value = digits == 0 ? Date() : Date(digits / 10000, digits % 10000 / 100, digits % 100);
    } else {
        throw JsonError(QString("Error Reading Date: Encountered token ") + json.TokenName());
    }
}

void RefuseTwinMembers(const JsonValue& json) {
    if (json.IsArray()) {
        for (const JsonValue& item : json.Items())
            RefuseTwinMembers(item);
    }
    if (!json.IsObject())
        return;
    // The set belongs to one object, so a nested object may use the names of the one around it.
    QSet<QString> names;
    for (const auto& [name, value] : json.Members()) {
        if (names.contains(name))
            throw JsonError("A member is there twice", name);
        names.insert(name);
        RefuseTwinMembers(value);
    }
}

JsonValue ToJsonDateText(DateTime dateTime) {
    const DateTime utc = dateTime.ToUniversalTime();
    QString zone;
    if (dateTime.Kind() == DateTimeKind::Local) {
        // The number before the zone is already UTC; the offset only records the local zone. The
        // sign is taken from the whole offset, because half an hour behind UTC has 0 hours and
        // would lose its minus: it gives "-0030".
        const TimeSpan offset = dateTime - utc;
        zone = QString::asprintf("%c%02d%02d", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                                 std::abs(offset.Minutes()));
    }
    return "/Date(" + QString::number(TimeUtility::ToUtcMs(utc)) + zone + ")/";
}

std::optional<QString> Detail::ReadJsonTypeName(const JsonValue& object) {
    const JsonValue& type = object[kTypeKey];
    if (type.IsNull())
        return std::nullopt;
    const QString& name = type.AsString();
    const QLatin1String suffix(kAssemblySuffix);
    // A name without the suffix is returned whole, so both forms lead to the same class.
    return name.endsWith(suffix) ? name.chopped(suffix.size()) : name;
}

JsonValue Detail::WithJsonTypeName(const QString& className, const JsonValue& object) {
    // Works on a copy, so the caller's value stays as it was.
    JsonValue::Object members = object.Members();
    members.emplace(members.begin(), kTypeKey, className + kAssemblySuffix);
    return members;
}

} // namespace Quor::Tumbo
