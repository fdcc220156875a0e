#pragma once

#include "engine/assets/AssetBundleAssetLink.h"

namespace Quor::Tumbo {

/// The heavy part of a challenge, which is loaded only to play it. The bundles that it names must have been loaded.
class ChallengePrefabData {
public:
    /// Its root is the challenge's game.
    Template ChallengePrefab() const { return _challengePrefab.LoadNow<Template>(); }
    QUrl ChallengeIconPlainStyle() const { return _challengeIconPlainStyle.LoadNow<QUrl>(); }

    void Describe(JsonFields& f) {
        f("_ChallengePrefab", _challengePrefab);
        f("_ChallengeIconPlainStyle", _challengeIconPlainStyle);
    }

private:
    AssetBundleAssetLink _challengePrefab;
    AssetBundleAssetLink _challengeIconPlainStyle;
};

} // namespace Quor::Tumbo
