#include "platform/text/GlyphAtlasFont.h"

#include "platform/json/JsonValue.h"

namespace Quor::Tumbo {

std::shared_ptr<const GlyphAtlasFont> GlyphAtlasFont::FromData(const QByteArray& description, QImage atlas) {
    if (atlas.isNull())
        return nullptr;
    auto font = std::make_shared<GlyphAtlasFont>();
    try {
        const JsonValue json = JsonValue::Parse(description);
        font->_name = json["name"].AsString();
        font->_ascent = static_cast<float>(json["ascent"].AsDouble());
        for (const JsonValue& glyph : json["glyphs"].Items()) {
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
    font->_alpha = atlas.convertToFormat(QImage::Format_Alpha8);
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

float GlyphAtlasFont::Alpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= _alpha.width() || y >= _alpha.height())
        return 0;
    return static_cast<float>(_alpha.constScanLine(y)[x]) / 255.0f;
}

} // namespace Quor::Tumbo
