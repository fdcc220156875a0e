#include "platform/text/GlyphAtlasFont.h"

#include <QRawFont>

#include <cmath>

namespace Quor::Tumbo {
namespace {

constexpr char16_t kFirst = u' ';
constexpr char16_t kLast = u'~';
constexpr char16_t kFallback = u'?';
/// Wide enough for one row of glyphs at the sizes that overlays use; the atlas grows downwards.
constexpr int kAtlasWidth = 512;

struct Rendered {
    char16_t unit;
    QImage coverage;
    QRectF box;
    float advance;
};

std::vector<Rendered> Render(const QRawFont& font) {
    std::vector<Rendered> rendered;
    for (char16_t unit = kFirst; unit <= kLast; ++unit) {
        const QList<quint32> indexes = font.glyphIndexesForString(QString(QChar(unit)));
        if (indexes.isEmpty() || indexes.front() == 0)
            continue;
        const quint32 index = indexes.front();
        const QList<QPointF> advances = font.advancesForGlyphIndexes({index});
        rendered.push_back({unit, font.alphaMapForGlyph(index, QRawFont::PixelAntialiasing), font.boundingRect(index),
                            advances.isEmpty() ? 0 : float(advances.front().x())});
    }
    return rendered;
}

/// An alpha map holds coverage in its index or its alpha, depending on how the platform draws glyphs.
int CoverageAt(const QImage& map, int x, int y) {
    switch (map.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8:
        return map.constScanLine(y)[x];
    default:
        return qAlpha(map.pixel(x, y));
    }
}

void Copy(const QImage& map, QImage& atlas, QPoint place) {
    for (int y = 0; y < map.height(); ++y) {
        uchar* row = atlas.scanLine(place.y() + y) + place.x();
        for (int x = 0; x < map.width(); ++x)
            row[x] = uchar(CoverageAt(map, x, y));
    }
}

} // namespace

GlyphAtlasFont GlyphAtlasFont::FromFontData(const QByteArray& fontData, int pixelSize) {
    return FromRawFont(QRawFont(fontData, pixelSize, QFont::PreferFullHinting));
}

GlyphAtlasFont GlyphAtlasFont::FromFamily(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return FromRawFont(QRawFont::fromFont(font));
}

GlyphAtlasFont GlyphAtlasFont::FromRawFont(const QRawFont& raw) {
    GlyphAtlasFont font;
    if (!raw.isValid())
        return font;
    const std::vector<Rendered> rendered = Render(raw);

    // Shelf packing: left to right, a new row when one is full.
    std::vector<QPoint> places;
    int x = 0, y = 0, rowHeight = 0;
    for (const Rendered& glyph : rendered) {
        if (x + glyph.coverage.width() > kAtlasWidth) {
            x = 0;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += glyph.coverage.width() + 1;
        rowHeight = std::max(rowHeight, glyph.coverage.height());
    }
    font._atlas = QImage(kAtlasWidth, std::max(1, y + rowHeight), QImage::Format_Alpha8);
    font._atlas.fill(0);
    for (size_t i = 0; i < rendered.size(); ++i) {
        const Rendered& glyph = rendered[i];
        Copy(glyph.coverage, font._atlas, places[i]);
        // The alpha map starts at the box's rounded corner, and y grows downwards from the baseline.
        const int left = int(std::floor(glyph.box.left()));
        const int top = int(std::floor(glyph.box.top()));
        font._glyphs[glyph.unit] = {QRect(places[i], glyph.coverage.size()), left, -(top + glyph.coverage.height()),
                                    int(std::lround(glyph.advance))};
    }
    font._ascent = int(std::ceil(raw.ascent()));
    font._lineHeight = int(std::ceil(raw.ascent() + raw.descent() + raw.leading()));
    return font;
}

const GlyphAtlasFont::Glyph* GlyphAtlasFont::Find(char16_t unit) const {
    if (const auto found = _glyphs.find(unit); found != _glyphs.end())
        return &found->second;
    const auto fallback = _glyphs.find(kFallback);
    return fallback != _glyphs.end() ? &fallback->second : nullptr;
}

} // namespace Quor::Tumbo
