#pragma once

// The records of the theme document. Their members bear the names of its keys.

#include "platform/graphics/Color.h"

#include <QString>

#include <vector>

namespace Quor::Tumbo {

class JsonFields;

enum class ComponentTypes { Button, Image, Text, RichText };

/// A colour as the document writes it: an object of four floats.
struct ThemeColor : Color {
    constexpr ThemeColor(Color color = {}) : Color(color) {}
    void Describe(JsonFields& f);
};

struct ThemeVector2 {
    float x = 0, y = 0;
    void Describe(JsonFields& f);
};

struct ThemeVector3 {
    float x = 0, y = 0, z = 0;
    void Describe(JsonFields& f);
};

struct ThemeRect {
    float x = 0, y = 0, width = 0, height = 0;
    void Describe(JsonFields& f);
};

struct RectTFObj {
    ThemeVector2 AnchoredPosition;
    ThemeVector3 AnchoredPosition3D;
    ThemeVector2 AnchorMax, AnchorMin, OffsetMax, OffsetMin, Pivot;
    ThemeRect Rect;
    ThemeVector2 SizeDelta;
    void Describe(JsonFields& f);
};

/// The pressed and disabled looks of one of a button's images.
struct ButtonImageObj {
    QString PressedSpriteResourceKey;
    ThemeColor PressedSpriteColor;
    QString DisabledSpriteResourceKey;
    ThemeColor DisabledSpriteColor;
    void Describe(JsonFields& f);
};

struct SpriteBlockObj {
    QString HighlightedImageResourceKey, PressedImageResourceKey, DisabledImageResourceKey;
    void Describe(JsonFields& f);
};

struct ColorBlockObj {
    ThemeColor normalColor, highlightedColor, pressedColor, selectedColor, disabledColor;
    float colorMultiplier = 0;
    float fadeDuration = 0;
    void Describe(JsonFields& f);
};

struct AnimationTriggersObj {
    QString normalTrigger = "Normal";
    QString highlightedTrigger = "Highlighted";
    QString pressedTrigger = "Pressed";
    QString selectedTrigger = "Selected";
    QString disabledTrigger = "Disabled";
    void Describe(JsonFields& f);
};

struct ButtonTransitionObj {
    int Type = 0; ///< A `QuorButton::Transition`.
    SpriteBlockObj SpriteBlock;
    ColorBlockObj ColorBlock;
    AnimationTriggersObj AnimationTriggers;
    void Describe(JsonFields& f);
};

/// One named style. A value is applied only when the `Skin…` flag before it is set.
struct ThemeComponentObj {
    QString Id;
    int Type = 0; ///< The `ComponentTypes` that it is meant for.

    bool SkinImageColor = false;
    ThemeColor ImageColor = Color::White();
    bool SkinImage = false;
    QString ImageResourceKey;

    bool SkinFontColor = false;
    ThemeColor FontColor = Color::White();
    bool SkinFont = false;
    QString FontResourceKey;
    bool SkinFontSize = false;
    int FontSizeOffset = 0;
    bool SkinFontStyle = false;
    int FontStyle = 0; ///< Bits of `TextLabel::Style`.
    bool SkinTextAlignment = false;
    int TextAlignment = 0;
    bool SkinTextOverflow = false;
    int TextOverflow = 0; ///< A `TextLabel::OverflowMode`.
    bool SkinRichTextOutlineColor = false;
    ThemeColor RichTextOutlineColor = Color::White();
    bool SkinRichTextOutlineThickness = false;
    float RichTextOutlineThickness = 0;
    bool SkinAutoSizing = false;
    bool EnableAutoSizing = false;
    float AutoSizingMin = 0;
    float AutoSizingMax = 0;

    bool SkinButtonTransition = false;
    ButtonTransitionObj ButtonTransition;
    bool SkinButtonImageArray = false;
    std::vector<ButtonImageObj> ButtonImageArray;

    // Carried for the document's editors; no component applies these.
    bool SkinRectTF = false;
    RectTFObj RectTF;
    bool SkinShrinkOnClick = false;
    bool ShrinkOnClick = false;
    bool SkinShrinkScale = false;
    float ShrinkScale = 0;
    bool SkinShadowEnabled = false;
    bool ShadowEnabled = false;
    bool SkinShadowColor = false;
    ThemeColor ShadowColor = Color::White();
    bool SkinShadowDistance = false;
    ThemeVector2 ShadowDistance;
    bool SkinShadowUseGraphicAlpha = false;
    bool ShadowUseGraphicAlpha = false;

    void Describe(JsonFields& f);
};

struct ThemeSkinObj {
    QString Id;
    std::vector<ThemeComponentObj> Components;
    void Describe(JsonFields& f);
};

struct ThemeObj {
    QString Id;
    std::vector<ThemeSkinObj> Skins;
    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
