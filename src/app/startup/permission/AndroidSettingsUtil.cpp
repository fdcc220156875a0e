/*
 * Opens the system's all-files-access screen by starting an intent from the current activity;
 * elsewhere than on Android it logs a warning and returns before using a Java class.
 */
#include "app/startup/permission/AndroidSettingsUtil.h"

#include "app/startup/BootLog.h"
#include "platform/phone/Phone.h"

namespace Quor::Tumbo {

void AndroidSettingsUtil::OpenAllFilesAccessSettings() {
    Phone& phone = Phone::Instance();
    if (!phone.Device().IsAndroid()) {
        BootWarning("AndroidSettingsUtil: Not running on Android, cannot open settings.");
        return;
    }
    BootTrace("AndroidSettingsUtil: Opening all files access settings.");
    // The action's text is read from Android's own constant.
    const auto action =
        phone.JavaClass("android.provider.Settings").Get<QString>("ACTION_MANAGE_ALL_FILES_ACCESS_PERMISSION");
    phone.CurrentActivity().Call("startActivity", phone.JavaClass("android.content.Intent").New(action));
}

} // namespace Quor::Tumbo
