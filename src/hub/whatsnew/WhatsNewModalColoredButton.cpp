/*
 * Gives the main button its text and callback and, where the entry asks for it, its own colours.
 * Text colours are set at once, while the background has to wait for a plain sprite to load.
 * ApplyColors starts that load and HandleSpriteLoaded finishes the work from the kept copy of the
 * data.
 */
#include "hub/whatsnew/WhatsNewModalColoredButton.h"

#include "engine/assets/AssetBundleManager.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

Color ColorOf(const TintColor& rgb) {
    return BaseWhatsNewData::ToColor(rgb);
}

} // namespace

void WhatsNewModalColoredButton::Initialize(const std::optional<WhatsNewButtonColorData>& data,
                                            const QString& buttonText, Callback<void()> buttonCallback,
                                            const QString& lumButtonName, const QString& lumExtraData) {
    SetButtonText(buttonText);
    Initialize(data, std::move(buttonCallback), lumButtonName, lumExtraData);
}

void WhatsNewModalColoredButton::Initialize(const std::optional<WhatsNewButtonColorData>& data,
                                            Callback<void()> buttonCallback, const QString& lumButtonName,
                                            const QString& lumExtraData) {
    // Kept as a member because HandleSpriteLoaded reads the background colours when the sprite
    // arrives, which may be after this call.
    _data = data;
    if (_data)
        ApplyColors();
    if (_button)
        _button->Initialize(std::move(buttonCallback), lumButtonName, lumExtraData);
}

void WhatsNewModalColoredButton::SetButtonText(const QString& text) {
    if (TumboText* label = Label())
        label->SetText(text);
}

TumboText* WhatsNewModalColoredButton::Label() const {
    // An explicitly given label wins over the button's own. With neither the result is null, so
    // callers test it.
    return _buttonText ? _buttonText : _button ? _button->Label() : nullptr;
}

void WhatsNewModalColoredButton::ApplyColors() {
    // Data whose switch is off leaves the template's colours alone and loads nothing.
    if (!_data->UseButtonColorVariant)
        return;
    // The label takes its enabled colour directly, since UpdateVisuals is not called here until
    // the sprite has arrived.
    if (TumboText* label = Label())
        label->SetColor(ColorOf(_data->EnabledButtonTextColorVariant));
    if (_button) {
        _button->TextEnabledColor = ColorOf(_data->EnabledButtonTextColorVariant);
        _button->TextPressedColor = ColorOf(_data->PressedButtonTextColorVariant);
        _button->TextDisabledColor = ColorOf(_data->DisabledButtonTextColorVariant);
    }
    if (AssetBundleManager* bundles = AssetBundleManager::Instance())
        bundles->LoadAssetBundleAssetAsync<QUrl>(_kColoredButtonIconAssetBundle, _kColoredButtonIconAssetName,
                                                 {this, &WhatsNewModalColoredButton::HandleSpriteLoaded});
}

void WhatsNewModalColoredButton::HandleSpriteLoaded(const QUrl& sprite) {
    // Without a sprite the template's background stays, while the text colours set earlier remain.
    if (sprite.isEmpty())
        return;
    if (_buttonBackground) {
        _buttonBackground->SetSprite(sprite);
        _buttonBackground->SetColor(ColorOf(_data->EnabledButtonColorVariant));
    }
    if (!_button)
        return;
    if (QuorButtonImage* graphic = _button->ButtonGraphics.value(0)) {
        // One sprite serves all three states, so only the colours below tell them apart.
        graphic->enabledSprite = graphic->pressedSprite = graphic->disabledSprite = sprite;
        graphic->enabledColor = ColorOf(_data->EnabledButtonColorVariant);
        graphic->pressedColor = ColorOf(_data->PressedButtonColorVariant);
        graphic->disabledColor = ColorOf(_data->DisabledButtonColorVariant);
    }
    _button->UpdateVisuals();
}

} // namespace Quor::Tumbo
