#pragma once

#include "messages/shared/VisionEnums.h"

#include <cstdint>
#include <vector>

namespace Quor::Tumbo::Standin {

/// A small RGB picture that can be painted with flat shapes and encoded as the robot's camera would. Colours are
/// 0xRRGGBB.
class Picture {
public:
    Picture(int width, int height) : _width(width), _height(height), _rgb(3 * width * height) {}

    void FillRect(float left, float top, float width, float height, uint32_t color) {
        Fill(left, top, width, height, color, false);
    }
    void FillOval(float left, float top, float width, float height, uint32_t color) {
        Fill(left, top, width, height, color, true);
    }

    /// Takes every pixel that share of the way to white, brightest in the middle, as a lamp in front of the camera
    /// would.
    void Lighten(float share);

    /// An encoding that the app cannot show gives the raw grey levels.
    std::vector<uint8_t> Encode(ImageEncoding encoding) const;

private:
    void Fill(float left, float top, float width, float height, uint32_t color, bool oval);
    Picture HalfWidth() const;
    std::vector<uint8_t> Gray() const;
    std::vector<uint8_t> Jpeg(bool color) const;

    int _width;
    int _height;
    std::vector<uint8_t> _rgb;
};

} // namespace Quor::Tumbo::Standin
