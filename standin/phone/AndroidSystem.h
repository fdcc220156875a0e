#pragma once

#include "standin/phone/DownloaderService.h"
#include "standin/phone/WifiService.h"

namespace Quor::Tumbo::Standin {

/// The stand-in's activity, with the system's own classes, the storage permission and the services that it starts.
class AndroidSystem {
public:
    AndroidSystem(JavaSide& java, PhoneState& phone);

    JavaObject Activity() const { return _activity; }

private:
    void DefineSystemClasses();
    void DefineAppClasses();
    JavaObject MakeActivity();
    static bool ExportBlockyardFile(const QString& name, const QString& text);
    JavaObject MakeIntent(const JavaArguments& arguments);
    JavaObject PackageManager();

    bool HasPermission(const QString& permission) const;
    bool ShouldShowRationale(const QString& permission) const;
    void RequestStorage(const QString& objectName, const QString& method);
    void OpenStorageSettings();

    JavaSide& _java;
    PhoneState& _phone;
    WifiService _wifi;
    DownloaderService _downloader;
    JavaObject _activity;
};

} // namespace Quor::Tumbo::Standin
