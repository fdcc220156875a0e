/*
 * Loads bundles by reference count and delivers assets and scenes out of them. Initialize reads
 * the platform's manifest first, since its variants and dependencies steer later loads. A load
 * passes through RemapVariantName to LoadBundle, which waits for a read in progress, adds a
 * reference to a loaded bundle, or maps the file and then loads its dependencies. Release takes
 * the same path back. The coroutines share _inProgressAssetBundles and _loadedAssetBundles, which
 * may change during any co_await, so they look a name up again afterwards or work on a copy.
 */
#include "engine/assets/AssetBundleManager.h"

#include "engine/assets/AssetBundleManifest.h"
#include "platform/core/SceneInstance.h"
#include "platform/phone/Phone.h"
#include "platform/scene/Scene.h"

#include <QQmlEngine>

namespace Quor::Tumbo {
namespace {

// Kept outside the manager, so that the static switches work before there is an instance.
struct LogSwitches {
    bool isLogEnabled = false;
    bool logDebugLogs = false;
};

void LogError(const QString& event, const QString& text) {
    if (AssetBundleManager::IsLogEnabled())
        Lum::Error("AssetBundleManager." + event, text);
}

bool IsDebugLogged() {
    return AssetBundleManager::IsLogEnabled() && Runtime::Service<LogSwitches>().logDebugLogs;
}

void LogDebug(const QString& event, const QString& text) {
    if (IsDebugLogged())
        Lum::Debug("AssetBundleManager." + event, text);
}

} // namespace

AssetBundleManager* AssetBundleManager::Instance() {
    return SceneInstance<AssetBundleManager>::Find();
}

bool AssetBundleManager::IsLogEnabled() {
    return Runtime::Service<LogSwitches>().isLogEnabled;
}

void AssetBundleManager::SetLogEnabled(bool isEnabled) {
    Runtime::Service<LogSwitches>().isLogEnabled = isEnabled;
}

void AssetBundleManager::SetDebugLogsEnabled(bool isEnabled) {
    Runtime::Service<LogSwitches>().logDebugLogs = isEnabled;
}

QString AssetBundleManager::GetRuntimePlatformName() {
    const QString platform = Phone::Instance().Device().platform;
    if (QStringList{"android", "ios", "mac"}.contains(platform))
        return platform;
    LogError("GetRuntimePlatformName.UnsupportedPlatform", "Unsupported platform " + platform);
    return {};
}

void AssetBundleManager::Start() {
    // Initialize may have registered this manager already, so finding itself here is no conflict.
    if (Instance() && Instance() != this) {
        Lum::Error(this, "There are two AssetBundleManager instances in the project!!!");
        return;
    }
    SceneInstance<AssetBundleManager>::Set(this);
    // As a further component of another object, it keeps that whole object.
    Scene::KeepAcrossLoads(qobject_cast<SceneObject*>(parentItem()) ? parentItem() : this);
}

// The folder must be set before the load starts, because LoadBundle puts it in front of the name.
// Success means that the manifest itself was read, not just its bundle. The reference taken on the
// manifest's bundle is not given back here.
void AssetBundleManager::Initialize(Callback<void(bool)> callback) {
    LogDebug("Initialize", "Initializing Asset Manager");
    SceneInstance<AssetBundleManager>::Set(this);
    const QString manifestBundle = GetRuntimePlatformName();
    _assetBundleFolder = Phone::Instance().Device().shippedFolder + '/' + kAssetBundlesFolder + '/';
    LogDebug("Initialize.LogFolder", "Asset bundle folder is " + _assetBundleFolder);
    LogDebug("Initialize.LoadingManifest", "Loading asset bundle manifest");

    using Manifest = std::shared_ptr<const AssetBundleManifest>;
    const auto finish = [=, this](Manifest manifest) {
        // Comes before the callback, so that variants and dependencies are known to whatever the
        // caller loads from there.
        HandleManifestLoaded(manifest);
        callback(manifest != nullptr);
    };
    const auto loadManifest = [=, this](bool success) {
        if (success)
            return LoadAssetAsync<Manifest>(manifestBundle, "AssetBundleManifest", {this, finish});
        LogError("LoadManifestBundle.Failed", "Error initializing the asset system. Couldn't load the manifest bundle");
        callback(false);
    };
    LoadAssetBundleAsync(manifestBundle, {this, loadManifest});
}

void AssetBundleManager::HandleManifestLoaded(std::shared_ptr<const AssetBundleManifest> manifest) {
    _assetBundleManifest = std::move(manifest);
    // Without a manifest _variants gets no entries from here and LoadDependencies returns early,
    // so bundles load under the names given and without dependencies.
    if (!_assetBundleManifest) {
        LogError("LoadManifestFile.Failed",
                 "Error initializing the asset system. Couldn't load the asset bundle manifest.");
        return;
    }
    // "sprites.uhd" and "sprites.hd" become _variants["sprites"] = {uhd, hd}. The manifest's order
    // is kept, as it decides which active variant wins.
    for (const QString& name : _assetBundleManifest->bundlesWithVariants)
        _variants[name.section('.', 0, 0)] << name.section('.', 1, 1);
}

void AssetBundleManager::AddActiveVariant(const QString& variant) {
    // Listed once at most, so that a single RemoveActiveVariant is enough to switch it off.
    if (!_activeVariants.contains(variant))
        _activeVariants << variant;
    PrintActiveVariants();
}

void AssetBundleManager::RemoveActiveVariant(const QString& variant) {
    _activeVariants.removeOne(variant);
    PrintActiveVariants();
}

QString AssetBundleManager::ActiveVariantsToString() const {
    QString text = "Active variants: ";
    for (const QString& variant : _activeVariants)
        text += variant + ", ";
    return text;
}

// With the variants {uhd, hd} and only hd active, "sprites.uhd" becomes "sprites.hd"; with neither
// active it is returned unchanged. Remapping a result again changes nothing while the active
// variants stay the same, which LoadAssetBundleAssetAsync relies on. Unloading remaps too, so the
// variants must be those of the load for it to find the same entry.
QString AssetBundleManager::RemapVariantName(const QString& assetBundleName) const {
    const auto variants = _variants.find(assetBundleName.section('.', 0, 0));
    if (!assetBundleName.contains('.') || variants == _variants.end())
        return assetBundleName;
    for (const QString& variant : variants->second) {
        if (_activeVariants.contains(variant)) {
            const QString remapped = variants->first + '.' + variant;
            LogDebug("RemapVariantName", "Remapping asset bundle " + assetBundleName + " to " + remapped);
            return remapped;
        }
    }
    return assetBundleName;
}

void AssetBundleManager::LoadAssetBundleAsync(const QString& assetBundleName, Callback<void(bool)> callback) {
    LogDebug("LoadAssetBundle", "Loading asset bundle " + assetBundleName);
    const QString name = RemapVariantName(assetBundleName);
    LogDebug("LoadAssetBundle.LogVariant", name);
    StartRoutine(LoadBundle(name, std::move(callback)));
}

// Takes a name that has been remapped. The parameters are values because the coroutine outlives
// the call that started it.
Routine AssetBundleManager::LoadBundle(QString name, Callback<void(bool)> callback) {
    // A loop, because the request that read the file may have unloaded it again before this one wakes.
    while (_inProgressAssetBundles.contains(name)) {
        // Shares ownership of the record, since the reader erases the map's entry in the same step
        // in which it sets isDone.
        const std::shared_ptr<const FileRead> otherRead = _inProgressAssetBundles[name];
        while (!otherRead->isDone)
            co_await NextFrame();
        // One failed read answers all requests that waited for it; they do not try the file again.
        if (otherRead->hasFailed) {
            callback(false);
            co_return;
        }
    }

    if (const auto loaded = _loadedAssetBundles.find(name); loaded != _loadedAssetBundles.end()) {
        // The dependencies gain no reference here. The bundle holds one on each from its first
        // load, and Release gives them up when its own count reaches 0.
        ++loaded->second.referenceCount;
        PrintLoadedBundleInfo();
        callback(true);
        co_return;
    }

    // The file is mapped before the wait: a bundle's dependencies are readable as soon as it counts as loaded.
    const std::optional<AssetBundle> bundle = AssetBundle::LoadFromFile(_assetBundleFolder + name);
    // Entered before the wait, with no co_await since the checks above, so a second request for
    // the name meets this record and does not read the file as well.
    const auto read = _inProgressAssetBundles[name] = std::make_shared<FileRead>();
    co_await NextFrame();
    *read = {.isDone = true, .hasFailed = !bundle};
    _inProgressAssetBundles.erase(name);

    if (bundle) {
        // Must come before LoadDependencies, which writes the dependency list into this entry.
        _loadedAssetBundles.emplace(name, LoadedAssetBundle{*bundle});
        PrintLoadedBundleInfo();
        co_await LoadDependencies(name);
    } else {
        LogError("LoadAssetBundleAsyncInternal.Failed", "Couldn't load asset bundle " + name);
    }
    // Reports on this bundle alone: a dependency that failed is logged, and the result is still
    // true.
    callback(bundle.has_value());
}

Routine AssetBundleManager::LoadDependencies(QString name) {
    if (!_assetBundleManifest || !_assetBundleManifest->dependencies.contains(name))
        co_return;
    // A copy, because the names are remapped in place while the manifest has to keep its own.
    QStringList dependencies = _assetBundleManifest->dependencies.at(name);
    if (dependencies.isEmpty())
        co_return;

    LogDebug("LoadAssetBundleDependenciesAsync", "Loading dependencies for asset bundle " + name);
    // Set to the full number before the loop, because a dependency that is already loaded counts
    // down during StartRoutine. Of three with one loaded, 2 are left after the loop.
    const auto pending = std::make_shared<qsizetype>(dependencies.size());
    for (QString& dependency : dependencies) {
        dependency = RemapVariantName(dependency);
        const QString what = "asset bundle " + dependency + " which is a dependency of " + name;
        LogDebug("LoadAssetBundleDependenciesAsync.LoadDependencyBundle", "Loading " + what);
        const auto count = [=](bool success) {
            if (!success)
                LogError("LoadAssetBundleDependenciesAsync.LoadFailed", "Couldn't load " + what);
            // Failures count down too, or the wait below would never end.
            --*pending;
        };
        StartRoutine(LoadBundle(dependency, {this, count}));
    }
    // Stored before the wait, since the bundle may be unloaded during it and at() would then
    // throw. Release reads this list.
    _loadedAssetBundles.at(name).dependencies = dependencies;
    // So that the bundle counts as loaded in the frame in which its last dependency did.
    co_await EndOfFrameUntil([left = pending.get()] { return *left == 0; });
}

void AssetBundleManager::UnloadAssetBundle(const QString& assetBundleName, bool destroyObjectsCreatedFromBundle) {
    LogDebug("UnloadAssetBundle", "Try unloading asset bundle " + assetBundleName);
    Release(RemapVariantName(assetBundleName), destroyObjectsCreatedFromBundle);
    PrintLoadedBundleInfo();
}

// Expects a remapped name and ignores one that is not loaded. If A needs B and C, and B needs C,
// then C has 2 references: releasing A drops one through B and the other directly, and C goes too.
void AssetBundleManager::Release(const QString& name, bool destroyObjects) {
    const auto found = _loadedAssetBundles.find(name);
    if (found == _loadedAssetBundles.end() || --found->second.referenceCount > 0)
        return;

    // Taken out of the map before the recursion, so that a dependency leading back here finds no
    // entry, and the list being walked belongs to this call.
    const LoadedAssetBundle unloaded = std::move(_loadedAssetBundles.extract(found).mapped());
    if (destroyObjects)
        unloaded.assetBundle.ReleaseAssets();
    LogDebug("UnloadAssetBundleInternal.UnloadBundle", "Unloaded asset bundle " + name);
    PrintLoadedBundleInfo();
    for (const QString& dependency : unloaded.dependencies) {
        LogDebug("UnloadAssetBundleInternal.UnloadDependencies",
                 "Try unloading " + dependency + " which " + name + " depends on");
        Release(dependency, destroyObjects);
    }
}

int AssetBundleManager::ReferenceCount(const QString& assetBundleName) const {
    const auto found = _loadedAssetBundles.find(assetBundleName);
    return found == _loadedAssetBundles.end() ? 0 : found->second.referenceCount;
}

// Lets the templates in the header log, as LogDebug is visible in this file only.
void AssetBundleManager::LogAssetRequest(const QString& bundleName, const QString& assetName) {
    LogDebug("LoadAssetAsync", "Loading asset " + assetName + " from asset bundle " + bundleName);
}

void AssetBundleManager::AssetRequest::LogFailure(const char* event, const char* reason) const {
    LogError(QString(operation) + '.' + event,
             "Couldn't load asset " + assetName + " from asset bundle " + bundleName + ". " + reason);
}

// Returns a copy, so that DeliverAsset can still read the asset if the bundle is unloaded while it
// waits.
std::optional<AssetBundle> AssetBundleManager::BundleFor(const AssetRequest& request) const {
    if (const auto found = _loadedAssetBundles.find(request.bundleName); found != _loadedAssetBundles.end())
        return found->second.assetBundle;
    request.LogFailure("BundleNotLoaded", "The asset bundle is not loaded");
    return std::nullopt;
}

void AssetBundleManager::LoadSceneAsync(const QString& assetBundleName, const QString& sceneName, bool loadAdditively,
                                        Callback<void(bool)> callback) {
    LogDebug("LoadSceneAsync", "Loading scene " + sceneName + " from asset bundle " + assetBundleName +
                                   (loadAdditively ? " additively" : " non additively"));
    StartRoutine(LoadScene(assetBundleName, sceneName, loadAdditively, std::move(callback)));
}

Routine AssetBundleManager::LoadScene(QString bundleName, QString sceneName, bool loadAdditively,
                                      Callback<void(bool)> callback) {
    if (!_loadedAssetBundles.contains(bundleName)) {
        LogError("LoadSceneAsyncInternal.BundleNotLoaded", "Couldn't load scene " + sceneName + " from asset bundle " +
                                                               bundleName + ". The asset bundle is not loaded");
        callback(false);
        co_return;
    }

    // Copied before the wait for the same reason: the entry may be gone in the next frame.
    const AssetBundle bundle = _loadedAssetBundles.at(bundleName).assetBundle;
    co_await NextFrame();
    const Template source = Take<Template>(bundle, {"LoadSceneAsyncInternal", bundleName, sceneName});
    QQuickItem* scene = nullptr;
    if (source)
        scene = loadAdditively ? Scene::Instantiate(source) : Scene::Load(source);
    // Held as a QPointer, which turns null if the scene is deleted by other means. A failed load
    // leaves null here as well.
    _scenes[sceneName] = scene;
    callback(scene != nullptr);
}

// A name that is not in _scenes is skipped and still reports true. The callback runs during the
// call unless unused assets are to be unloaded; then it comes after the wait and the trim.
void AssetBundleManager::UnloadSceneAsync(const QString& sceneName, Callback<void(bool)> callback,
                                          bool unloadUnusedAssets) {
    LogDebug("UnloadSceneAsync", "Unloading scene " + sceneName);
    if (const auto scene = _scenes.extract(sceneName))
        Destroy(scene.mapped());
    if (unloadUnusedAssets)
        StartRoutine(UnloadUnusedAssets(std::move(callback)));
    else
        callback(true);
}

Routine AssetBundleManager::UnloadUnusedAssets(Callback<void(bool)> callback) {
    co_await NextFrame(); // the scene is deleted at the end of this one
    // Drops only components that are no longer in use, so trimming while the scene still existed
    // would keep the scene's own.
    Template::Engine().trimComponentCache();
    callback(true);
}

void AssetBundleManager::PrintActiveVariants() const {
    LogDebug("PrintActiveVariants", ActiveVariantsToString());
}

void AssetBundleManager::PrintLoadedBundleInfo() const {
    // Every load and unload prints the whole list; it is written only when someone reads it.
    if (!IsDebugLogged())
        return;
    QString text = "Loaded bundles:\n";
    for (const auto& [name, loaded] : _loadedAssetBundles)
        text += QString("%1 (%2)\n").arg(name).arg(loaded.referenceCount);
    LogDebug("PrintLoadedBundleInfo", text);
}

} // namespace Quor::Tumbo
