#pragma once

#include "platform/json/Json.h"

#include <QStringList>

#include <map>

namespace Quor::Tumbo {

/// What the build says about the bundles that it packed.
struct AssetBundleManifest {
    /// Each as "base.variant". Of several active variants, the one listed first is used.
    QStringList bundlesWithVariants;
    /// For every bundle, the bundles that it needs, directly or not.
    std::map<QString, QStringList> dependencies;

    void Describe(JsonFields& f) {
        f("BundlesWithVariants", bundlesWithVariants);
        f("Dependencies", dependencies);
    }
};

} // namespace Quor::Tumbo
