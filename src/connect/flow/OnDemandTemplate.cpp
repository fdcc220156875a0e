#include "connect/flow/OnDemandTemplate.h"

namespace Quor::Tumbo {

void OnDemandTemplate::Load(const AssetBundleAssetLink& link, Callback<void(Template)> loaded,
                            Callback<void()> bundleFailed) {
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    const auto handleBundle = [=, self = QPointer(this)](bool success) {
        if (!success)
            return bundleFailed();
        if (self && self->_heldBundle.isEmpty())
            self->_heldBundle = link.AssetBundle();
        else
            bundles->UnloadAssetBundle(link.AssetBundle());
        if (self)
            link.LoadAssetData(loaded);
    };
    // The manager owns the call, so that a reference that arrives after this object's end is still given back.
    bundles->LoadAssetBundleAsync(link.AssetBundle(), {bundles, handleBundle});
}

void OnDemandTemplate::Unload() {
    const QString bundle = std::exchange(_heldBundle, {});
    if (AssetBundleManager* bundles = AssetBundleManager::Instance(); bundles && !bundle.isEmpty())
        bundles->UnloadAssetBundle(bundle);
}

} // namespace Quor::Tumbo
