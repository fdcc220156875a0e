#pragma once

#include "engine/assets/AssetBundleAssetLink.h"

namespace Quor::Tumbo {

/// Fetches a template from its bundle when it is wanted. However often it is asked, it holds one reference to that
/// bundle, until it is unloaded or deleted.
class OnDemandTemplate : public QObject {
public:
    ~OnDemandTemplate() override { Unload(); }

    /// One of the two is called. `loaded` gets an empty template when the bundle lacks it.
    void Load(const AssetBundleAssetLink& link, Callback<void(Template)> loaded, Callback<void()> bundleFailed = {});
    void Unload();

private:
    QString _heldBundle;
};

} // namespace Quor::Tumbo
