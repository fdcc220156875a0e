/*
 * Paints rectangles and ovals into a row-by-row RGB buffer and turns it into raw or JPEG bytes.
 * Encode picks the form: the JPEG kinds go through libjpeg, the minimized ones then lose their
 * header and byte stuffing, and two of the colour kinds are halved in width first. Painting
 * changes the buffer in place, whereas encoding leaves it as it was.
 */
#include "standin/engine/world/Picture.h"

#include "standin/engine/robot/Geometry.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace Quor::Tumbo::Standin {
namespace {

constexpr uint8_t kMarker = 0xFF;
constexpr uint8_t kStartOfScan = 0xDA;

/// A colour flag, then only the scan, without its stuffing: the app knows the header by heart.
std::vector<uint8_t> Minimized(const std::vector<uint8_t>& jpeg, bool color) {
    constexpr size_t kMarkerSize = 2;
    size_t next = kMarkerSize;
    // A segment's length is big-endian and counts its own two bytes but not the marker, so a
    // length of 16 moves on by 18. The scan's own header is stepped over too before the loop ends.
    for (bool atScan = false; !atScan; next += kMarkerSize + (jpeg[next + 2] << 8 | jpeg[next + 3]))
        atScan = jpeg[next + 1] == kStartOfScan;

    // Braces make this a single byte, 1 for colour or 0 for grey; parentheses would take the flag
    // as a size.
    std::vector<uint8_t> frame{color};
    // In the scan an 0xFF is followed by a stuffed zero, which is skipped: 12 FF 00 34 becomes 12
    // FF 34. The last two bytes are the end marker.
    for (; next < jpeg.size() - kMarkerSize; next += jpeg[next] == kMarker ? 2 : 1)
        frame.push_back(jpeg[next]);
    return frame;
}

} // namespace

std::vector<uint8_t> Picture::Encode(ImageEncoding encoding) const {
    switch (encoding) {
    case ImageEncoding::RawRGB:
        return _rgb;
    case ImageEncoding::JPEGGray:
        return Jpeg(false);
    case ImageEncoding::JPEGColor:
        return Jpeg(true);
    case ImageEncoding::JPEGColorHalfWidth:
        return HalfWidth().Jpeg(true);
    case ImageEncoding::JPEGMinimizedGray:
        return Minimized(Jpeg(false), false);
    case ImageEncoding::JPEGMinimizedColor:
        return Minimized(HalfWidth().Jpeg(true), true);
    default:
        return Gray();
    }
}

void Picture::Fill(float left, float top, float width, float height, uint32_t color, bool oval) {
    const auto column = [this](float x) { return static_cast<int>(Limited(x, 0, _width)); };
    const auto row = [this](float y) { return static_cast<int>(Limited(y, 0, _height)); };
    const std::array pixel{static_cast<uint8_t>(color >> 16), static_cast<uint8_t>(color >> 8),
                           static_cast<uint8_t>(color)};
    for (int y = row(top), lastRow = row(top + height); y < lastRow; ++y) {
        const float fromMiddle = 2 * (y + 0.5f - top) / height - 1;
        // The inset follows from the equation of a circle: 0.6 of the way from the middle to the
        // top, the root is 0.8, so each side moves in by a tenth of the width. The maximum keeps a
        // row whose middle lies just outside the oval from giving a negative root.
        const float inset = oval ? width / 2 * (1 - std::sqrt(std::max(0.0f, 1 - fromMiddle * fromMiddle))) : 0;
        uint8_t* const line = _rgb.data() + 3 * y * _width;
        for (int x = column(left + inset), end = column(left + width - inset); x < end; ++x)
            std::memcpy(line + 3 * x, pixel.data(), 3);
    }
}

void Picture::Lighten(float share) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const float dx = 2.0f * x / _width - 1, dy = 2.0f * y / _height - 1;
            // The middle gets the full share and the corners three tenths of it. With a share of
            // 0.35, a channel of 100 becomes 154 in the middle and 116 in the top left corner.
            const float reach = share * std::max(0.3f, 1 - 0.6f * (dx * dx + dy * dy));
            uint8_t* const pixel = _rgb.data() + 3 * (y * _width + x);
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>(pixel[channel] + (255 - pixel[channel]) * reach);
        }
    }
}

Picture Picture::HalfWidth() const {
    Picture half(_width / 2, _height);
    // Copies pixels 0, 2, 4 and so on straight through all rows, which needs an even width to stay
    // aligned.
    for (size_t i = 0; i < half._rgb.size(); i += 3)
        std::memcpy(&half._rgb[i], &_rgb[2 * i], 3);
    return half;
}

std::vector<uint8_t> Picture::Gray() const {
    std::vector<uint8_t> gray(_rgb.size() / 3);
    for (size_t i = 0; i < gray.size(); ++i)
        gray[i] = static_cast<uint8_t>((30 * _rgb[3 * i] + 59 * _rgb[3 * i + 1] + 11 * _rgb[3 * i + 2]) / 100);
    return gray;
}

std::vector<uint8_t> Picture::Jpeg(bool color) const {
    jpeg_error_mgr errors;
    jpeg_compress_struct encoder{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);

    encoder.image_width = _width;
    encoder.image_height = _height;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    // This sets up the components anew, so it must come before the loop that adjusts them.
    jpeg_set_colorspace(&encoder, color ? JCS_YCbCr : JCS_GRAYSCALE);
    // What a minimized frame's missing header says: the standard luminance tables for everything, and 2 × 1 sampling.
    jpeg_set_quality(&encoder, 50, TRUE);
    for (jpeg_component_info& component : std::span(encoder.comp_info, encoder.num_components)) {
        component.quant_tbl_no = component.dc_tbl_no = component.ac_tbl_no = 0;
        component.v_samp_factor = 1;
    }

    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        JSAMPROW line = const_cast<uint8_t*>(&_rgb[3 * encoder.next_scanline * _width]);
        jpeg_write_scanlines(&encoder, &line, 1);
    }
    // The buffer and its size are final only after this call. libjpeg allocated the buffer and
    // leaves it to the caller, hence the free below, after the copy.
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    std::vector<uint8_t> jpeg(bytes, bytes + size);
    std::free(bytes);
    return jpeg;
}

} // namespace Quor::Tumbo::Standin
