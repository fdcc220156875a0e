/*
 * Themes a button's images and text. `ApplyStyle` lets the base class take the style first, then
 * copies the looks for the pressed and disabled states into `ButtonGraphics` and the transition's
 * colours into the text colours, unless an override flag holds either back.
 */
#include "ui/buttons/TumboButton.h"

#include "platform/core/Lum.h"
#include "ui/theme/ThemeSystemUtils.h"

namespace Quor::Tumbo {

void TumboButton::SetFormattingArgs(FormatArgs args) {
    if (_textLabel)
        _textLabel->SetFormattingArgs(std::move(args));
}

void TumboButton::SetAlwaysShowGlintWhenEnabled(bool shows) {
    // The exchange stores the new value and yields the old one, so setting the same value again
    // neither redraws nor signals.
    if (std::exchange(_alwaysShowGlintWhenEnabled, shows) == shows)
        return;
    UpdateVisuals();
    emit stateChanged();
}

void TumboButton::Start() {
    QuorButton::Start();
    RepairListener();
    UpdateVisualsNextFrame(); // by then its images have skinned themselves
}

void TumboButton::ApplyStyle(const ThemeComponentObj& style) {
    QuorButton::ApplyStyle(style);
    if (style.SkinButtonImageArray && !OverrideButtonImageArray)
        SkinButtonImageArray(style);
    // The text has no colours of its own in the style; it borrows those of the transition.
    if (style.SkinButtonTransition && !OverrideSkinTransition) {
        const ColorBlockObj& colors = style.ButtonTransition.ColorBlock;
        TextEnabledColor = colors.normalColor;
        TextPressedColor = colors.pressedColor;
        TextDisabledColor = colors.disabledColor;
    }
}

void TumboButton::SkinButtonImageArray(const ThemeComponentObj& style) {
    const auto& looks = style.ButtonImageArray;
    // A mismatch is only logged. With three looks and two images, the loop below still skins both
    // images and ignores the third look.
    if (std::ssize(looks) != ButtonGraphics.size()) {
        Lum::Error("TumboButton.SkinButtonImageArray", "Image Array Length mismatch! " + LumEventButtonName() +
                                                           " view=" + LumEventViewController() + " skinId=" + style.Id);
    }
    const auto load = [](QUrl& sprite, const QString& key) {
        // An empty key keeps the sprite that is already there.
        if (!key.isEmpty())
            sprite = ThemeSystemUtils::sInstance().LoadSprite(key);
    };
    for (qsizetype i = 0; i < std::min<qsizetype>(std::ssize(looks), ButtonGraphics.size()); ++i) {
        if (QuorButtonImage* graphic = ButtonGraphics[i]) {
            graphic->pressedColor = looks[i].PressedSpriteColor;
            load(graphic->pressedSprite, looks[i].PressedSpriteResourceKey);
            graphic->disabledColor = looks[i].DisabledSpriteColor;
            load(graphic->disabledSprite, looks[i].DisabledSpriteResourceKey);
        }
    }
}

} // namespace Quor::Tumbo
