#pragma once

#include "platform/graphics/Color.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo {

/// A colour in an authored document: "#RRGGBB", "#RRGGBBAA" or a name.
template <>
struct JsonConverter<Color> {
    static JsonValue Write(const Color& color) {
        return color.ToHtml() + QString::asprintf("%02X", color.ToQColor().alpha());
    }

    static void Read(const JsonValue& json, Color& color) {
        const std::optional<Color> parsed = Color::FromHtml(json.AsString());
        if (!parsed)
            throw JsonError("Not a colour: " + json.AsString());
        color = *parsed;
    }
};

} // namespace Quor::Tumbo
