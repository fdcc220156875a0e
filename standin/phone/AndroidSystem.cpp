/*
 * Builds the Java objects and classes that the app calls into, with C++ lambdas as their members.
 * The lambdas read PhoneState when they run, so a change to the phone's state shows in later
 * answers without defining anything again. Storage moves from refused to granted in work queued
 * with JavaSide::Later, and not within the app's own call. The intents made here come back through
 * the activity's startActivity and startService, which pick out the storage settings and the
 * downloader. The lambdas capture this, so the object must stay in place for as long as the app
 * can call them.
 */
#include "standin/phone/AndroidSystem.h"

#include "platform/files/Files.h"
#include "platform/phone/Phone.h"

#include <QUuid>

namespace Quor::Tumbo::Standin {

namespace {

using Arguments = const JavaArguments&;

const QString kAllFilesAction = "android.settings.MANAGE_ALL_FILES_ACCESS_PERMISSION";
const QString kWifiService = "wifi";
const QString kPackageName = "com.quor.tumbo";
/// The flag that asks for an application's meta-data.
constexpr int kGetMetaData = 128;

// Splits permissions in two: HasPermission() and ShouldShowRationale() take any other name, even
// that of the fine location, as storage.
bool IsLocation(const QString& permission) {
    return permission == u"android.permission.ACCESS_COARSE_LOCATION";
}

// Keeps a copy of the value from the moment the member is built. A field of PhoneState that may
// change has to be read in a lambda through this instead, or the app would go on seeing its first
// value.
JavaMember Constant(JavaValue value) {
    return [value] { return value; };
}

} // namespace

// Members are initialised in the order of their declaration. MakeActivity() uses _java at once, so
// _activity must stay declared after it.
AndroidSystem::AndroidSystem(JavaSide& java, PhoneState& phone)
    : _java(java), _phone(phone), _wifi(java, phone.wifi, phone.location), _downloader(java, phone),
      _activity(MakeActivity()) {
    DefineSystemClasses();
    DefineAppClasses();
}

void AndroidSystem::DefineSystemClasses() {
    _java.DefineClass("android.os.Build", {{"SUPPORTED_ABIS", [this] { return _phone.supportedAbis; }}});
    _java.DefineClass("android.os.Build$VERSION", {{"SDK_INT", [this] { return _phone.sdkLevel; }}});
    _java.DefineClass("android.os.Environment",
                      {{"isExternalStorageManager", [this] { return _phone.storage.granted; }}});
    _java.DefineClass("android.provider.Settings",
                      {{"ACTION_MANAGE_ALL_FILES_ACCESS_PERMISSION", Constant(kAllFilesAction)}});
    _java.DefineClass("android.content.Context", {{"WIFI_SERVICE", Constant(kWifiService)}});
    // A file of the app's own is shared as its file URL.
    _java.DefineClass("androidx.core.content.FileProvider",
                      {{"getUriForFile", [](Arguments in) { return "file://" + in.Text(2); }}});
    // Both forms of the constructor arrive at this one member, and MakeIntent() tells them apart.
    _java.DefineClass("android.content.Intent",
                      {{std::string(JavaObject::kConstructor), [this](Arguments in) { return MakeIntent(in); }}});
}

void AndroidSystem::DefineAppClasses() {
    // Checks its arguments and keeps neither; an empty activity or dispatcher ends the call with a
    // Java exception.
    const auto init = [](Arguments in) {
        if (!in.At<JavaObject>(0) || !in.At<JavaObject>(1))
            throw JavaException("TumboJava.init needs the activity and its dispatcher");
    };
    _java.DefineClass("com.quor.tumbo.TumboJava", {{"init", init}});
    _java.DefineClass("com.quor.lumlib.Lum", {{"IsOnKindle", [this] { return _phone.isKindle; }}});

    // openAppSettings leads to the same grant as starting the activity for all-files access, so
    // the app can take either way.
    JavaMembers permissionUtil{
        {"hasPermission", [this](Arguments in) { return HasPermission(in.Text(0)); }},
        {"shouldShowRationale", [this](Arguments in) { return ShouldShowRationale(in.Text(0)); }},
        {"openAppSettings", [this] { OpenStorageSettings(); }},
    };
    _java.DefineClass("com.quor.util.PermissionUtil", std::move(permissionUtil));
}

JavaObject AndroidSystem::MakeActivity() {
    // A service other than Wi-Fi gives an empty object, as Android gives null for a name that it
    // doesn't know.
    const auto systemService = [this](Arguments in) {
        return in.Text(0) == kWifiService ? _wifi.Manager() : JavaObject();
    };
    // An intent that was made from a class has an empty action, so it matches nothing here and is
    // ignored.
    const auto startActivity = [this](Arguments in) {
        if (in.At<JavaObject>(0).Call<QString>("getAction") == kAllFilesAction)
            OpenStorageSettings();
    };
    // The class is looked up at the time of the call and compared with the one that the intent
    // carries. An intent made from an action carries an empty object, and so starts nothing.
    const auto startService = [this](Arguments in) {
        if (in.At<JavaObject>(0).Call<JavaObject>("getTargetClass") == _java.FindClass(DownloaderService::kClassName))
            _downloader.Start();
    };
    // What Constant() wraps here is made once: the run's ID and the dispatcher stay the same for
    // the life of the activity, while the package manager is built anew at each call.
    return _java.MakeObject({
        {"APP_RUN_ID", Constant(QUuid::createUuid().toString(QUuid::WithoutBraces))},
        {"getSDKVersion", [this] { return _phone.sdkLevel; }},
        {"getAppInstallTime", [this] { return _phone.installTime; }},
        {"getDispatcher", Constant(_java.MakeObject({}))},
        {"getClass", Constant(_java.MakeObject({{"getName", Constant(QString("com.quor.tumbo.TumboActivity"))}}))},
        {"getSystemService", systemService},
        {"getPackageName", Constant(QString(kPackageName))},
        {"getPackageManager", [this] { return PackageManager(); }},
        {"startActivity", startActivity},
        {"startService", startService},
        {"appRequestPermission", [this](Arguments in) { RequestStorage(in.Text(1), in.Text(2)); }},
        {"shouldShowRequestPermissionRationale", [this](Arguments in) { return ShouldShowRationale(in.Text(0)); }},
        {"getPackageName", Constant(QString("com.quor.tumbo"))},
        {"grantUriPermission", [] {}},
        {"exportBlockyardFile", [](Arguments in) { return ExportBlockyardFile(in.Text(0), in.Text(1)); }},
    });
}

JavaObject AndroidSystem::PackageManager() {
    const auto applicationInfo = [this](Arguments in) {
        if (in.Text(0) != kPackageName)
            throw JavaException("NameNotFoundException: " + in.Text(0).toStdString());
        // The flags are a bit set, so the test masks one bit: 129 (128 + 1) asks for meta-data, 1
        // alone does not.
        const bool withMetaData = (in.At<int>(1) & kGetMetaData) != 0;
        JavaObject metaData;
        // Without the flag, or with no version name set, metaData stays empty, and the caller has
        // to expect that. The name itself is read later, when getString runs, and a different key
        // gives a null string.
        if (withMetaData && !_phone.versionName.isEmpty()) {
            metaData = _java.MakeObject({{"getString", [this](Arguments key) {
                                              return key.Text(0) == u"lumVersionName" ? _phone.versionName : QString();
                                          }}});
        }
        return _java.MakeObject({{"metaData", Constant(metaData)}});
    };
    return _java.MakeObject({{"getApplicationInfo", applicationInfo}});
}

bool AndroidSystem::ExportBlockyardFile(const QString& name, const QString& text) {
    // The shared file lands where a person looks for what the phone has saved: the data folder's exports.
    QString fileName = name;
    // Takes out path separators, so that a name can't lead into another folder, and the other
    // characters that Windows refuses: "Cat/Dog?" becomes "CatDog". A name with nothing else in it
    // ends up empty and falls back to "Project" below.
    fileName.remove(QRegularExpression(R"([/\\:*?"<>|])"));
    // Each share is a file of its own, named within what the file system takes.
    const QString path =
        NewFilePath(Phone::Instance().Device().persistentFolder + "/Exports",
                    fileName.trimmed().isEmpty() ? QString("Project") : fileName.trimmed(), ".blockyard");
    // A failed write reaches the app as false, since its Java call expects an answer and not a C++
    // exception.
    try {
        WriteFileSafely(path, text.toUtf8());
        return true;
    } catch (const FileError&) {
        return false;
    }
}

JavaObject AndroidSystem::MakeIntent(Arguments arguments) {
    // Either Intent(action) or Intent(context, class).
    const bool hasAction = arguments.Count() == 1;
    // Both getters exist in either form, and the one that doesn't apply gives an empty value, so
    // startActivity and startService can question an intent without knowing how it was made. The
    // arguments are read now, because the reference to them may not outlast this call. Extras are
    // accepted and dropped.
    return _java.MakeObject({
        {"getAction", Constant(hasAction ? arguments.Text(0) : QString())},
        {"getTargetClass", Constant(hasAction ? JavaObject() : arguments.At<JavaObject>(1))},
        {"putExtra", [] {}},
    });
}

bool AndroidSystem::HasPermission(const QString& permission) const {
    return IsLocation(permission) ? _phone.location.granted : _phone.storage.granted;
}

// The storage answer is the one that RequestStorage() last left behind, or the phone's initial
// setting before the first request.
bool AndroidSystem::ShouldShowRationale(const QString& permission) const {
    return IsLocation(permission) ? _phone.location.mayAskAgain : _phone.storage.showRationale;
}

void AndroidSystem::RequestStorage(const QString& objectName, const QString& method) {
    // The lambda copies both strings but refers to the phone's storage state, which must therefore
    // outlive the queued work.
    _java.Later([&storage = _phone.storage, objectName, method] {
        // A grant that is already there survives, whatever userGrants says now. With both false,
        // the rationale is due and the app hears "false".
        storage.granted = storage.granted || storage.userGrants;
        storage.showRationale = !storage.granted;
        // Comes after the state is updated, so that an app which checks the permission from its
        // callback finds the new answer.
        Phone::CallApp(objectName, method, storage.granted ? "true" : "false");
    });
}

// Unlike RequestStorage(), this sends the app no message and leaves showRationale as it was; the
// app learns of the grant by asking again.
void AndroidSystem::OpenStorageSettings() {
    _java.Later([&storage = _phone.storage] { storage.granted = storage.granted || storage.userGrants; });
}

} // namespace Quor::Tumbo::Standin
