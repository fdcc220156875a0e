/*
 * Names a dialog's kind for analytics by its class, and sends its events with extra data only when
 * it has some.
 */
#include "ui/manager/DialogAnalytics.h"

#include "platform/text/LumUtil.h"
#include "ui/alerts/AlertModal.h"
#include "ui/dialogs/BaseView.h"

namespace Quor::Tumbo::LumUtil {

QString GetStringFromViewType(const BaseDialog* dialog) {
    // The first match wins, so an alert that is also a BaseModal is not called "modal". Null fails
    // each cast and ends as "dialog".
    if (qobject_cast<const AlertModal*>(dialog))
        return "alert";
    if (qobject_cast<const BaseModal*>(dialog))
        return "modal";
    return qobject_cast<const BaseView*>(dialog) ? "view" : "dialog";
}

void SendDialogLumEvent(const QString& eventName, const BaseDialog& dialog) {
    const QString& extraData = dialog.LumEventExtraData();
    Lum::Event(eventName, dialog.LumEventDialogName(), extraData.isEmpty() ? LumData() : FormatExtraData(extraData));
}

} // namespace Quor::Tumbo::LumUtil
