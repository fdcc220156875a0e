#pragma once

#include "blocks/session/SessionState.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Quor::Tumbo {

class GlyphAtlasFont;

/// The robot's face as block programs draw on it: 128 by 64 pixels of one colour each, drawn with integer raster
/// shapes and a glyph-atlas font, and shown on the robot for 30 seconds. Colour 1 lights a pixel; colour 0 darkens it
/// and, since the face shows its rows in pairs, the other pixel of its pair too.
class BlockyardTumboFaceDisplay {
public:
    using AlignmentX = SessionState::AlignmentX;
    using AlignmentY = SessionState::AlignmentY;
    using Pixels = std::array<std::uint8_t, 8192>;
    using FaceBytes = std::array<std::uint8_t, 1024>;

    static constexpr int kFaceScreenWidth = 128;
    static constexpr int kFaceScreenHeight = 64;
    static constexpr int kFaceTextureWidth = 128;
    static constexpr int kFaceTextureHeight = 64;
    static constexpr float kDefaultFontSpaceWidth = 20.0f;
    static constexpr std::uint32_t kDisplayDuration_ms = 30000;
    static inline const QString kFontAssetName = "AvenirLTStd-Medium SDF.asset";
    static inline const QString kKanaFontAssetName = "AvenirLTStd-Medium SDF Kana.asset";

    BlockyardTumboFaceDisplay();
    ~BlockyardTumboFaceDisplay();

    void ClearScreen(std::uint8_t color);
    void DrawPixel(std::int64_t x, std::int64_t y, std::uint8_t color);

    // The float forms round each value to the nearest pixel, halves to the even one, and draw nothing for a value
    // that is not finite.
    void DrawLine(float x1, float y1, float x2, float y2, std::uint8_t color);
    void DrawRect(float x1, float y1, float x2, float y2, std::uint8_t color);
    void FillRect(float x1, float y1, float x2, float y2, std::uint8_t color);
    void DrawCircle(float x, float y, float radius, std::uint8_t color);
    void FillCircle(float x, float y, float radius, std::uint8_t color);

    void DrawLineInt(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::uint8_t color);
    void DrawRectInt(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::uint8_t color);
    void FillRectInt(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::uint8_t color);
    void DrawCircleInt(std::int64_t cx, std::int64_t cy, std::int64_t r, std::uint8_t color);
    void FillCircleInt(std::int64_t cx, std::int64_t cy, std::int64_t r, std::uint8_t color);

    void DrawText(float x, float y, float scale, AlignmentX alignX, AlignmentY alignY, const QString& text,
                  std::uint8_t color);
    /// Both 0 without the main font.
    void CalculateTextBounds(float scale, const QString& text, float& width, float& height);
    /// Loads the fonts on the first call; whether the main font is there.
    bool InitFontAsset();

    /// Sends the picture to the current robot. The drawing itself stays as it is, so that it can be drawn on and
    /// shown again.
    void Display();
    /// Takes a picture that is still up off the robot's face, so that it does not outlast the program that drew it.
    void TakeDown();
    /// The picture as the robot gets it: turned upside down, each pair of rows merged, eight pixels a byte with the
    /// first in the highest bit.
    FaceBytes PackFaceTextureToBitArray() const;

    std::uint8_t Pixel(int x, int y) const { return _drawToFacePixels[PixelIndex(x, y)]; }
    /// Row by row, from the top left; both are on the screen.
    static std::size_t PixelIndex(int x, int y) { return std::size_t(y) * kFaceScreenWidth + std::size_t(x); }
    const FaceBytes& LastSentBytes() const { return _drawToFaceBytes; }

private:
    struct FoundGlyph;

    static void FlipVertically(Pixels& pixels);
    static void DoubleUpRowPixels(Pixels& pixels);
    std::optional<FoundGlyph> FindGlyph(char16_t unit) const;
    void DrawGlyph(const FoundGlyph& glyph, double penX, double y, double scale, std::uint8_t color);

    FaceBytes _drawToFaceBytes{};
    Pixels _drawToFacePixels{};
    bool _isUp = false;
    std::shared_ptr<const GlyphAtlasFont> _fontAsset;
    std::shared_ptr<const GlyphAtlasFont> _kanaFontAsset;
    bool _isFontInitialized = false;
    float _fontSpaceWidth = kDefaultFontSpaceWidth;
};

/// A glyph-atlas font of the built-in resources by its asset name; null when there is none.
std::shared_ptr<const GlyphAtlasFont> LoadGlyphAtlasFont(const QString& assetName);

} // namespace Quor::Tumbo
