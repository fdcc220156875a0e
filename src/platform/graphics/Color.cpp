/*
 * Converts colours between float channels, HTML text, HSV and QColor. Channels are limited only on
 * the way out, where ToQColor goes through Clamped.
 */
#include "platform/graphics/Color.h"

#include "platform/math/Math.h"

namespace Quor::Tumbo {

Color::Color(const QColor& color) : Color(color.redF(), color.greenF(), color.blueF(), color.alphaF()) {}

std::optional<Color> Color::FromHtml(const QString& text) {
    const bool isHex = text.startsWith(u'#');
    if (isHex && text.size() != 7 && text.size() != 9)
        return std::nullopt;

    // QColor wants alpha first, so "#11223344" becomes "#44112233"; with six digits, mid(7) is
    // empty.
    const QColor color = QColor::fromString(isHex ? u'#' + text.mid(7) + text.mid(1, 6) : text);
    return color.isValid() ? std::optional(Color(color)) : std::nullopt;
}

QString Color::ToHtml() const {
    return ToQColor().name().toUpper();
}

Color Color::FromHsv(Hsv hsv) {
    const float sector = Math::Repeat(hsv.hue, 1) * 6;
    const auto channel = [&](float offset) {
        // For pure green, hue 1/3, the sector is 2: red and blue get positions 1 and 3 and drop to
        // 0, while green gets 5 and keeps the full value.
        const float position = std::fmod(offset + sector, 6.0f);
        return hsv.value * (1 - hsv.saturation * Math::Clamp01(std::min(position, 4 - position)));
    };
    return {channel(5), channel(3), channel(1)};
}

Hsv Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Greys and black have no hue, and would divide by zero below.
    if (chroma == 0 || value == 0)
        return {0, 0, value};

    const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    // The sector is negative when red is largest and blue exceeds green: magenta gives -1, which
    // wraps to 5/6.
    return {Math::Repeat(sector / 6, 1), chroma / value, value};
}

QColor Color::ToQColor() const {
    const Color shown = Clamped();
    return QColor::fromRgbF(shown.r, shown.g, shown.b, shown.a);
}

Color Color::Clamped() const {
    const auto clamp = [](float channel) { return std::isnan(channel) ? 0 : Math::Clamp01(channel); };
    return {clamp(r), clamp(g), clamp(b), clamp(a)};
}

} // namespace Quor::Tumbo
