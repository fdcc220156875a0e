/*
 * Converts colours between floats, bytes and two packed integer forms. Packing scales and
 * truncates each channel in `Quantize`, then shifts it into place; unpacking goes through
 * `Color32` and from there to floats.
 */
#include "platform/graphics/TumboPalette.h"

#include "platform/math/Math.h"

namespace Quor::Tumbo::TumboPalette {
namespace {

std::uint32_t Quantize(float channel, float top) {
    return static_cast<std::uint32_t>(Math::TruncateToInt(channel * top));
}

std::uint8_t LowByte(std::uint32_t value) {
    return static_cast<std::uint8_t>(value);
}

// The mask lets callers shift without clearing the higher fields. For example, 15 * 8.225806 =
// 123.4 becomes 123.
std::uint8_t WidenFiveBits(int bits) {
    // 31 reaches 255 only because the product is rounded to a float before it is truncated.
    return LowByte(Quantize(static_cast<float>(bits & 31), 8.225806f));
}

} // namespace

// Red 1, green 0.5, blue 0 and alpha 1 give 255, 127, 0 and 255, thus 0xFF7F00FF. The fields are
// not masked, so a channel above 1 would spill into its neighbour.
std::uint32_t ColorToUInt(Color color) {
    return Quantize(color.r, 255) << 24 | Quantize(color.g, 255) << 16 | Quantize(color.b, 255) << 8 |
           Quantize(color.a, 255);
}

Color32 UIntToColor32(std::uint32_t value) {
    return {LowByte(value >> 24), LowByte(value >> 16), LowByte(value >> 8), LowByte(value)};
}

Color UIntToColor(std::uint32_t value) {
    return ToColor(UIntToColor32(value));
}

// Alpha is not stored. Red 0.5 alone gives 15 (15.5 truncated), and 0x8000 | 15 << 10 is 0xBC00.
std::uint16_t ColorToUShort(Color color) {
    return static_cast<std::uint16_t>(0x8000 | Quantize(color.r, 31) << 10 | Quantize(color.g, 31) << 5 |
                                      Quantize(color.b, 31));
}

Color32 UShortToColor32(std::uint16_t value) {
    return {WidenFiveBits(value >> 10), WidenFiveBits(value >> 5), WidenFiveBits(value), 255};
}

Color UShortToColor(std::uint16_t value) {
    return ToColor(UShortToColor32(value));
}

Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

Color32 ToColor32(Color color) {
    const auto toByte = [](float channel) { return LowByte(Quantize(channel, 255)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

} // namespace Quor::Tumbo::TumboPalette
