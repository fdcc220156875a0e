#pragma once

#include "platform/graphics/Color.h"

#include <span>

/// Colours as authored documents give them.
namespace Quor::Tumbo::ColorUtil {

/// An opaque colour from red, green and blue in 0..255. A missing channel is full; further values are ignored.
constexpr Color CreateColor(std::span<const int> rgbValues) {
    const auto channel = [&](std::size_t i) {
        return i < rgbValues.size() ? static_cast<float>(rgbValues[i]) / 255 : 1.0f;
    };
    return {channel(0), channel(1), channel(2)};
}

} // namespace Quor::Tumbo::ColorUtil
