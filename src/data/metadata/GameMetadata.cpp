/*
 * Finds a picture's URL by its name in the metadata bundle, and gives an empty URL without asking
 * the bundle when there is no bundle manager or no name.
 */
#include "data/metadata/GameMetadata.h"

#include "engine/assets/AssetBundleManager.h"

namespace Quor::Tumbo {

QUrl MetadataPicture::Url() const {
    const AssetBundleManager* bundles = AssetBundleManager::Instance();
    return bundles && !name.isEmpty() ? bundles->LoadAsset<QUrl>(kGameMetadataBundle, name) : QUrl();
}

} // namespace Quor::Tumbo
