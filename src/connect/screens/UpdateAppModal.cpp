/*
 * Picks one of two store pages by asking the Java side whether this is a Kindle, and starts the
 * engine's idle timeout on closing.
 */
#include "connect/screens/UpdateAppModal.h"

#include "engine/link/EngineLink.h"
#include "platform/files/Settings.h"
#include "platform/phone/Phone.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

void UpdateAppModal::Awake() {
    const bool isOnKindle = Phone::Instance().JavaClass("com.quor.lumlib.Lum").Call<bool>("IsOnKindle");
    if (isOnKindle)
        _buttonImage->SetSprite(_kindleStoreSprite);

    const QString& base = Settings::Instance().storeLinkBase;
    const QString link = base + (isOnKindle ? "/tumbo-app-upgrade-amazon" : "/tumbo-app-upgrade-google");
    _updateAppButton->Initialize({this, [link] { Phone::Instance().OpenUrl(link); }}, "update_app_button",
                                 LumEventDialogName());
    // Without a base the link would be a bare path such as "/tumbo-app-upgrade-google", so the
    // button is hidden.
    _updateAppButton->setVisible(!base.isEmpty());
}

void UpdateAppModal::CleanUp() {
    // The modal can also close when there is no engine link.
    if (EngineLink* link = EngineLink::Find())
        link->StartIdleTimeout(0, 0);
}

} // namespace Quor::Tumbo
