#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

class QRawFont;

#include <unordered_map>

namespace Quor::Tumbo {

/// A typeface drawn once at one pixel size into an atlas of coverage values, for code that puts text into pixels
/// itself. Metrics are in pixels with y up: a glyph's box sits `yMin` above the baseline and reaches `yMin + height`.
class GlyphAtlasFont {
public:
    struct Glyph {
        QRect atlasRect; ///< where its coverage lies in the atlas; row 0 of the atlas is its top
        int bearing = 0; ///< from the pen to the box's left edge
        int yMin = 0;    ///< from the baseline up to the box's lower edge; negative below it
        int advance = 0; ///< how far the pen moves on
        int Width() const { return atlasRect.width(); }
        int Height() const { return atlasRect.height(); }
    };

    /// Every printable ASCII character of the font's file, at `pixelSize`. An empty font when the data is no font.
    static GlyphAtlasFont FromFontData(const QByteArray& fontData, int pixelSize);
    /// The same from an installed family, or the one that stands in for it.
    static GlyphAtlasFont FromFamily(const QString& family, int pixelSize);

    bool IsEmpty() const { return _glyphs.empty(); }
    /// From the baseline to the top of the tallest glyph.
    int Ascent() const { return _ascent; }
    /// From one line's baseline to the next.
    int LineHeight() const { return _lineHeight; }

    /// The glyph of one UTF-16 unit; one that the font lacks is "?"; null only for an empty font.
    const Glyph* Find(char16_t unit) const;
    /// Coverage from 0 to 1 of an atlas pixel; 0 outside the atlas.
    float Alpha(int x, int y) const { return Coverage(x, y) / 255.f; }
    /// The same from 0 to 255.
    int Coverage(int x, int y) const { return _atlas.valid(x, y) ? _atlas.constScanLine(y)[x] : 0; }
    const QImage& Atlas() const { return _atlas; }

private:
    static GlyphAtlasFont FromRawFont(const QRawFont& raw);

    QImage _atlas; ///< 8-bit coverage
    std::unordered_map<char16_t, Glyph> _glyphs;
    int _ascent = 0;
    int _lineHeight = 0;
};

} // namespace Quor::Tumbo
