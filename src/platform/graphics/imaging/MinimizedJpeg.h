#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Rebuilds JPEG files from the robot's minimized camera frames: a flag byte, then the scan data of a baseline JPEG
/// at quality 50 without headers or byte stuffing, then perhaps padding. `jpeg` is overwritten, so one buffer serves a
/// whole stream. A malformed frame gives a file that the decoder rejects.
namespace Quor::Tumbo::ImageUtil {

void MinimizedGreyToJpeg(std::span<const std::uint8_t> frame, std::vector<std::uint8_t>& jpeg, int height, int width);

/// Colour frames arrive at half their width, and that half is the width to give here.
void MinimizedColorToJpeg(std::span<const std::uint8_t> frame, std::vector<std::uint8_t>& jpeg, int height, int width);

} // namespace Quor::Tumbo::ImageUtil
