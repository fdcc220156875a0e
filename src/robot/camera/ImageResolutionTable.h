#pragma once

#include "messages/shared/VisionEnums.h"

#include <QVector2D>

#include <array>
#include <optional>

/// The size in pixels of each of the camera's resolutions.
namespace Quor::Tumbo::ImageResolutionTable {

struct ImageDims {
    int Width = 0;
    int Height = 0;

    constexpr operator QVector2D() const { return {float(Width), float(Height)}; }
};

/// Indexed by `ImageResolution`.
inline constexpr std::array<ImageDims, std::size_t(ImageResolution::ImageResolutionCount)> CameraResInfo{{
    {16, 16},     // VerificationSnapshot
    {40, 30},     // QQQQVGA
    {80, 60},     // QQQVGA
    {160, 120},   // QQVGA
    {320, 240},   // QVGA
    {400, 296},   // CVGA
    {640, 480},   // VGA
    {800, 600},   // SVGA
    {1024, 768},  // XGA
    {1280, 960},  // SXGA
    {1600, 1200}, // UXGA
    {2048, 1536}, // QXGA
    {3200, 2400}, // QUXGA
}};

/// None for a value that names no resolution.
constexpr std::optional<ImageDims> GetDimensions(ImageResolution resolution) {
    const auto index = std::size_t(resolution);
    return index < CameraResInfo.size() ? std::optional(CameraResInfo[index]) : std::nullopt;
}

} // namespace Quor::Tumbo::ImageResolutionTable
