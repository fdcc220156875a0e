/*
 * Finds out which storage permission this phone needs and asks the user for it. SetStartupManager
 * picks the label pair, then InitUI chooses one of three offers and hands it to Offer, which puts
 * the texts and the action on the single button. The granted permission is noticed in two ways:
 * the dialog's answer arrives in OnPermissionResults, while the all-files switch is polled in
 * Update. The Android level and the permission's name live in one shared StoragePermission, which
 * the static questions read.
 */
#include "app/startup/permission/AndroidPermissionBlocker.h"

#include "app/startup/BootLog.h"
#include "app/startup/StartupManager.h"
#include "app/startup/permission/AndroidSettingsUtil.h"
#include "engine/localization/Localization.h"
#include "platform/core/Runtime.h"
#include "platform/phone/Phone.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/TumboButtonLegacy.h"
#include "ui/text/QuorTextLegacy.h"

namespace Quor::Tumbo {
namespace {

// Level 29 still gets READ_EXTERNAL_STORAGE and the dialog; level 30 gets MANAGE_EXTERNAL_STORAGE.
constexpr int kLastSdkWithStorageDialog = 29;

void Trace(const QString& text) {
    BootTrace("AndroidPermissionBlocker: " + text);
}

JavaObject JavaPermissionUtil() {
    return Phone::Instance().JavaClass("com.quor.util.PermissionUtil");
}

// Members are initialized in the order of their declaration, and `name` is computed from
// `sdkLevel`, so `sdkLevel` has to stay first. The constructor's body runs after both and can log
// them.
struct StoragePermission {
    StoragePermission() { Trace(Format("Detected SDK Version = {0}, using permission: {1}", sdkLevel, name)); }

    const int sdkLevel = AndroidPermissionBlocker::GetSdkVersion();
    const QString name = sdkLevel > kLastSdkWithStorageDialog ? "android.permission.MANAGE_EXTERNAL_STORAGE"
                                                              : "android.permission.READ_EXTERNAL_STORAGE";
};

// Spaces around the word and its case don't matter: " True" gives true. An empty text or "1"
// throws.
bool ParseBool(const QString& text) {
    const QString word = text.trimmed().toLower();
    if (word != u"true" && word != u"false")
        throw std::invalid_argument("Neither true nor false: " + text.toStdString());
    return word == u"true";
}

} // namespace

QString AndroidPermissionBlocker::kPermission() {
    return Runtime::Service<StoragePermission>().name;
}

int AndroidPermissionBlocker::GetSdkVersion() {
    const int level = Phone::Instance().JavaClass("android.os.Build$VERSION").Get<int>("SDK_INT");
    Trace("GetSdkVersion() returns " + QString::number(level));
    return level;
}

bool AndroidPermissionBlocker::UsesAllFilesAccess() {
    return Runtime::Service<StoragePermission>().sdkLevel > kLastSdkWithStorageDialog;
}

bool AndroidPermissionBlocker::HasPermission() {
    return JavaPermissionUtil().Call<bool>("hasPermission", kPermission());
}

// A true answer makes InitUI offer the app's settings; a false one makes it offer the system's
// dialog.
bool AndroidPermissionBlocker::CanAskForPermission() {
    const bool answer = JavaPermissionUtil().Call<bool>("shouldShowRationale", kPermission());
    Trace("CanAskForPermission returned " + ToText(answer));
    return answer;
}

bool AndroidPermissionBlocker::HasManageExternalStoragePermission() {
    try {
        const bool answer =
            Phone::Instance().JavaClass("android.os.Environment").Call<bool>("isExternalStorageManager");
        Trace("isExternalStorageManager() returns " + ToText(answer));
        return answer;
    } catch (const JavaException& error) {
        BootError(QString("AndroidPermissionBlocker: Exception checking storage manager permission: ") + error.what());
        return false;
    }
}

void AndroidPermissionBlocker::SetStartupManager(StartupManager* startup) {
    _startupManager = startup;
    const bool isJapanese = Localization::UseJapaneseFont();
    Trace("UseJapaneseFont = " + ToText(isJapanese));
    // The labels have to be chosen before InitUI runs, because Offer writes through these two
    // pointers and they are null until now.
    _instructionLabel = isJapanese ? _japaneseInstructionLabel : _latinInstructionLabel;
    _buttonLabel = isJapanese ? _japaneseButtonLabel : _latinButtonLabel;
    for (QuorTextLegacy* label :
         {_latinInstructionLabel, _latinButtonLabel, _japaneseInstructionLabel, _japaneseButtonLabel})
        label->setVisible(label == _instructionLabel || label == _buttonLabel);
    // With all-files access the Java side isn't asked for the rationale, and InitUI doesn't look
    // at the argument then.
    InitUI(UsesAllFilesAccess() || CanAskForPermission());
}

// All-files access is tested first and wins over `promptSettings`. Level 33 gets the all-files
// settings either way; level 28 gets the app's settings for true and the dialog for false.
void AndroidPermissionBlocker::InitUI(bool promptSettings) {
    Trace("InitUI called with promptSettings = " + ToText(promptSettings));
    if (UsesAllFilesAccess()) {
        Trace("UI set for all files access prompt (SDK >= 30)");
        Offer("boot.needStoragePermission", "boot.continue",
              {this, &AndroidPermissionBlocker::OpenAllFilesAccessSettings});
    } else if (promptSettings) {
        Trace("UI set for settings redirect due to permission rationale check failure");
        Offer("boot.appSettingsPermission", "boot.settings", {this, &AndroidPermissionBlocker::OpenAppSettings});
    } else {
        Trace("UI set for runtime permission request");
        Offer("boot.needStoragePermission", "boot.continue", {this, &AndroidPermissionBlocker::RequestPermission});
    }
}

void AndroidPermissionBlocker::Offer(const QString& instructionKey, const QString& buttonKey, Callback<void()> action) {
    _instructionLabel->SetText(StartupManager::GetBootString(instructionKey));
    _buttonLabel->SetText(StartupManager::GetBootString(buttonKey));
    // A refusal leads to a second offer on the same button, so the handlers of the earlier offer
    // are dropped first.
    _button->onClick.Clear();
    _button->Initialize(std::move(action), "button", "android_permission_blocker");
}

void AndroidPermissionBlocker::OpenAllFilesAccessSettings() {
    Trace("Button pressed - launching all files access settings prompt");
    AndroidSettingsUtil::OpenAllFilesAccessSettings();
}

void AndroidPermissionBlocker::OpenAppSettings() {
    Trace("Button pressed - opening app settings");
    JavaPermissionUtil().Call("openAppSettings");
}

void AndroidPermissionBlocker::RequestPermission() {
    Trace("Button pressed - requesting permission: " + kPermission());
    // The answer comes back by name: the Java side gets this object's name and the method's name
    // as text. Renaming OnPermissionResults means changing the string here too.
    Phone::Instance().CurrentActivity().Call("appRequestPermission", kPermission(), objectName(),
                                             QString("OnPermissionResults"));
}

void AndroidPermissionBlocker::OnPermissionResults(const QString& resultString) {
    Trace("OnPermissionResults called with resultString = " + resultString);
    if (ParseBool(resultString)) {
        Trace("Permission granted, destroying blocker");
        Destroy(this);
    } else {
        Trace("Permission not granted, reinitializing UI");
        // The rationale is asked for anew, as its answer can differ after a refusal; the button
        // may now lead to the settings instead of the dialog.
        InitUI(CanAskForPermission());
    }
}

// Opening the settings brings no call to OnPermissionResults, so the switch is looked up here at
// each update. On phones with the dialog the first test fails and nothing happens.
void AndroidPermissionBlocker::Update() {
    if (UsesAllFilesAccess() && HasManageExternalStoragePermission()) {
        Trace("All files access granted, destroying blocker");
        Destroy(this);
    }
}

} // namespace Quor::Tumbo
