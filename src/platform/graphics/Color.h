#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

namespace Quor::Tumbo {

/// Hue, saturation and value, each nominally 0..1.
struct Hsv {
    float hue = 0;
    float saturation = 0;
    float value = 0;
};

/// Four float channels, nominally 0..1 but never clamped until the colour is shown.
///
/// It converts to and from `QColor` by itself, so `Q_PROPERTY(QColor tint MEMBER _tint)` works on a `Color` field.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    Color(const QColor& color);
    operator QColor() const { return ToQColor(); }

    static constexpr Color Clear() { return {}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }

    /// Reads "#RRGGBB", "#RRGGBBAA" or a colour name. (`QColor` would read eight digits with the alpha first.)
    static std::optional<Color> FromHtml(const QString& text);
    /// "#RRGGBB" in upper case.
    QString ToHtml() const;

    /// An opaque colour. The hue wraps; saturation and value are taken as they are, also outside 0..1.
    static Color FromHsv(Hsv hsv);
    Hsv ToHsv() const;

    QColor ToQColor() const;
    Color Clamped() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color& operator+=(Color other) { return *this = *this + other; }

    bool operator==(const Color&) const = default;
    bool operator==(const QColor& other) const { return *this == Color(other); }
};

/// A colour of four bytes.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

} // namespace Quor::Tumbo
