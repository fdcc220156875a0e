#pragma once

#include "engine/assets/AssetBundle.h"
#include "platform/scene/SceneObject.h"

#include <map>

namespace Quor::Tumbo {

struct AssetBundleManifest;

/// Loads bundles in the variant that suits the device, with their dependencies, and keeps each loaded until its last
/// user unloads it. A failure is logged and reported as false or as an empty asset; nothing is thrown.
/// Assets.h lists the types that an asset can have.
class AssetBundleManager : public SceneObject {
    Q_OBJECT

public:
    static constexpr QLatin1StringView kAssetBundlesFolder{"AssetBundles"};

    /// Null until one has been initialized or has started.
    static AssetBundleManager* Instance();

    /// Nothing is logged until this is switched on; debug entries need their own switch as well.
    static bool IsLogEnabled();
    static void SetLogEnabled(bool isEnabled);
    static void SetDebugLogsEnabled(bool isEnabled);

    /// The name of the manifest's bundle; empty on a platform for which there are no bundles.
    static QString GetRuntimePlatformName();

    /// Loads the manifest. Without one, bundles still load by their file names.
    void Initialize(Callback<void(bool)> callback);

    void AddActiveVariant(const QString& variant);
    void RemoveActiveVariant(const QString& variant);
    QString ActiveVariantsToString() const;
    /// "base.anything" becomes the base's first active variant. A name without a dot stays as it is.
    QString RemapVariantName(const QString& assetBundleName) const;

    /// Adds one reference. A bundle that is already loaded calls back at once.
    void LoadAssetBundleAsync(const QString& assetBundleName, Callback<void(bool)> callback);
    /// Drops one reference. Either way, copies of the bundle's templates that are in the scene go on working.
    void UnloadAssetBundle(const QString& assetBundleName, bool destroyObjectsCreatedFromBundle = true);
    /// Of a name as remapped; 0 when it is not loaded.
    int ReferenceCount(const QString& assetBundleName) const;

    /// From a loaded bundle, at the end of the frame that asks for it, else in the next frame; never during the call.
    template <class T = Template>
    void LoadAssetAsync(const QString& assetBundleName, const QString& assetName,
                        std::type_identity_t<Callback<void(T)>> callback) {
        StartRoutine(DeliverAsset<T>(RemapVariantName(assetBundleName), assetName, std::move(callback)));
    }

    /// From a loaded bundle, at once. The bundle's name is not remapped.
    template <class T = Template>
    T LoadAsset(const QString& assetBundleName, const QString& assetName) const {
        const AssetRequest request{"LoadAssetInternal", assetBundleName, assetName};
        const auto bundle = BundleFor(request);
        return bundle ? Take<T>(*bundle, request) : T();
    }

    /// Loads a bundle that has resolution variants, by its base name, and then the asset. The bundle stays loaded.
    /// There is no call back when the bundle fails.
    template <class T = Template>
    void LoadAssetBundleAssetAsync(const QString& assetBundle, const QString& assetName,
                                   std::type_identity_t<Callback<void(T)>> onAssetLoaded) {
        const QString name = RemapVariantName(assetBundle + ".uhd");
        const auto loadAsset = [=, this](bool success) {
            if (success)
                LoadAssetAsync<T>(name, assetName, onAssetLoaded);
        };
        LoadAssetBundleAsync(name, {this, loadAsset});
    }

    /// A scene is a template. It opens after every asset that was asked for earlier has been delivered. The bundle's
    /// name is not remapped.
    void LoadSceneAsync(const QString& assetBundleName, const QString& sceneName, bool loadAdditively,
                        Callback<void(bool)> callback);
    void UnloadSceneAsync(const QString& sceneName, Callback<void(bool)> callback, bool unloadUnusedAssets);

    void PrintActiveVariants() const;
    void PrintLoadedBundleInfo() const;

protected:
    void Start() override;

private:
    struct LoadedAssetBundle {
        AssetBundle assetBundle;
        int referenceCount = 1;
        QStringList dependencies;
    };

    struct FileRead {
        bool isDone = false;
        bool hasFailed = false;
    };

    struct AssetRequest {
        const char* operation;
        QString bundleName;
        QString assetName;

        void LogFailure(const char* event, const char* reason) const;
    };

    void HandleManifestLoaded(std::shared_ptr<const AssetBundleManifest> manifest);

    Routine LoadBundle(QString name, Callback<void(bool)> callback);
    Routine LoadDependencies(QString name);
    void Release(const QString& name, bool destroyObjects);

    std::optional<AssetBundle> BundleFor(const AssetRequest& request) const;

    template <class T>
    static T Take(const AssetBundle& bundle, const AssetRequest& request) {
        std::optional<T> asset = bundle.LoadAsset<T>(request.assetName);
        if (!asset)
            request.LogFailure("FoundNullAsset", "The request returned a null asset");
        return std::move(asset).value_or(T());
    }

    template <class T>
    Routine DeliverAsset(QString bundleName, QString assetName, Callback<void(T)> callback) {
        LogAssetRequest(bundleName, assetName);
        const AssetRequest request{"LoadAssetAsyncInternal", bundleName, assetName};
        const auto bundle = BundleFor(request);
        // The bundle's file is mapped already, so a chain of loads at start-up need not wait a frame for each
        // asset: one asked for during a frame comes at that frame's end. One asked for at or after the end, or
        // between frames, comes in the next frame, and so still before a scene that was asked for after it.
        if (bundle)
            co_await (Routines::IsFrameEndAhead() ? EndOfFrame() : NextFrame());
        callback(bundle ? Take<T>(*bundle, request) : T());
    }

    static void LogAssetRequest(const QString& bundleName, const QString& assetName);

    Routine LoadScene(QString bundleName, QString sceneName, bool loadAdditively, Callback<void(bool)> callback);
    Routine UnloadUnusedAssets(Callback<void(bool)> callback);

    QString _assetBundleFolder;
    std::shared_ptr<const AssetBundleManifest> _assetBundleManifest;
    QStringList _activeVariants;
    std::map<QString, QStringList> _variants;
    std::map<QString, LoadedAssetBundle> _loadedAssetBundles;
    std::map<QString, std::shared_ptr<FileRead>> _inProgressAssetBundles;
    std::map<QString, QPointer<QQuickItem>> _scenes;
};

} // namespace Quor::Tumbo
