/*
 * Loads the picture that an entry names and puts it on the pop-up, or decides what stays there
 * when none is found.
 */
#include "hub/whatsnew/ImageBaseWhatsNewModal.h"

#include "engine/assets/AssetBundleManager.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

void ImageBaseWhatsNewModal::InitializeWhatsNewModal(const WhatsNewEntry& data) {
    BaseWhatsNewModal::InitializeWhatsNewModal(data);
    if (const auto image = DataAs<ImageBaseWhatsNewData>(data, "ImageBaseWhatsNewModal"))
        LoadIcon(image->IconAssetBundleName, image->IconAssetName, true);
}

void ImageBaseWhatsNewModal::LoadIcon(const QString& bundle, const QString& sprite, bool keepsIconWhenMissing) {
    // Set before the load, because HandleIconLoaded reads it.
    _keepsIconWhenMissing = keepsIconWhenMissing;
    // An empty name skips the bundles and reports an empty picture at once: the present icon stays
    // if keepsIconWhenMissing is true and is cleared otherwise.
    if (bundle.isEmpty() || sprite.isEmpty())
        return HandleIconLoaded({});
    if (AssetBundleManager* bundles = AssetBundleManager::Instance())
        bundles->LoadAssetBundleAssetAsync<QUrl>(bundle, sprite, {this, &ImageBaseWhatsNewModal::HandleIconLoaded});
}

void ImageBaseWhatsNewModal::HandleIconLoaded(const QUrl& sprite) {
    if (!sprite.isEmpty() || !_keepsIconWhenMissing)
        _iconImage->SetSprite(sprite);
}

} // namespace Quor::Tumbo
