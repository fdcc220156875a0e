#pragma once

// The shipped strings and bundles, for a test that has a phone (PhoneTest) and does not boot the app. Each call does
// whatever set-up it needs, steps frames until it is done, and throws when it fails.

#include "engine/assets/AssetBundleManager.h"

namespace Quor::Tumbo::Testing {

inline const QStringList kLocales{"en-US", "de-DE", "fr-FR", "ja-JP"};

/// Copies the shipped resources to the data folder, as start-up does. Files that are there already stay.
void ExtractResources();

/// Chooses the locale and loads its strings. Call it before any bundle is loaded.
void UseLocale(const QString& locale = "en-US");

/// The run's manager: initialized, logging its errors, with the variants of the phone and of the locale active.
AssetBundleManager& Bundles();

/// Loads a bundle and returns its remapped name. One that has variants is named with any of them: "icons.uhd".
QString LoadBundle(const QString& name);

/// An asset, after loading its bundle: `Open<HubView>(Bundled("needs_hub_view", "HubView"))`.
template <class T = Template>
T Bundled(const QString& bundleName, const QString& assetName) {
    return Bundles().LoadAsset<T>(LoadBundle(bundleName), assetName);
}

/// The path of every shipped bundle but the manifest's.
QStringList ShippedBundleFiles();

} // namespace Quor::Tumbo::Testing
