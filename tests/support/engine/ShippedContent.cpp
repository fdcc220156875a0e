/*
 * Brings the build's shipped files, strings and bundles within reach of a test. UseLocale extracts
 * the resources before it loads strings; LoadBundle goes through Bundles, which makes and
 * initializes the manager on first use and hands back the existing one afterwards. Await turns
 * callback-style loads into blocking ones by stepping frames.
 */
#include "support/engine/ShippedContent.h"

#include "engine/assets/PlatformUtil.h"
#include "engine/assets/ResolutionVariant.h"
#include "engine/localization/Localization.h"
#include "platform/files/Files.h"
#include "platform/phone/Phone.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

#include <filesystem>

namespace Quor::Tumbo::Testing {
namespace {

namespace fs = std::filesystem;

QString ShippedPath(const QString& path) {
    return Phone::Instance().Device().shippedFolder + '/' + path;
}

void Await(const QString& what, const std::function<void(Callback<void(bool)>)>& request) {
    const QObject owner;
    std::optional<bool> success;
    request({&owner, [&](bool result) { success = result; }});
    // A request that answers at once costs no frame; one that stays silent is given up after 100.
    for (int frame = 0; !success && frame < 100; ++frame)
        FrameLoop::Step();
    // A still empty optional also differs from true, so a timeout throws just as a reported
    // failure does.
    if (success != true)
        throw std::runtime_error(what.toStdString() + " did not load.");
}

} // namespace

void ExtractResources() {
    // An entry with a dot is taken for a file, one without for a folder. Copying does not create
    // folders, so a folder must be listed before its files.
    for (const QString& path : QString::fromUtf8(ReadFile(ShippedPath("resources.txt"))).split('\n')) {
        const QString target = PlatformUtil::GetResourcesBaseFolder() + '/' + path;
        // Unlike Qt's copy, this one does not wait for the disk.
        if (path.contains('.'))
            fs::copy_file(ShippedPath(path).toStdString(), target.toStdString(), fs::copy_options::skip_existing);
        else
            fs::create_directories(target.toStdString());
    }
}

void UseLocale(const QString& locale) {
    ExtractResources();
    Localization::LoadLocaleAndCultureInfo(true, SystemLanguageOf(QLocale(locale)));
    Localization::LoadStrings();
}

AssetBundleManager& Bundles() {
    if (AssetBundleManager* existing = AssetBundleManager::Instance())
        return *existing;

    AssetBundleManager::SetLogEnabled(true);
    auto& manager = *Scene::Create<AssetBundleManager>();
    Await("The manifest", [&](auto done) { manager.Initialize(done); });
    // These are read once, when the manager is made; a locale chosen later does not change the
    // active variants here.
    for (const QString& variant :
         {GetVariantBasedOnScreenResolution(), AssetBundleManager::GetRuntimePlatformName(),
          Localization::GetStringsLocale().toLower(), Localization::GetCurrentFontBundleVariant()})
        manager.AddActiveVariant(variant);
    return manager;
}

QString LoadBundle(const QString& name) {
    Await("The bundle " + name, [&](auto done) { Bundles().LoadAssetBundleAsync(name, done); });
    return Bundles().RemapVariantName(name);
}

QStringList ShippedBundleFiles() {
    QStringList files;
    for (const QFileInfo& file :
         QDir(ShippedPath(AssetBundleManager::kAssetBundlesFolder)).entryInfoList(QDir::Files)) {
        if (file.fileName() != AssetBundleManager::GetRuntimePlatformName())
            files << file.filePath();
    }
    return files;
}

} // namespace Quor::Tumbo::Testing
