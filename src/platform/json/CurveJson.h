/*
 * Turns a curve into a list of key objects and back, going through a separate key vector on
 * reading so that the curve changes only once the whole list has been read.
 */
#pragma once

#include "platform/json/Json.h"
#include "platform/math/Curve.h"

namespace Quor::Tumbo {

/// A curve in an authored document: a list of keys, `[{"time": 0, "value": 1, "outTangent": -0.06}, …]`. A tangent
/// that is left out is 0.
template <>
struct JsonConverter<Curve> {
    static JsonValue Write(const Curve& curve) {
        JsonValue::Array keys;
        for (const Keyframe& key : curve.Keys())
            keys.emplace_back(JsonValue::Object{{"time", key.time},
                                                {"value", key.value},
                                                {"inTangent", key.inTangent},
                                                {"outTangent", key.outTangent}});
        return keys;
    }

    static void Read(const JsonValue& json, Curve& curve) {
        std::vector<Keyframe> keys;
        for (const JsonValue& entry : json.Items()) {
            const auto number = [&](const char* name) {
                const JsonValue* member = entry.Find(name);
                return member ? member->AsFloat() : 0.0f;
            };
            // Checked before number() runs, because its fallback of 0 would otherwise turn a
            // missing time or value into a real key at 0.
            if (!entry.Find("time") || !entry.Find("value"))
                throw JsonError("A key of a curve needs its time and value");
            keys.push_back({number("time"), number("value"), number("inTangent"), number("outTangent")});
        }
        // An error in any key leaves the loop before this point, so the curve keeps its earlier
        // keys and is never half replaced.
        curve = Curve(std::move(keys));
    }
};

} // namespace Quor::Tumbo
