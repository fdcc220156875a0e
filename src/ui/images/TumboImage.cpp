/*
 * Takes the colour and the sprite from a style, each only if the style sets it and the image does
 * not override it.
 */
#include "ui/images/TumboImage.h"

#include "ui/theme/ThemeSystemUtils.h"

namespace Quor::Tumbo {

void QuorImage::ApplyStyle(const ThemeComponentObj& style) {
    if (style.SkinImageColor && !OverrideSkinColor)
        SetColor(style.ImageColor);
    if (style.SkinImage && !OverrideSkinImage)
        SetSprite(ThemeSystemUtils::sInstance().LoadSprite(style.ImageResourceKey));
}

} // namespace Quor::Tumbo
