/*
 * Puts a theme's style on text labels. A property changes only if the style says it skins that
 * property and the label does not override it. For rich text, Start finds the current theme and
 * skin and hands them to UpdateSkinnableElements, while ApplyStyle does the setting. Font size is
 * the one property that builds on the label's present value instead of replacing it.
 */
#include "ui/text/QuorText.h"

#include "engine/assets/Assets.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/text/Format.h"
#include "ui/theme/ThemeSystemUtils.h"

namespace Quor::Tumbo {
namespace {

using AlignmentBit = std::pair<int, Qt::AlignmentFlag>;
// Searched from the first row on, so the lowest bit that is set wins, and the first row also
// serves when none is.
constexpr AlignmentBit kHorizontalBits[] = {{1, Qt::AlignLeft},    {2, Qt::AlignHCenter},  {4, Qt::AlignRight},
                                            {8, Qt::AlignJustify}, {16, Qt::AlignJustify}, {32, Qt::AlignHCenter}};
constexpr AlignmentBit kVerticalBits[] = {{256, Qt::AlignTop},      {512, Qt::AlignVCenter},  {1024, Qt::AlignBottom},
                                          {2048, Qt::AlignVCenter}, {4096, Qt::AlignVCenter}, {8192, Qt::AlignVCenter}};

// One number holds both directions, and each table looks only at its own bits. For example, 514 is
// 512 + 2, which gives AlignVCenter from the vertical table and AlignHCenter from the horizontal
// one.
int AlignmentFor(int bits, std::span<const AlignmentBit> table) {
    const auto found = std::ranges::find_if(table, [=](const AlignmentBit& entry) { return bits & entry.first; });
    return (found != table.end() ? *found : table.front()).second;
}

/// The offset counts from the present size, so it adds up when a style is applied again.
void SkinFontSize(TextLabel& label, const ThemeComponentObj& style) {
    // With an offset of -4 a size of 20 becomes 16, and 12 at the next call. The clamp keeps
    // repeated calls from reaching zero or less.
    label.SetFontSize(std::clamp(label.FontSize() + style.FontSizeOffset, 1.0, 1000.0));
}

// Moves each channel to the nearest of 256 steps, still as a fraction: 0.5 is 127.5 steps, which
// becomes 128 / 255, about 0.502. A channel outside 0 to 1 is clamped first.
Color RoundedToBytes(Color color) {
    const auto rounded = [](float channel) { return std::nearbyint(std::clamp(channel, 0.f, 1.f) * 255) / 255; };
    return {rounded(color.r), rounded(color.g), rounded(color.b), rounded(color.a)};
}

} // namespace

void QuorText::ApplyStyle(const ThemeComponentObj& style) {
    if (style.SkinFontColor && !OverrideSkinColor)
        SetColor(style.FontColor);
    if (style.SkinFont && !OverrideSkinFont)
        SetFontFamily(ThemeSystemUtils::sInstance().LoadFont(style.FontResourceKey).family);
    if (style.SkinFontSize && !OverrideSkinFontSize)
        SkinFontSize(*this, style);
}

void QuorRichText::Start() {
    if (LinkedComponentId().isEmpty()) // the boot screen has labels before there is a theme
        return;
    const QString failure = Format("Failed to skin text '{0}' because ", objectName());
    const ThemeSystemUtils* loader = Runtime::Find<ThemeSystemUtils>();
    // Without a theme system the label keeps the look it already has, and the error names it by
    // its object name.
    if (!loader) {
        Lum::Error(this, failure + "ThemeSystemUtils.sInstance is null.");
        return;
    }
    const QString themeId = loader->GetCurrentThemeId();
    const QString skinId = loader->GetCurrentSkinId();
    // Both ids are needed. If either is empty the message shows the two, so the log tells which
    // one was missing.
    if (themeId.isEmpty() || skinId.isEmpty())
        Lum::Error(this, failure + Format("Theme is '{0}', Skin is '{1}'", themeId, skinId));
    else
        UpdateSkinnableElements(themeId, skinId);
}

void QuorRichText::ApplyStyle(const ThemeComponentObj& style) {
    if (style.SkinFont && !OverrideSkinFont)
        SetFontFamily(ThemeSystemUtils::sInstance().LoadFontRichText(style.FontResourceKey).family);
    // The text colour has an override of its own here, OverrideSkinFaceTint, where QuorText uses
    // OverrideSkinColor.
    if (style.SkinFontColor && !OverrideSkinFaceTint)
        SetColor(style.FontColor);
    if (style.SkinRichTextOutlineColor && !OverrideOutlineColor)
        SetOutlineColor(RoundedToBytes(style.RichTextOutlineColor));
    if (style.SkinRichTextOutlineThickness && !OverrideOutlineThickness)
        SetOutlineWidth(style.RichTextOutlineThickness);
    if (style.SkinFontSize && !OverrideSkinFontSize)
        SkinFontSize(*this, style);
    if (style.SkinFontStyle && !OverrideSkinFontStyle)
        SetFontStyle(style.FontStyle);
    if (style.SkinTextAlignment && !OverrideSkinTextAlignment)
        SkinTextAlignment(style);
    // The number is cast as it stands, so the style must use the values of OverflowMode.
    if (style.SkinTextOverflow && !OverrideSkinTextOverflow)
        SetOverflowMode(OverflowMode(style.TextOverflow));
    if (style.SkinAutoSizing && !OverrideSkinAutoSizing)
        SkinAutoSizing(style);
}

void QuorRichText::SkinTextAlignment(const ThemeComponentObj& style) {
    SetHorizontalAlignment(AlignmentFor(style.TextAlignment, kHorizontalBits));
    SetVerticalAlignment(AlignmentFor(style.TextAlignment, kVerticalBits));
}

// The limits are set even when the style turns auto sizing off.
void QuorRichText::SkinAutoSizing(const ThemeComponentObj& style) {
    SetAutoSizing(style.EnableAutoSizing);
    SetMinimumFontSize(style.AutoSizingMin);
    SetMaximumFontSize(style.AutoSizingMax);
}

} // namespace Quor::Tumbo
