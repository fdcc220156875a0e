/*
 * Pairs the members of the theme records with their JSON keys, one call to the `JsonFields`
 * visitor for each. Nested records and lists are handed over whole, so a theme reaches its colours
 * by way of its skins, styles and transitions, each with a `Describe` of its own. `ThemeColor` and
 * `ButtonTransitionObj` are also part of `SkinnableMetaJson`, which is both loaded and saved, so a
 * key changed in them affects those files as well as the theme document.
 */
#include "ui/theme/ThemeStyles.h"

#include "platform/json/Json.h"

namespace Quor::Tumbo {

void ThemeColor::Describe(JsonFields& f) {
    // The four channels are members of the base `Color`. `ThemeColor` adds only this mapping and a
    // conversion, so a plain `Color` can be assigned to a theme field.
    f("r", r);
    f("g", g);
    f("b", b);
    f("a", a);
}

void ThemeVector2::Describe(JsonFields& f) {
    f("x", x);
    f("y", y);
}

void ThemeVector3::Describe(JsonFields& f) {
    f("x", x);
    f("y", y);
    f("z", z);
}

void ThemeRect::Describe(JsonFields& f) {
    f("x", x);
    f("y", y);
    f("width", width);
    f("height", height);
}

void RectTFObj::Describe(JsonFields& f) {
    f("AnchoredPosition", AnchoredPosition);
    f("AnchoredPosition3D", AnchoredPosition3D);
    f("AnchorMax", AnchorMax);
    f("AnchorMin", AnchorMin);
    f("OffsetMax", OffsetMax);
    f("OffsetMin", OffsetMin);
    f("Pivot", Pivot);
    f("Rect", Rect);
    f("SizeDelta", SizeDelta);
}

void ButtonImageObj::Describe(JsonFields& f) {
    f("PressedSpriteResourceKey", PressedSpriteResourceKey);
    f("PressedSpriteColor", PressedSpriteColor);
    f("DisabledSpriteResourceKey", DisabledSpriteResourceKey);
    f("DisabledSpriteColor", DisabledSpriteColor);
}

void SpriteBlockObj::Describe(JsonFields& f) {
    f("HighlightedImageResourceKey", HighlightedImageResourceKey);
    f("PressedImageResourceKey", PressedImageResourceKey);
    f("DisabledImageResourceKey", DisabledImageResourceKey);
}

void ColorBlockObj::Describe(JsonFields& f) {
    // The "m_" belongs to the keys alone, here and in `AnimationTriggersObj`: "m_FadeDuration"
    // goes with `fadeDuration`. Renaming a member must leave its key as it is.
    f("m_NormalColor", normalColor);
    f("m_HighlightedColor", highlightedColor);
    f("m_PressedColor", pressedColor);
    f("m_SelectedColor", selectedColor);
    f("m_DisabledColor", disabledColor);
    f("m_ColorMultiplier", colorMultiplier);
    f("m_FadeDuration", fadeDuration);
}

void AnimationTriggersObj::Describe(JsonFields& f) {
    f("m_NormalTrigger", normalTrigger);
    f("m_HighlightedTrigger", highlightedTrigger);
    f("m_PressedTrigger", pressedTrigger);
    f("m_SelectedTrigger", selectedTrigger);
    f("m_DisabledTrigger", disabledTrigger);
}

void ButtonTransitionObj::Describe(JsonFields& f) {
    f("Type", Type);
    // All three blocks are mapped whatever `Type` says, so a style can carry values for
    // transitions that it does not select.
    f("SpriteBlock", SpriteBlock);
    f("ColorBlock", ColorBlock);
    f("AnimationTriggers", AnimationTriggers);
}

void ThemeComponentObj::Describe(JsonFields& f) {
    f("Id", Id);
    f("Type", Type);
    // Flags and values are mapped independently of each other. A style with `SkinFontSize` false
    // and `FontSizeOffset` 4 still holds the 4 after loading; the flag matters only when the style
    // is applied.
    f("SkinImageColor", SkinImageColor);
    f("ImageColor", ImageColor);
    f("SkinFontColor", SkinFontColor);
    f("FontColor", FontColor);
    f("SkinImage", SkinImage);
    f("ImageResourceKey", ImageResourceKey);
    f("SkinFont", SkinFont);
    f("SkinFontStyle", SkinFontStyle);
    f("FontStyle", FontStyle);
    f("SkinTextAlignment", SkinTextAlignment);
    f("TextAlignment", TextAlignment);
    f("SkinTextOverflow", SkinTextOverflow);
    f("TextOverflow", TextOverflow);
    // The flag for this key is `SkinFont`, further up, and not the overflow flag just before it.
    f("FontResourceKey", FontResourceKey);
    f("SkinFontSize", SkinFontSize);
    f("FontSizeOffset", FontSizeOffset);
    f("SkinButtonTransition", SkinButtonTransition);
    f("SkinRectTF", SkinRectTF);
    f("SkinShrinkOnClick", SkinShrinkOnClick);
    f("ShrinkOnClick", ShrinkOnClick);
    f("SkinShrinkScale", SkinShrinkScale);
    f("ShrinkScale", ShrinkScale);
    f("SkinShadowEnabled", SkinShadowEnabled);
    f("ShadowEnabled", ShadowEnabled);
    f("SkinShadowColor", SkinShadowColor);
    f("ShadowColor", ShadowColor);
    f("SkinShadowDistance", SkinShadowDistance);
    f("ShadowDistance", ShadowDistance);
    f("SkinShadowUseGraphicAlpha", SkinShadowUseGraphicAlpha);
    f("ShadowUseGraphicAlpha", ShadowUseGraphicAlpha);
    f("SkinRichTextOutlineColor", SkinRichTextOutlineColor);
    f("RichTextOutlineColor", RichTextOutlineColor);
    f("SkinRichTextOutlineThickness", SkinRichTextOutlineThickness);
    f("RichTextOutlineThickness", RichTextOutlineThickness);
    f("SkinButtonImageArray", SkinButtonImageArray);
    f("ButtonImageArray", ButtonImageArray);
    f("SkinAutoSizing", SkinAutoSizing);
    // `SkinAutoSizing` covers three values: this switch and the two limits. A style can therefore
    // set the flag and carry false here, which differs from leaving the flag unset.
    f("EnableAutoSizing", EnableAutoSizing);
    f("AutoSizingMin", AutoSizingMin);
    f("AutoSizingMax", AutoSizingMax);
    // The flags of these last two are `SkinRectTF` and `SkinButtonTransition`, above.
    f("RectTF", RectTF);
    f("ButtonTransition", ButtonTransition);
}

void ThemeSkinObj::Describe(JsonFields& f) {
    // A skin's id has to be unique only within its theme, and a style's only within its skin,
    // because the index in `ThemesJson` nests them in that order.
    f("Id", Id);
    f("Components", Components);
}

void ThemeObj::Describe(JsonFields& f) {
    f("Id", Id);
    f("Skins", Skins);
}

} // namespace Quor::Tumbo
