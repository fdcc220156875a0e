#pragma once

#include <QString>

namespace Quor::Tumbo {
class BaseDialog;
}

/// The names under which dialogs appear in analytics.
namespace Quor::Tumbo::LumUtil {

/// "alert", "modal", "view" or, for any other and for none, "dialog".
QString GetStringFromViewType(const BaseDialog* dialog);

inline QString FormatViewTypeForOpen(const BaseDialog* dialog) {
    return "ui." + GetStringFromViewType(dialog) + ".enter";
}

inline QString FormatViewTypeForClose(const BaseDialog* dialog) {
    return "ui." + GetStringFromViewType(dialog) + ".exit";
}

/// With the dialog's name and its extra data, if it has any.
void SendDialogLumEvent(const QString& eventName, const BaseDialog& dialog);

} // namespace Quor::Tumbo::LumUtil
