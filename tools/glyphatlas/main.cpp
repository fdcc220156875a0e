// Draws the characters of a font into one atlas picture, and writes beside it what places each glyph:
//
//     glyphatlas FONT PIXEL_SIZE RANGES OUTPUT_BASE NAME
//
// RANGES is a comma-separated list of hexadecimal code points or ranges, such as 20-7E,A0-FF. OUTPUT_BASE.png gets
// the glyphs in white with their coverage as alpha; OUTPUT_BASE.json their rectangles and metrics, in atlas pixels.

#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRawFont>

#include <cmath>
#include <cstdio>

namespace {

// Each number is read as hexadecimal and both ends belong to the range, so 20-7E gives 95 codes. A
// part without a dash is its own front and back: 41 gives one code. Codes keep the order of the
// text, and one that is named twice comes out twice.
QList<char32_t> ParseRanges(const QString& text) {
    QList<char32_t> codes;
    for (const QString& part : text.split(',', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split('-');
        const char32_t first = ends.front().toUInt(nullptr, 16);
        const char32_t last = ends.back().toUInt(nullptr, 16);
        for (char32_t code = first; code <= last; ++code)
            codes.push_back(code);
    }
    return codes;
}

// What layout and drawing need of one glyph. The bounds are relative to its origin on the baseline
// with y pointing down, so the top of a letter is negative.
struct Cell {
    char32_t code;
    quint32 glyph;
    QRectF bounds;
    float advance;
};

} // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before it can work with fonts.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name counts too, so five arguments make six.
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: glyphatlas FONT PIXEL_SIZE RANGES OUTPUT_BASE NAME\n");
        return 2;
    }
    const QRawFont font(args[1], args[2].toDouble(), QFont::PreferNoHinting);
    if (!font.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }

    std::vector<Cell> cells;
    for (const char32_t code : ParseRanges(args[3])) {
        // A character that the font lacks is left out of both outputs without an error.
        if (!font.supportsCharacter(code))
            continue;
        const QString text = QString::fromUcs4(&code, 1);
        const QList<quint32> glyphs = font.glyphIndexesForString(text);
        // Index 0 is the font's sign for a missing glyph.
        if (glyphs.size() != 1 || glyphs.front() == 0)
            continue;
        const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
        cells.push_back({code, glyphs.front(), font.boundingRect(glyphs.front()), float(advances.front().x())});
    }

    // Shelves of equal height, one glyph after the other, with a pixel between them so that sampling never bleeds.
    const int width = 512;
    // Every shelf has room for the font's full height: ascent 14.3 and descent 3.9 round up to 19,
    // and the spare pixels make it 21.
    const int lineHeight = int(std::ceil(font.ascent() + font.descent())) + 2;
    int x = 1, y = 1;
    std::vector<QRect> places;
    for (const Cell& cell : cells) {
        // A space has empty bounds but still needs an entry for its advance, so its rectangle is
        // kept at one pixel.
        const int w = std::max(1, int(std::ceil(cell.bounds.width())));
        // The column right of the glyph must stay inside the picture too: at x 500 a width of 11
        // still fits, 12 starts a new shelf.
        if (x + w + 1 > width) {
            x = 1;
            y += lineHeight;
        }
        // Added for every cell in the same order, because the drawing loop finds a cell's place by
        // its index.
        places.push_back({x, y, w, std::max(1, int(std::ceil(cell.bounds.height())))});
        x += w + 2;
    }
    // Rounds up to a power of two: three shelves of 21 pixels end at 64 and take a height of 64, a
    // fourth makes it 128.
    const int height = 1 << int(std::ceil(std::log2(y + lineHeight)));

    QImage atlas(width, height, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before drawing.
    atlas.fill(Qt::transparent);
    QPainter painter(&atlas);
    painter.setPen(Qt::white);
    QJsonArray glyphs;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const QRect& place = places[i];
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes({cell.glyph});
        run.setPositions({QPointF(0, 0)});
        // Shifts the origin so that the top left corner of the bounds, not the baseline, lands on
        // the corner of the place.
        painter.drawGlyphRun(QPointF(place.x() - cell.bounds.left(), place.y() - cell.bounds.top()), run);
        glyphs.append(QJsonObject{{"code", int(cell.code)},
                                  {"x", place.x()},
                                  {"y", place.y()},
                                  {"width", place.width()},
                                  {"height", place.height()},
                                  {"bearingX", std::round(cell.bounds.left() * 100) / 100},
                                  {"bearingY", std::round(-cell.bounds.top() * 100) / 100},
                                  {"advance", std::round(cell.advance * 100) / 100}});
    }
    // The painter must let go of the picture before it is saved.
    painter.end();

    if (!atlas.save(args[4] + ".png")) {
        std::fprintf(stderr, "cannot write %s.png\n", qPrintable(args[4]));
        return 1;
    }
    QFile json(args[4] + ".json");
    if (!json.open(QIODevice::WriteOnly))
        return 1;
    // The atlas is named without its folder, so the two files can be moved together.
    const QJsonObject document{{"name", args[5]},
                               {"ascent", std::round(font.ascent() * 100) / 100},
                               {"atlas", QFileInfo(args[4]).fileName() + ".png"},
                               {"glyphs", glyphs}};
    json.write(QJsonDocument(document).toJson(QJsonDocument::Compact));
    return 0;
}
