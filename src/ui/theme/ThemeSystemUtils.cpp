/*
 * Resolves resource keys through one shared loader and tells which theme and skin are current. The
 * base class reads built-in resources; the app's class works out a bundle and an asset name from
 * the key and asks the bundle manager. `Initialize` has to run before the first use of `sInstance`
 * that is meant to reach the bundles.
 */
#include "ui/theme/ThemeSystemUtils.h"

#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/assets/ResolutionVariant.h"
#include "engine/localization/Localization.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/files/Preferences.h"
#include "ui/theme/ThemesJson.h"

#include <QFileInfo>

namespace Quor::Tumbo {
namespace {

template <class T>
T LoadAssetHelper(const QString& bundleName, const QString& key) {
    // Drops the folders and the last suffix only: "Icons/star.big.svg" becomes "star.big".
    const QString assetName = QFileInfo(key).completeBaseName();
    const AssetBundleManager* bundles = AssetBundleManager::Instance();
    // Without a bundle manager the result is an empty asset, which ends in the same warning as a
    // missing one.
    T asset = bundles ? bundles->LoadAsset<T>(bundleName, assetName) : T();
    bool isFound;
    // `QUrl` has no conversion to bool, so it needs a test of its own.
    if constexpr (std::same_as<T, QUrl>)
        isFound = !asset.isEmpty();
    else
        isFound = bool(asset);
    if (!isFound) {
        Lum::Warn("TumboThemeSystemUtil.LoadAssetHelper.AssetNotFound",
                  assetName + " asset not found in " + bundleName + " bundle.");
    }
    return asset;
}

} // namespace

ThemeSystemUtils& ThemeSystemUtils::sInstance() {
    return Runtime::Service<ThemeSystemUtils>();
}

QUrl ThemeSystemUtils::LoadSprite(const QString& key) const {
    return BuiltInResources::Load<QUrl>(key);
}

Font ThemeSystemUtils::LoadFont(const QString& key) const {
    return BuiltInResources::Load<Font>(key);
}

Font ThemeSystemUtils::LoadFontRichText(const QString& key) const {
    return LoadFont(key); // one kind of font serves both kinds of label
}

QString ThemeSystemUtils::GetCurrentThemeId() const {
    // With no themes loaded the list is empty, and `value(0)` makes the fallback an empty id
    // instead of reading out of range.
    return Preferences::Instance().GetString("theme-system_current-theme-id", ThemesJson::GetAllThemeIds().value(0));
}

QString ThemeSystemUtils::GetCurrentSkinId() const {
    return Preferences::Instance().GetString("theme-system_current-skin-id", ThemesJson::GetAllSkinIds().value(0));
}

void TumboThemeSystemUtils::Initialize() {
    // Installed under the base type, because that is the type `sInstance` asks for.
    Runtime::Install<ThemeSystemUtils>(std::make_shared<TumboThemeSystemUtils>());
}

QString TumboThemeSystemUtils::GetFontBundleName() {
    return "fonts." + Localization::GetCurrentFontBundleVariant().toLower();
}

QUrl TumboThemeSystemUtils::LoadSprite(const QString& key) const {
    const QStringList segments = key.split(u'/');
    // The bundle is read from the third segment from the end, so a shorter key gives an empty
    // result, here without a warning.
    if (segments.size() < 3)
        return {};
    QString bundle = segments[segments.size() - 3];
    // Cuts at the first dash: in "ui-common" it is at index 2, which leaves "ui". A dash at index
    // 0 does not count, since cutting there would leave no name.
    if (const qsizetype dash = bundle.indexOf(u'-'); dash > 0)
        bundle.truncate(dash);
    return LoadAssetHelper<QUrl>(bundle + '.' + GetVariantBasedOnScreenResolution(), key);
}

Font TumboThemeSystemUtils::LoadFont(const QString& key) const {
    // An empty key means no font and is answered without a look-up or a warning.
    return key.isEmpty() ? Font() : LoadAssetHelper<Font>(GetFontBundleName(), key);
}

} // namespace Quor::Tumbo
