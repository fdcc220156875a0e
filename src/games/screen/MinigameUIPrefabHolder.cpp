/*
 * Fetches a small holder asset from a bundle and then, through the link inside it, the view's
 * template, so two asynchronous loads run before the callback gets its answer. Describe ties the
 * link to its JSON field.
 */
#include "games/screen/MinigameUIPrefabHolder.h"

#include "engine/assets/AssetBundleManager.h"
#include "platform/core/Lum.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo {

void MinigameUIPrefabHolder::LoadSharedMinigameViewPrefab(const QString& assetBundleName,
                                                          Callback<void(Template)> dataLoadedCallback) {
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    const auto loaded = [dataLoadedCallback](std::shared_ptr<MinigameUIPrefabHolder> holder) {
        // Nobody waits for the view any more, and its bundle may have gone with them.
        if (!dataLoadedCallback)
            return;
        if (!holder) {
            Lum::Error("MinigameUIPrefabHolder.LoadSharedMinigameViewPrefab", "Failed to load MinigameUIPrefabHolder");
            // The opener in SharedMinigameScreen.cpp takes an empty template as failure, so this
            // answer ends its wait.
            dataLoadedCallback(Template());
            return;
        }
        holder->_sharedMinigameViewPrefabData.LoadAssetData(dataLoadedCallback);
    };
    bundles->LoadAssetAsync<std::shared_ptr<MinigameUIPrefabHolder>>(assetBundleName, "MinigameUIPrefabHolder",
                                                                     {bundles, loaded});
}

void MinigameUIPrefabHolder::Describe(JsonFields& f) {
    // The string is the key in the stored asset; renaming it here alone would leave the link
    // unfilled.
    f("_SharedMinigameViewPrefabData", _sharedMinigameViewPrefabData);
}

} // namespace Quor::Tumbo
