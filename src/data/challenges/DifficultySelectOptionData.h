#pragma once

#include "engine/assets/AssetBundleAssetLink.h"
#include "engine/localization/LocalizedString.h"

namespace Quor::Tumbo {

/// One difficulty level that a challenge offers.
class DifficultySelectOptionData {
public:
    int DifficultyId = 0; ///< Locked while it is above the highest that the player has reached.
    LocalizedString DifficultyName;
    LocalizedString DifficultyDescription;
    LocalizedString LockedDifficultyDescription;

    /// The level's example animation. Its bundle must have been loaded.
    void LoadAnimationPrefabData(Callback<void(Template)> dataLoadedCallback) const {
        _animationPrefabData.LoadAssetData(std::move(dataLoadedCallback));
    }

    void Describe(JsonFields& f) {
        f("DifficultyId", DifficultyId);
        f("DifficultyName", DifficultyName);
        f("DifficultyDescription", DifficultyDescription);
        f("LockedDifficultyDescription", LockedDifficultyDescription);
        f("_AnimationPrefabData", _animationPrefabData);
    }

private:
    AssetBundleAssetLink _animationPrefabData;
};

} // namespace Quor::Tumbo
