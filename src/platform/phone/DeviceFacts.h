#pragma once

#include "platform/phone/SystemLanguage.h"

#include <QSize>
#include <QStringList>

namespace Quor::Tumbo {

/// What the app may know about the phone that it runs on. Folders have no trailing slash.
struct DeviceFacts {
    static constexpr QLatin1StringView kAndroid{"android"};

    QString persistentFolder; ///< The app's own data: the save file, preferences, extracted resources.
    QString cacheFolder;      ///< Files that the system may delete at any time.
    QString shippedFolder;    ///< Read-only: the asset bundles and resources that came with the app.

    QSize resolution{1280, 720};
    float dpi = 160;
    int systemMemoryMb = 4096;
    int graphicsMemoryMb = 1024;
    QString model;
    QString platform = kAndroid;
    SystemLanguage language = SystemLanguage::English;
    QStringList qualityLevels{"Lowest", "Low", "Medium", "High"};

    bool IsAndroid() const { return platform == kAndroid; }
};

} // namespace Quor::Tumbo
