/*
 * Passes a tap on as an event, with the colour as it is at that moment.
 */
#include "hub/settings/cubes/SettingsCubeLightButton.h"

#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void SettingsCubeLightButton::Start() {
    _button->Initialize({this, [this] { OnButtonClicked(_lightColor, this); }}, _button->LumEventButtonName(),
                        _button->LumEventViewController());
}

} // namespace Quor::Tumbo
