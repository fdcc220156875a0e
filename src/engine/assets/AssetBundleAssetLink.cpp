/*
 * Turns an authored link into the bundle and asset names that AssetBundleManager loads by.
 */
#include "engine/assets/AssetBundleAssetLink.h"

namespace Quor::Tumbo {

AssetBundleAssetLink::AssetBundleAssetLink(AssetBundleNames::Name assetBundle, QString assetDataName,
                                           QString defaultVariant)
    : _assetBundle(assetBundle), _defaultAssetBundleVariant(std::move(defaultVariant)),
      _assetDataName(std::move(assetDataName)) {}

QString AssetBundleAssetLink::AssetBundle() const {
    const QString base = EnumName(_assetBundle);
    // needs_hub_view with the variant "uhd" gives "needs_hub_view.uhd". The dot is what lets
    // RemapVariantName swap in an active variant; without a default variant the name is loaded as
    // it stands.
    return _defaultAssetBundleVariant.isEmpty() ? base : base + '.' + _defaultAssetBundleVariant;
}

QString AssetBundleAssetLink::ToString() const {
    return QString("[AssetBundleAssetLink: AssetBundle=%1 AssetDataName=%2]").arg(AssetBundle(), _assetDataName);
}

void AssetBundleAssetLink::Describe(JsonFields& f) {
    f.Required("_AssetBundle", _assetBundle);
    f("_DefaultAssetBundleVariant", _defaultAssetBundleVariant);
    f.Required("_AssetDataName", _assetDataName);
}

} // namespace Quor::Tumbo
