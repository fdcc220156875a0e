#pragma once

#include <QString>

/// The iOS ways to export a project and to open the app's settings. On this platform they have nothing to reach.
namespace Quor::Tumbo::IOS_Settings {

/// The native entry points.
inline bool exportBlockyardFile(const QString& /*projectName*/, const QString& /*projectContent*/) {
    return true;
}
inline void openAppSettings() {}

/// Whether the project was exported.
inline bool ExportBlockyardFile(const QString& /*projectName*/, const QString& /*projectContent*/) {
    return false;
}
inline void OpenAppSettings() {}

} // namespace Quor::Tumbo::IOS_Settings
