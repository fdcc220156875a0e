/*
 * Lets both restore buttons raise one event, so that the opener need not know which of them the
 * template contains.
 */
#include "hub/settings/about/SettingsSupportInfoModal.h"

#include "ui/buttons/TumboButton.h"
#include "ui/buttons/TumboButtonLegacy.h"

namespace Quor::Tumbo {

void SettingsSupportInfoModal::Awake() {
    for (auto* button : std::initializer_list<ButtonBase*>{_openRestoreTumboDialogButton, _restoreTumboButton}) {
        if (button) {
            // The lambda raises the event at the time of the tap, so handlers added after Awake,
            // as OpenSupport does, are reached too.
            button->Initialize({this, [this] { OnOpenRestoreTumboViewButtonTapped(); }},
                               "open_restore_tumbo_view_button", LumEventDialogName());
        }
    }
}

void SettingsSupportInfoModal::HideRestoreButton(bool isActive) {
    const std::initializer_list<QQuickItem*> parts{_openRestoreTumboDialogButton, _restoreTumboButton,
                                                   _clarificationText, _restoreTumboClarificationText};
    for (QQuickItem* part : parts) {
        if (part)
            part->setVisible(isActive);
    }
}

} // namespace Quor::Tumbo
