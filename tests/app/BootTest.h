#pragma once

#include "app/startup/StartupManager.h"
#include "support/app/Journey.h"

#include <filesystem>

namespace Quor::Tumbo::Testing {

/// A first start that may damage the app's shipped files, of which it has its own copy.
class BootTest : public Journey {
protected:
    BootTest() : _built(std::exchange(phone().State().device.shippedFolder, Shipped({}))) {
        BeFreshInstall();
        RestoreShipped();
    }

    QString Shipped(const QString& path) const { return QDir::cleanPath(Folder() + "/shipped/" + path); }
    QString Extracted(const QString& path) const { return Folder() + "/tumbo/" + path; }

    void RestoreShipped() const {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(_built.toStdString(), Shipped({}).toStdString(), recursive | overwrite_existing);
    }

    static float Progress() { return StartupManager::Instance()->LoadingProgress(); }

private:
    const QString _built;
};

} // namespace Quor::Tumbo::Testing
