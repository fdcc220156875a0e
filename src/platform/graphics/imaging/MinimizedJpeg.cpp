/*
 * Wraps the robot's bare scan data in fixed JPEG segments so that an ordinary baseline decoder can
 * read it. The grey and the colour function differ just in the frame and scan headers that they
 * hand to Rebuild. Rebuild lays down the segments in file order, patches the picture's size into
 * the frame header, then copies the scan bytes and closes the file. Nothing is kept between calls
 * but what the caller's buffer holds.
 */
#include "platform/graphics/imaging/MinimizedJpeg.h"

namespace Quor::Tumbo::ImageUtil {
namespace {

using Bytes = std::span<const std::uint8_t>;

// The tables are the luminance tables of ITU-T T.81, Annex K; the robot uses them for every component.
// clang-format off
constexpr std::uint8_t kOpening[] = {
    0xFF, 0xD8,
    0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,
    // Quantization table 0, in zig-zag order
    0xFF, 0xDB, 0, 67, 0,
    16, 11, 12, 14, 12, 10, 16, 14, 13, 14, 18, 17, 16, 19, 24, 40,
    26, 24, 22, 22, 24, 49, 35, 37, 29, 40, 58, 51, 61, 60, 57, 51,
    56, 55, 64, 72, 92, 78, 64, 68, 87, 69, 55, 56, 80, 109, 81, 87,
    95, 98, 103, 104, 103, 62, 77, 113, 121, 112, 100, 120, 92, 101, 103, 99,
};

// The segment length counts itself and both tables: 2 + (1 + 16 + 12) + (1 + 16 + 162) = 210. The
// sixteen counts of a table must add up to the number of its values, here 12 and 162.
constexpr std::uint8_t kHuffmanTables[] = {
    0xFF, 0xC4, 0, 210,
    // DC table 0: the number of codes of each length, then their values
    0x00,
    0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
    // AC table 0
    0x10,
    0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 125,
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
    0x14, 0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52, 0xD1, 0xF0, 0x24, 0x33, 0x62, 0x72,
    0x82, 0x09, 0x0A, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
    0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3,
    0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3,
    0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xE1, 0xE2,
    0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA,
};
// clang-format on

// The frame headers leave four bytes for the height and the width.
constexpr std::uint8_t kGreyFrameHeader[] = {0xFF, 0xC0, 0, 11, 8, 0, 0, 0, 0, 1, 1, 0x11, 0};
// 0x21 samples the first component twice as densely across as the other two (0x11), so one coded
// unit covers 16 by 8 pixels. The 0 after each sampling byte picks quantization table 0, the one
// table in kOpening.
constexpr std::uint8_t kColorFrameHeader[] = {0xFF, 0xC0, 0, 17, 8, 0, 0, 0, 0, 3, 1, 0x21, 0, 2, 0x11, 0, 3, 0x11, 0};
// Skips the frame header's marker (2 bytes), length (2) and precision (1). This holds only while
// the frame header directly follows kOpening in Rebuild.
constexpr std::size_t kHeightOffset = sizeof(kOpening) + 5;
constexpr std::size_t kWidthOffset = kHeightOffset + 2;

constexpr std::uint8_t kGreyScanHeader[] = {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0};
// The 0 after each component number selects DC table 0 and AC table 0; 0, 63, 0 means all
// coefficients in a single pass.
constexpr std::uint8_t kColorScanHeader[] = {0xFF, 0xDA, 0, 12, 3, 1, 0, 2, 0, 3, 0, 0, 63, 0};

// Overwrites two bytes that must already be there. 640 is 0x0280 and becomes 0x02, 0x80; bits
// above the sixteenth are lost.
void WriteBigEndian16(std::vector<std::uint8_t>& jpeg, std::size_t offset, int value) {
    jpeg[offset] = static_cast<std::uint8_t>(value >> 8);
    jpeg[offset + 1] = static_cast<std::uint8_t>(value);
}

// Cuts the 0xFF padding from the end first, then the flag byte from the front: 01 A5 FF FF leaves
// A5. A frame that is empty or all 0xFF gives an empty span, on which subspan(1) would be
// undefined.
Bytes ScanData(Bytes frame) {
    while (!frame.empty() && frame.back() == 0xFF)
        frame = frame.first(frame.size() - 1);
    return frame.empty() ? frame : frame.subspan(1);
}

// The frame must not point into `jpeg`, which is overwritten before the frame is read.
void Rebuild(Bytes frame, std::vector<std::uint8_t>& jpeg, int height, int width, Bytes frameHeader, Bytes scanHeader) {
    jpeg.clear();
    for (const Bytes segment : {Bytes(kOpening), frameHeader, Bytes(kHuffmanTables), scanHeader})
        jpeg.insert(jpeg.end(), segment.begin(), segment.end());
    WriteBigEndian16(jpeg, kHeightOffset, height);
    WriteBigEndian16(jpeg, kWidthOffset, width);

    // Within scan data a decoder takes 0xFF for the start of a marker unless a zero follows, so FF
    // 3C is written as FF 00 3C.
    for (const std::uint8_t byte : ScanData(frame)) {
        jpeg.push_back(byte);
        if (byte == 0xFF)
            jpeg.push_back(0);
    }
    // The end-of-image marker, written without stuffing because it is a real marker.
    jpeg.push_back(0xFF);
    jpeg.push_back(0xD9);
}

} // namespace

void MinimizedGreyToJpeg(Bytes frame, std::vector<std::uint8_t>& jpeg, int height, int width) {
    Rebuild(frame, jpeg, height, width, kGreyFrameHeader, kGreyScanHeader);
}

void MinimizedColorToJpeg(Bytes frame, std::vector<std::uint8_t>& jpeg, int height, int width) {
    Rebuild(frame, jpeg, height, width, kColorFrameHeader, kColorScanHeader);
}

} // namespace Quor::Tumbo::ImageUtil
