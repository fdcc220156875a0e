/*
 * Builds a font's atlas and metrics by two routes that fill the same members. One takes a ready
 * picture and its JSON description; the other rasterises printable ASCII through QRawFont, packs
 * the glyph pictures into rows and copies their coverage into one Alpha8 image. The factories hand
 * out pointers to const, so lookups only read what was built.
 */
#include "platform/text/GlyphAtlasFont.h"

#include "platform/json/JsonValue.h"

#include <QRawFont>

#include <cmath>

namespace Quor::Tumbo {
namespace {

constexpr char16_t kFirst = u' ';
constexpr char16_t kLast = u'~';
/// Wide enough for one row of glyphs at the sizes that overlays use; the atlas grows downwards.
constexpr int kAtlasWidth = 512;

// One drawn glyph on its way from Render to the packing. The box is relative to the pen on the
// baseline with y downwards, so its top is negative for what stands above the line.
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
        // Glyph index 0 is the font's missing-glyph shape, so such a character is left out and
        // Find returns null for it.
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
        // These formats hold one byte a pixel, and that byte is taken as the coverage itself, past
        // any colour table.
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

std::shared_ptr<const GlyphAtlasFont> GlyphAtlasFont::FromData(const QByteArray& description, QImage atlas) {
    if (atlas.isNull())
        return nullptr;
    auto font = std::make_shared<GlyphAtlasFont>();
    try {
        const JsonValue json = JsonValue::Parse(description);
        font->_name = json["name"].AsString();
        font->_ascent = static_cast<float>(json["ascent"].AsDouble());
        for (const JsonValue& glyph : json["glyphs"].Items()) {
            // A negative code becomes a huge unsigned value here, so the test below skips it too.
            const auto code = static_cast<char32_t>(glyph["code"].AsInt64());
            if (code > 0xFFFF)
                continue; // Looked up per UTF-16 unit, so a character beyond them is never found.
            GlyphMetrics metrics;
            metrics.rect =
                QRect(static_cast<int>(glyph["x"].AsInt64()), static_cast<int>(glyph["y"].AsInt64()),
                      static_cast<int>(glyph["width"].AsInt64()), static_cast<int>(glyph["height"].AsInt64()));
            metrics.bearingX = static_cast<float>(glyph["bearingX"].AsDouble());
            metrics.bearingY = static_cast<float>(glyph["bearingY"].AsDouble());
            metrics.advance = static_cast<float>(glyph["advance"].AsDouble());
            metrics.height = static_cast<float>(metrics.rect.height());
            font->_glyphs[static_cast<char16_t>(code)] = metrics;
        }
    } catch (const JsonError&) {
        return nullptr;
    }
    // Coverage and CoverageRow read one byte a pixel, so whatever format came in has to become
    // Alpha8.
    font->_alpha = atlas.convertToFormat(QImage::Format_Alpha8);
    // Derived from the ascent alone: 20 gives 25, and 21 gives 26.25, rounded up to 27.
    font->_lineHeight = static_cast<int>(std::ceil(font->_ascent * 1.25f));
    return font;
}

std::shared_ptr<const GlyphAtlasFont> GlyphAtlasFont::FromFontData(const QByteArray& fontData, int pixelSize) {
    return FromRawFont(QRawFont(fontData, pixelSize, QFont::PreferFullHinting));
}

std::shared_ptr<const GlyphAtlasFont> GlyphAtlasFont::FromFamily(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return FromRawFont(QRawFont::fromFont(font));
}

std::shared_ptr<const GlyphAtlasFont> GlyphAtlasFont::FromRawFont(const QRawFont& raw) {
    if (!raw.isValid())
        return nullptr;
    const std::vector<Rendered> rendered = Render(raw);

    // Shelf packing: left to right, a new row when one is full.
    std::vector<QPoint> places;
    int x = 0, y = 0, rowHeight = 0;
    for (const Rendered& glyph : rendered) {
        // At x = 500 a glyph 12 pixels wide ends exactly at 512 and stays; one of 13 starts a new
        // row.
        if (x + glyph.coverage.width() > kAtlasWidth) {
            x = 0;
            // The empty pixel between rows, like the one between glyphs below, keeps neighbours
            // from touching.
            y += rowHeight + 1;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += glyph.coverage.width() + 1;
        rowHeight = std::max(rowHeight, glyph.coverage.height());
    }
    auto font = std::make_shared<GlyphAtlasFont>();
    font->_name = raw.familyName();
    // At least one row, since a QImage of height 0 is null; that matters when no character was
    // drawn.
    font->_alpha = QImage(kAtlasWidth, std::max(1, y + rowHeight), QImage::Format_Alpha8);
    // A new QImage is uninitialised, and Copy never writes the gaps between glyphs.
    font->_alpha.fill(0);
    for (size_t i = 0; i < rendered.size(); ++i) {
        const Rendered& glyph = rendered[i];
        Copy(glyph.coverage, font->_alpha, places[i]);
        // The alpha map starts at the box's rounded corner, and y grows downwards from the baseline.
        const QRect rect(places[i], glyph.coverage.size());
        // Both edges round outwards: a left of -0.3 gives a bearing of -1, a top of -9.4 gives 10.
        font->_glyphs[glyph.unit] = {rect, std::floor(static_cast<float>(glyph.box.left())),
                                     -std::floor(static_cast<float>(glyph.box.top())), std::round(glyph.advance),
                                     static_cast<float>(rect.height())};
    }
    font->_ascent = std::ceil(static_cast<float>(raw.ascent()));
    font->_lineHeight = static_cast<int>(std::ceil(raw.ascent() + raw.descent() + raw.leading()));
    return font;
}

const GlyphMetrics* GlyphAtlasFont::Find(char16_t unit) const {
    const auto found = _glyphs.find(unit);
    return found == _glyphs.end() ? nullptr : &found->second;
}

const GlyphMetrics* GlyphAtlasFont::FindOrQuestionMark(char16_t unit) const {
    const GlyphMetrics* metrics = Find(unit);
    return metrics ? metrics : Find(u'?');
}

} // namespace Quor::Tumbo
