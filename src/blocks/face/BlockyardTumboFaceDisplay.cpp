/*
 * Draws shapes and text into one array of 128 by 64 pixel values and sends it, packed to bits, to
 * the robot's face. The float calls round their values and hand over to integer forms, which clip
 * to the screen. Text goes from DrawText through FindGlyph to DrawGlyph, which samples a font
 * atlas for each screen pixel; the fonts load at the first text call and are kept. Display packs a
 * copy of the array, so drawing can go on afterwards, and TakeDown acts only on a picture that
 * Display has put up. Packing merges each pair of rows, which is why darkening has to work on
 * pairs too.
 */
#include "blocks/face/BlockyardTumboFaceDisplay.h"

#include "engine/assets/BuiltInResources.h"
#include "platform/core/Lum.h"
#include "platform/text/GlyphAtlasFont.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

#include <QQmlFile>

#include <cmath>

namespace Quor::Tumbo {

namespace {

using Wide = __int128;

// Far beyond the screen, yet small enough that the squares and products below stay exact.
constexpr std::int64_t kCoordinateLimit = std::int64_t(1) << 60;
// An outline is walked point by point; one this large crosses the screen as a near straight line, and is left out.
constexpr std::int64_t kMaxOutlineRadius = std::int64_t(1) << 24;

std::optional<std::int64_t> ToPixel(float value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(static_cast<double>(value)); // Halves go to the even neighbour.
    // The clamp has to come before the cast: a float reaches about 3.4e38, and converting a value
    // outside the range of int64 is undefined in C++.
    return static_cast<std::int64_t>(std::clamp(rounded, -double(kCoordinateLimit), double(kCoordinateLimit)));
}

// C++ division cuts towards zero, so with a remainder and operands of unlike sign the quotient is
// one too high: -7 / 2 gives -3, and this returns -4. b must not be 0.
Wide FloorDiv(Wide a, Wide b) {
    const Wide quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

// Blends the four atlas pixels around (u, v) by their nearness. At u = 2.25 columns 2 and 3 count
// 0.75 and 0.25, and rows are weighted the same way.
float SampleAlpha(const GlyphAtlasFont& font, double u, double v) {
    const auto p = static_cast<std::int64_t>(u);
    const auto r = static_cast<std::int64_t>(v);
    const auto column = [&](std::int64_t c) { return c >= 0 && c < font.AtlasWidth(); };
    const auto row = [&](std::int64_t c) { return c >= 0 && c < font.AtlasHeight(); };
    // Where one neighbour lies outside the atlas, the other takes the full weight of 1, so a glyph
    // at the border of the atlas does not fade. The loop below skips the outside neighbour itself.
    const double columnWeights[2] = {column(p + 1) ? 1 - (u - double(p)) : 1, column(p) ? u - double(p) : 1};
    const double rowWeights[2] = {row(r + 1) ? 1 - (v - double(r)) : 1, row(r) ? v - double(r) : 1};
    double sum = 0;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            if (column(p + i) && row(r + j))
                sum += rowWeights[j] * columnWeights[i] * font.Alpha(int(p + i), int(r + j));
        }
    }
    return static_cast<float>(sum);
}

} // namespace

// Keeps a glyph with the font it came from, since the ascent and the atlas must be those of the
// same font. Neither pointer owns anything; the display's font members keep the fonts alive.
struct BlockyardTumboFaceDisplay::FoundGlyph {
    const GlyphMetrics* metrics;
    const GlyphAtlasFont* font;
};

BlockyardTumboFaceDisplay::BlockyardTumboFaceDisplay() = default;
BlockyardTumboFaceDisplay::~BlockyardTumboFaceDisplay() = default;

void BlockyardTumboFaceDisplay::ClearScreen(std::uint8_t color) {
    _drawToFacePixels.fill(color);
}

void BlockyardTumboFaceDisplay::DrawPixel(std::int64_t x, std::int64_t y, std::uint8_t color) {
    // Shapes may pass coordinates far off the screen. This test keeps the index inside the array
    // and must come before PixelIndex, whose parameters are plain ints.
    if (x < 0 || x >= kFaceScreenWidth || y < 0 || y >= kFaceScreenHeight)
        return;
    _drawToFacePixels[PixelIndex(x, y)] = color;
    // Rows pair up as 0 and 1, 2 and 3 and so on: darkening row 6 clears row 7 too, and row 7
    // clears 6. Packing joins the two with OR, so a partner left lit would light the darkened
    // pixel again. The height is even, so the partner is on the screen as well.
    if (color == 0) {
        const std::int64_t other = y % 2 == 0 ? y + 1 : y - 1;
        _drawToFacePixels[PixelIndex(x, other)] = 0;
    }
}

void BlockyardTumboFaceDisplay::DrawLine(float x1, float y1, float x2, float y2, std::uint8_t color) {
    // All four values are rounded before anything is drawn, so one bad value drops the whole shape
    // and not a part of it. Ends are rounded one by one: 0.4 to 2.6 becomes 0 to 3.
    const auto a = ToPixel(x1), b = ToPixel(y1), c = ToPixel(x2), d = ToPixel(y2);
    if (a && b && c && d)
        DrawLineInt(*a, *b, *c, *d, color);
}

void BlockyardTumboFaceDisplay::DrawRect(float x1, float y1, float x2, float y2, std::uint8_t color) {
    const auto a = ToPixel(x1), b = ToPixel(y1), c = ToPixel(x2), d = ToPixel(y2);
    if (a && b && c && d)
        DrawRectInt(*a, *b, *c, *d, color);
}

void BlockyardTumboFaceDisplay::FillRect(float x1, float y1, float x2, float y2, std::uint8_t color) {
    const auto a = ToPixel(x1), b = ToPixel(y1), c = ToPixel(x2), d = ToPixel(y2);
    if (a && b && c && d)
        FillRectInt(*a, *b, *c, *d, color);
}

void BlockyardTumboFaceDisplay::DrawCircle(float x, float y, float radius, std::uint8_t color) {
    const auto a = ToPixel(x), b = ToPixel(y), r = ToPixel(radius);
    if (a && b && r)
        DrawCircleInt(*a, *b, *r, color);
}

void BlockyardTumboFaceDisplay::FillCircle(float x, float y, float radius, std::uint8_t color) {
    const auto a = ToPixel(x), b = ToPixel(y), r = ToPixel(radius);
    if (a && b && r)
        FillCircleInt(*a, *b, *r, color);
}

// Bresenham's line, with each step's pixel worked out directly from its number, so that only the steps whose major
// coordinate lies on the screen are visited: step k moves the minor coordinate floor((f0 + (k-1)e + d) / d) times,
// where the error f runs from f0 by +e each step and by -d at each minor move.
void BlockyardTumboFaceDisplay::DrawLineInt(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                                            std::uint8_t color) {
    DrawPixel(x1, y1, color);
    // Both spans are doubled so that the half in f0 stays a whole number. Equal spans count as
    // y-major.
    const Wide dx2 = 2 * (x2 > x1 ? Wide(x2) - x1 : Wide(x1) - x2);
    const Wide dy2 = 2 * (y2 > y1 ? Wide(y2) - y1 : Wide(y1) - y2);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    const bool xMajor = dx2 > dy2;

    const Wide major = xMajor ? dx2 : dy2;
    const Wide minor = xMajor ? dy2 : dx2;
    const std::int64_t majorStart = xMajor ? x1 : y1;
    const std::int64_t minorStart = xMajor ? y1 : x1;
    const int majorStep = xMajor ? sx : sy;
    const int minorStep = xMajor ? sy : sx;
    const std::int64_t screenSize = xMajor ? kFaceScreenWidth : kFaceScreenHeight;
    const Wide steps = major / 2;
    // From (0,0) to (4,2), major is 8, minor is 4 and f0 is 0. Steps 1 to 4 then give 1, 1, 2 and
    // 2 minor moves, which ends on (4,2).
    const Wide f0 = minor - major / 2;

    // Finds the steps that lie on the screen. Going left from x = 1000, first is 873, which lands
    // on column 127, and last is 1000, which lands on column 0.
    Wide first = majorStep > 0 ? -Wide(majorStart) : Wide(majorStart) - (screenSize - 1);
    Wide last = majorStep > 0 ? (screenSize - 1) - Wide(majorStart) : Wide(majorStart);
    first = std::max<Wide>(first, 1);
    // When both ends are the same pixel, steps is 0 and the loop does not run, which also keeps
    // FloorDiv from dividing by a major of 0.
    last = std::min<Wide>(last, steps);
    for (Wide k = first; k <= last; ++k) {
        const Wide minorMoves = FloorDiv(f0 + (k - 1) * minor + major, major);
        const auto along = static_cast<std::int64_t>(majorStart + k * majorStep);
        const auto across = static_cast<std::int64_t>(minorStart + minorMoves * minorStep);
        if (xMajor)
            DrawPixel(along, across, color);
        else
            DrawPixel(across, along, color);
    }
}

void BlockyardTumboFaceDisplay::DrawRectInt(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                                            std::uint8_t color) {
    const std::int64_t left = std::min(x1, x2), right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
    const std::int64_t cl = std::max<std::int64_t>(left, 0), cr = std::min<std::int64_t>(right, kFaceScreenWidth - 1);
    const std::int64_t ct = std::max<std::int64_t>(top, 0), cb = std::min<std::int64_t>(bottom, kFaceScreenHeight - 1);
    // An edge that lies off the screen is not drawn along the border instead.
    for (std::int64_t x = cl; x <= cr; ++x) {
        // The comparison fails for an edge above the screen. One below it, such as top = 70, still
        // passes, and DrawPixel drops it.
        if (top == ct)
            DrawPixel(x, top, color);
        if (bottom == cb)
            DrawPixel(x, bottom, color);
    }
    for (std::int64_t y = ct; y <= cb; ++y) {
        if (left == cl)
            DrawPixel(left, y, color);
        if (right == cr)
            DrawPixel(right, y, color);
    }
}

void BlockyardTumboFaceDisplay::FillRectInt(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                                            std::uint8_t color) {
    std::int64_t left = std::min(x1, x2), right = std::max(x1, x2);
    std::int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
    // The loop below writes the array directly, so the pair rule of DrawPixel is applied to the
    // bounds instead: rows 5 to 8 become 4 to 9. The screen begins and ends with a whole pair, so
    // the clipping afterwards cannot split one.
    if (color == 0) {
        top -= top & 1; // Whole pairs of rows.
        bottom |= 1;
    }
    left = std::max<std::int64_t>(left, 0);
    right = std::min<std::int64_t>(right, kFaceScreenWidth - 1);
    top = std::max<std::int64_t>(top, 0);
    bottom = std::min<std::int64_t>(bottom, kFaceScreenHeight - 1);
    for (std::int64_t y = top; y <= bottom; ++y) {
        for (std::int64_t x = left; x <= right; ++x)
            _drawToFacePixels[PixelIndex(x, y)] = color;
    }
}

// Tests each on-screen pixel of the circle's bounding box against the radius. Radius 0 leaves the
// centre alone, and a negative one gives empty ranges.
void BlockyardTumboFaceDisplay::FillCircleInt(std::int64_t cx, std::int64_t cy, std::int64_t r, std::uint8_t color) {
    const std::int64_t top = std::max<std::int64_t>(cy - r, 0), bottom = std::min<std::int64_t>(cy + r, 63);
    const std::int64_t left = std::max<std::int64_t>(cx - r, 0), right = std::min<std::int64_t>(cx + r, 127);
    for (std::int64_t y = top; y <= bottom; ++y) {
        for (std::int64_t x = left; x <= right; ++x) {
            const Wide dy = Wide(cy) - y, dx = Wide(cx) - x;
            // A radius at the coordinate limit of 2^60 squares to 2^120, which needs the 128-bit
            // type.
            if (dy * dy + dx * dx <= Wide(r) * r)
                DrawPixel(x, y, color);
        }
    }
}

void BlockyardTumboFaceDisplay::DrawCircleInt(std::int64_t cx, std::int64_t cy, std::int64_t r, std::uint8_t color) {
    if (r > kMaxOutlineRadius || cx + r < 0 || cx - r >= kFaceScreenWidth || cy + r < 0 || cy - r >= kFaceScreenHeight)
        return;
    // It starts one pixel inside the radius, so an outline lies within the filled circle of the same size.
    std::int64_t x = r - 1, y = 0, dx = 1, dy = 1, err = 1 - 2 * r;
    // Walks one eighth of the circle and mirrors it into the other seven. Radius 3 visits (2,0),
    // (2,1) and (2,2) and ends once y is 3. Radius 1 draws the centre; for 0 or less x starts
    // below y and nothing is drawn.
    while (x >= y) {
        DrawPixel(cx + x, cy + y, color);
        DrawPixel(cx + y, cy + x, color);
        DrawPixel(cx - y, cy + x, color);
        DrawPixel(cx - x, cy + y, color);
        DrawPixel(cx - x, cy - y, color);
        DrawPixel(cx - y, cy - x, color);
        DrawPixel(cx + y, cy - x, color);
        DrawPixel(cx + x, cy - y, color);
        if (err <= 0) {
            y += 1;
            err += dy;
            dy += 2;
        }
        // Tests the err that the step in y may just have raised, so one pass can move both ways.
        // In the last pass for radius 3, err goes from -1 to 4 and x moves in.
        if (err > 0) {
            x -= 1;
            dx += 2;
            err += dx - 2 * r;
        }
    }
}

bool BlockyardTumboFaceDisplay::InitFontAsset() {
    if (_isFontInitialized)
        return _fontAsset != nullptr;
    // Set before loading, so a missing font is looked for and logged once; later calls return
    // false at the first test.
    _isFontInitialized = true;
    _fontAsset = LoadGlyphAtlasFont(kFontAssetName);
    if (!_fontAsset) {
        Lum::Error("blockyard.initfontasset.nullfont", "failed to load font: " + kFontAssetName);
        return false;
    }
    // Without the second font the text still draws, with a gap for each character that the main
    // font lacks.
    _kanaFontAsset = LoadGlyphAtlasFont(kKanaFontAssetName);
    if (!_kanaFontAsset)
        Lum::Warn("blockyard.initfontasset.nullkanafont", "failed to load font: " + kKanaFontAssetName);
    // This width also stands in for characters that have no glyph in either font.
    if (const GlyphMetrics* space = _fontAsset->Find(u' ')) {
        _fontSpaceWidth = space->advance;
    } else {
        Lum::Error("blockyard.getspacewidth.nospace", "no space in font: " + _fontAsset->Name());
        _fontSpaceWidth = kDefaultFontSpaceWidth;
    }
    return true;
}

// The main font wins when both have the glyph. InitFontAsset must have returned true before, since
// _fontAsset is used without a test.
std::optional<BlockyardTumboFaceDisplay::FoundGlyph> BlockyardTumboFaceDisplay::FindGlyph(char16_t unit) const {
    if (const GlyphMetrics* metrics = _fontAsset->Find(unit))
        return FoundGlyph{metrics, _fontAsset.get()};
    if (_kanaFontAsset) {
        if (const GlyphMetrics* metrics = _kanaFontAsset->Find(unit))
            return FoundGlyph{metrics, _kanaFontAsset.get()};
    }
    return std::nullopt;
}

void BlockyardTumboFaceDisplay::CalculateTextBounds(float scale, const QString& text, float& width, float& height) {
    width = 0;
    height = 0;
    if (!InitFontAsset())
        return;
    float descent = 0;
    for (const QChar character : text) {
        if (const auto glyph = FindGlyph(character.unicode())) {
            width += glyph->metrics->advance * scale;
            // The part that hangs below the baseline. With height 20, bearingY 15 and scale 2 it
            // is 10; with an ascent of 30 the text is then 10 + 60 = 70 high.
            descent = std::max(descent, (glyph->metrics->height - glyph->metrics->bearingY) * scale);
        } else {
            width += _fontSpaceWidth * scale;
        }
    }
    height = descent + _fontAsset->Ascent() * scale;
}

void BlockyardTumboFaceDisplay::DrawText(float x, float y, float scale, AlignmentX alignX, AlignmentY alignY,
                                         const QString& text, std::uint8_t color) {
    // Text aligned left and top needs no measuring. Otherwise the point is moved to the top left
    // corner: right-aligned at x = 100 with a width of 30, drawing starts at 70.
    if (alignX != AlignmentX::Left || alignY != AlignmentY::Top) {
        float width = 0, height = 0;
        CalculateTextBounds(scale, text, width, height);
        if (alignX == AlignmentX::Right)
            x -= width;
        else if (alignX == AlignmentX::Center)
            x -= width / 2;
        if (alignY == AlignmentY::Bottom)
            y -= height;
        else if (alignY == AlignmentY::Center)
            y -= height / 2;
    }
    // Tested after the alignment, since the measured size has gone into x and y by now.
    if (!InitFontAsset() || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(scale))
        return;
    double penX = x;
    for (const QChar character : text) {
        if (const auto glyph = FindGlyph(character.unicode())) {
            DrawGlyph(*glyph, penX, y, scale, color);
            penX += glyph->metrics->advance * scale;
        } else {
            penX += _fontSpaceWidth * scale;
        }
    }
}

// Places the glyph's box on the screen and walks its visible pixels, stepping through the glyph's
// rectangle in the atlas alongside.
void BlockyardTumboFaceDisplay::DrawGlyph(const FoundGlyph& glyph, double penX, double y, double scale,
                                          std::uint8_t color) {
    const GlyphMetrics& m = *glyph.metrics;
    const double left = penX + m.bearingX * scale;
    const double top = (glyph.font->Ascent() - m.bearingY) * scale + y;
    const auto round = [](double value) {
        return static_cast<std::int64_t>(
            std::clamp(std::nearbyint(value), -double(kCoordinateLimit), double(kCoordinateLimit)));
    };
    const std::int64_t x0 = round(left), y0 = round(top);
    const std::int64_t x1 = round(m.rect.width() * scale + left), y1 = round(m.rect.height() * scale + top);
    // Atlas pixels per screen column: a glyph 20 wide at scale 0.5 covers 10 columns, so du is 2.
    // A span below 2 columns steps by the whole width, which also avoids a division by 0.
    const double du = x1 - x0 >= 2 ? m.rect.width() / double(x1 - x0) : m.rect.width();
    const double dv = y1 - y0 >= 2 ? m.rect.height() / double(y1 - y0) : m.rect.height();
    // Columns left of the screen are skipped, so u starts where the first visible one belongs:
    // with x0 = -3 and du = 0.5 it begins 1.5 further in. Rows do the same with v.
    const double uStart = x0 < 0 ? m.rect.x() - du * double(x0) : m.rect.x();
    double v = y0 < 0 ? m.rect.y() - dv * double(y0) : m.rect.y();
    for (std::int64_t row = std::max<std::int64_t>(y0, 0); row <= std::min<std::int64_t>(y1, 63); ++row, v += dv) {
        double u = uStart;
        for (std::int64_t column = std::max<std::int64_t>(x0, 0); column <= std::min<std::int64_t>(x1, 127);
             ++column, u += du) {
            if (SampleAlpha(*glyph.font, u, v) > 0.49f)
                DrawPixel(column, row, color);
        }
    }
}

// Swaps row y with row 63 - y. Rows 10 and 11 land on 53 and 52, which are again one pair, so the
// pairs that DrawPixel darkens are those that are merged afterwards.
void BlockyardTumboFaceDisplay::FlipVertically(Pixels& pixels) {
    for (int y = 0; y < kFaceScreenHeight / 2; ++y) {
        std::swap_ranges(pixels.begin() + y * kFaceScreenWidth, pixels.begin() + (y + 1) * kFaceScreenWidth,
                         pixels.begin() + (kFaceScreenHeight - 1 - y) * kFaceScreenWidth);
    }
}

void BlockyardTumboFaceDisplay::DoubleUpRowPixels(Pixels& pixels) {
    for (int y = 0; y < kFaceScreenHeight; y += 2) {
        for (int x = 0; x < kFaceScreenWidth; ++x) {
            std::uint8_t& even = pixels[PixelIndex(x, y)];
            std::uint8_t& odd = pixels[PixelIndex(x, y + 1)];
            // After these two lines both rows hold the OR of the pair, since the second one sees
            // the value that the first has changed.
            even |= odd;
            odd |= even;
        }
    }
}

BlockyardTumboFaceDisplay::FaceBytes BlockyardTumboFaceDisplay::PackFaceTextureToBitArray() const {
    Pixels picture = _drawToFacePixels;
    FlipVertically(picture);
    DoubleUpRowPixels(picture);
    FaceBytes bytes{};
    // Each byte takes eight shifts, which carry its first pixel to the highest bit: a lit pixel
    // followed by seven dark ones gives 128. Only the lowest bit of a colour counts, so a 2 would
    // come out dark.
    for (std::size_t i = 0; i < picture.size(); ++i)
        bytes[i / 8] = static_cast<std::uint8_t>((bytes[i / 8] << 1) | (picture[i] & 1));
    return bytes;
}

void BlockyardTumboFaceDisplay::Display() {
    _drawToFaceBytes = PackFaceTextureToBitArray();
    if (const RobotPtr robot =
            RobotEngineManager::Instance() ? RobotEngineManager::Instance()->CurrentRobot() : nullptr)
        robot->DisplayFaceImage(kDisplayDuration_ms, _drawToFaceBytes, {}, QueueActionPosition::IN_PARALLEL);
    _isUp = true;
}

void BlockyardTumboFaceDisplay::TakeDown() {
    // Lowers the flag while reading it, so a second call sends nothing until Display has run
    // again.
    if (!std::exchange(_isUp, false))
        return;
    // A blank picture for a moment replaces the one that is up, after which the robot's own face is back.
    constexpr std::uint32_t kMoment_ms = 1;
    if (const RobotPtr robot =
            RobotEngineManager::Instance() ? RobotEngineManager::Instance()->CurrentRobot() : nullptr)
        robot->DisplayFaceImage(kMoment_ms, FaceBytes{}, {}, QueueActionPosition::IN_PARALLEL);
}

std::shared_ptr<const GlyphAtlasFont> LoadGlyphAtlasFont(const QString& assetName) {
    // The description and the atlas image share one resource path without the ending, and both
    // must be there.
    QString path = "Fonts/" + assetName;
    if (path.endsWith(".asset"))
        path.chop(6);
    const TextAsset description = BuiltInResources::Load<TextAsset>(path);
    const QUrl atlas = BuiltInResources::Load<QUrl>(path);
    if (!description || atlas.isEmpty())
        return nullptr;
    return GlyphAtlasFont::FromData(description.bytes, QImage(QQmlFile::urlToLocalFileOrQrc(atlas)));
}

} // namespace Quor::Tumbo
