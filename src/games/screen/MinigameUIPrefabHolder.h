#pragma once

#include "engine/assets/AssetBundleAssetLink.h"

namespace Quor::Tumbo {

class JsonFields;

/// Where the shared minigame screen's template is, so that it is loaded only while a challenge runs.
class MinigameUIPrefabHolder {
public:
    /// Gives the template, or an empty one, with an error logged, when the holder does not load.
    static void LoadSharedMinigameViewPrefab(const QString& assetBundleName,
                                             Callback<void(Template)> dataLoadedCallback);

    void Describe(JsonFields& f);

private:
    AssetBundleAssetLink _sharedMinigameViewPrefabData;
};

} // namespace Quor::Tumbo
