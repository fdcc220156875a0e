#pragma once

#include "platform/graphics/Color.h"

#include <cstdint>

/// The packed colours of the robot's and the cubes' lights: 32 bits as RRGGBBAA, and 16 bits as a set top bit followed
/// by five bits each of red, green and blue. Packing truncates and expects channels in 0..1.
namespace Quor::Tumbo::TumboPalette {

std::uint32_t ColorToUInt(Color color);
Color32 UIntToColor32(std::uint32_t value);
Color UIntToColor(std::uint32_t value);

std::uint16_t ColorToUShort(Color color);
Color32 UShortToColor32(std::uint16_t value);
Color UShortToColor(std::uint16_t value);

Color ToColor(Color32 color);
/// Keeps the low eight bits of each channel.
Color32 ToColor32(Color color);

constexpr float ToGrayscale(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

// The same conversions, chosen by the argument's type.
inline std::uint32_t ToUInt(Color color) {
    return ColorToUInt(color);
}
inline std::uint16_t ToUShort(Color color) {
    return ColorToUShort(color);
}
inline Color ToColor(std::uint32_t value) {
    return UIntToColor(value);
}
inline Color ToColor(std::uint16_t value) {
    return UShortToColor(value);
}
inline Color32 ToColor32(std::uint32_t value) {
    return UIntToColor32(value);
}
inline Color32 ToColor32(std::uint16_t value) {
    return UShortToColor32(value);
}

} // namespace Quor::Tumbo::TumboPalette
