/*
 * Fills a talent's button from its catalogue data and finds the dimmer beneath the inner button.
 */
#include "games/performances/TumboPerformsTalentButton.h"

#include "games/performances/TumboPerformsTalentDefinitions.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/ButtonPressedDimmer.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void TumboPerformsTalentButton::Initialize(const TumboPerformsTalentData& data) {
    _background->SetColor(data.GetColor());
    // The icon is taken once, so LoadIcon has to finish before this call; nothing here passes on
    // an icon that arrives later.
    _icon->SetSprite(data.LoadedIcon);
    _title->SetKey(data.TitleKey());
    _highlight->setVisible(false);
}

void TumboPerformsTalentButton::SetHighlightVisible(bool visible) {
    _highlight->setVisible(visible);
}

ButtonPressedDimmer* TumboPerformsTalentButton::Dimmer() const {
    return FindInChildren<ButtonPressedDimmer>(_button);
}

} // namespace Quor::Tumbo
