#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <unordered_map>

class QRawFont;

namespace Quor::Tumbo {

/// Where one character's glyph lies in its font's atlas, and how it sits on the line. All in atlas pixels; the
/// bearings are measured from the pen and up from the baseline.
struct GlyphMetrics {
    QRect rect;
    float bearingX = 0;
    float bearingY = 0;
    float advance = 0;
    float height = 0;
};

/// A font drawn ahead of time into one picture, for drawing text pixel by pixel where no text engine reaches: its
/// glyphs' places and metrics by UTF-16 code unit, its ascent line, and the atlas's coverage, readable per pixel.
class GlyphAtlasFont {
public:
    /// From its description (the JSON that the atlas tool writes) and its atlas. Null when the description is no
    /// font's or the atlas is empty.
    static std::shared_ptr<const GlyphAtlasFont> FromData(const QByteArray& description, QImage atlas);
    /// Every printable ASCII character of a font file, drawn now at `pixelSize`. Null when the data is no font.
    static std::shared_ptr<const GlyphAtlasFont> FromFontData(const QByteArray& fontData, int pixelSize);
    /// The same from an installed family, or the one that stands in for it.
    static std::shared_ptr<const GlyphAtlasFont> FromFamily(const QString& family, int pixelSize);

    const QString& Name() const { return _name; }
    float Ascent() const { return _ascent; }
    /// From one line's baseline to the next.
    int LineHeight() const { return _lineHeight; }
    int AtlasWidth() const { return _alpha.width(); }
    int AtlasHeight() const { return _alpha.height(); }

    /// Null for a character that the font lacks.
    const GlyphMetrics* Find(char16_t unit) const;
    /// A character that the font lacks is drawn as its question mark; null only when it has none either.
    const GlyphMetrics* FindOrQuestionMark(char16_t unit) const;

    /// The coverage of an atlas pixel, 0 to 1; 0 outside the atlas.
    float Alpha(int x, int y) const { return static_cast<float>(Coverage(x, y)) / 255.0f; }
    /// The same from 0 to 255.
    int Coverage(int x, int y) const { return _alpha.valid(x, y) ? _alpha.constScanLine(y)[x] : 0; }
    /// A row of the atlas, `AtlasWidth()` coverages from 0 to 255; null outside the atlas.
    const uchar* CoverageRow(int y) const { return y >= 0 && y < _alpha.height() ? _alpha.constScanLine(y) : nullptr; }

private:
    static std::shared_ptr<const GlyphAtlasFont> FromRawFont(const QRawFont& raw);

    QString _name;
    float _ascent = 0;
    int _lineHeight = 0;
    std::unordered_map<char16_t, GlyphMetrics> _glyphs;
    QImage _alpha; ///< One byte a pixel.
};

} // namespace Quor::Tumbo
