/*
 * Parses colour texts and applies them to an image or to the two ends of a gradient, logging those
 * that fail to parse.
 */
#include "hub/sparks/games/PlayCardColors.h"

#include "platform/core/Lum.h"
#include "ui/effects/TumboImageGradient.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo::PlayCardColors {

void SetAssetColor(TumboImage* image, const QString& color) {
    if (color.isEmpty())
        return;
    if (const std::optional<Color> parsed = Color::FromHtml(color))
        image->SetColor(*parsed);
    else
        Lum::Error("PlayCard._SetAssetColor.ColorParseError", "Couldn't parse color: " + color);
}

// The ends are handled separately, so a bad top colour does not hold back a good bottom one. True
// means only that some text was given: an unreadable top with an empty bottom is logged, sets
// nothing and still returns true.
bool SetGradientColors(TumboImageGradient* gradient, const QString& top, const QString& bottom) {
    if (top.isEmpty() && bottom.isEmpty())
        return false;
    const auto apply = [](const QString& text, const char* failure, auto set) {
        if (text.isEmpty())
            return;
        if (const std::optional<Color> parsed = Color::FromHtml(text))
            set(*parsed);
        else
            Lum::Error("PlayCard._SetGradientMaterial.ColorParseError", failure + text);
    };
    apply(top, "Couldn't parse top color: ", [&](Color color) { gradient->SetTopColor(color); });
    apply(bottom, "Couldn't parse bottom color: ", [&](Color color) { gradient->SetBottomColor(color); });
    return true;
}

} // namespace Quor::Tumbo::PlayCardColors
