#pragma once

#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/AssetBundleNames.h"

namespace Quor::Tumbo {

/// Names one asset of a bundle, to be loaded when it is needed. It is the type of a property, authored as
/// `hubView { assetBundle: "needs_hub_view"; assetDataName: "NeedsHubView" }`, or of a member of a JSON record.
class AssetBundleAssetLink {
    Q_GADGET
    Q_PROPERTY(Quor::Tumbo::AssetBundleNames::Name assetBundle MEMBER _assetBundle)
    Q_PROPERTY(QString defaultAssetBundleVariant MEMBER _defaultAssetBundleVariant)
    Q_PROPERTY(QString assetDataName MEMBER _assetDataName)

public:
    AssetBundleAssetLink() = default;
    AssetBundleAssetLink(AssetBundleNames::Name assetBundle, QString assetDataName, QString defaultVariant = {});

    /// The name to load the bundle by.
    QString AssetBundle() const;
    const QString& AssetDataName() const { return _assetDataName; }

    /// The bundle must have been loaded.
    template <class T = Template>
    void LoadAssetData(std::type_identity_t<Callback<void(T)>> dataLoaded) const {
        if (AssetBundleManager* manager = AssetBundleManager::Instance())
            manager->LoadAssetAsync<T>(AssetBundle(), _assetDataName, std::move(dataLoaded));
        else
            dataLoaded(T());
    }

    /// The same at once.
    template <class T = Template>
    T LoadNow() const {
        const AssetBundleManager* manager = AssetBundleManager::Instance();
        return manager && *this ? manager->LoadAsset<T>(manager->RemapVariantName(AssetBundle()), _assetDataName) : T();
    }

    QString ToString() const;
    void Describe(JsonFields& f);

    /// Whether it has been authored.
    explicit operator bool() const { return !_assetDataName.isEmpty(); }
    bool operator==(const AssetBundleAssetLink&) const = default;

private:
    AssetBundleNames::Name _assetBundle{};
    QString _defaultAssetBundleVariant;
    QString _assetDataName;
};

using ObjectTemplateDataLink = AssetBundleAssetLink;

} // namespace Quor::Tumbo
