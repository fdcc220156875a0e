/*
 * Loads the cube colours and view templates from an asset bundle and installs them as one shared
 * palette. `Describe` ties the JSON names to the fields, but for the three views it covers only
 * asset names; `LoadCubePalette` turns those into templates before it hands the palette to
 * `SetInstance`.
 */
#include "ui/cubes/CubePalette.h"

#include "engine/assets/AssetBundleManager.h"
#include "platform/core/Runtime.h"
#include "platform/json/ColorJson.h"

namespace Quor::Tumbo {

void CubePalette::CubeColor::Describe(JsonFields& f) {
    f("lightColor", lightColor);
    f("uiLightColor", uiLightColor);
}

void CubePalette::CubeCycleColors::Describe(JsonFields& f) {
    f("lightColors", lightColors);
    f("cycleIntervalSeconds", cycleIntervalSeconds);
}

const CubePalette* CubePalette::Instance() {
    return Runtime::Find<CubePalette>();
}

void CubePalette::SetInstance(std::shared_ptr<CubePalette> palette) {
    // A null palette, or one that arrives after another was installed, is dropped.
    if (palette && !Instance())
        Runtime::Install(std::move(palette));
}

void CubePalette::LoadCubePalette(const QString& assetBundleName) {
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    const auto install = [=](std::shared_ptr<CubePalette> palette) {
        if (!palette)
            return;
        // Pointers, so that the loop fills the palette's own views. This has to happen before
        // installing, since `Instance` gives out a const palette.
        for (View* view : {&palette->_topDown, &palette->_isometric, &palette->_upsideDown})
            view->prefab = bundles->LoadAsset(bundles->RemapVariantName(assetBundleName), view->assetName);
        SetInstance(std::move(palette));
    };
    bundles->LoadAssetAsync<std::shared_ptr<CubePalette>>(assetBundleName, "CubePalette", {bundles, install});
}

void CubePalette::Describe(JsonFields& f) {
    f("_OffColor", _offColor);
    f("_InViewColor", _inViewColor);
    f("_OutOfViewColor", _outOfViewColor);
    f("_ReadyColor", _readyColor);
    f("_ErrorColor", _errorColor);
    f("_CubeUprightColor", _cubeUprightColor);
    f("_TapMeColor", _tapMeColor);
    // The key says prefab, but the value read is the name to look up in the bundle.
    f("_TopDownLightCubeSpritePrefab", _topDown.assetName);
    f("_IsometricLightCubeSpritePrefab", _isometric.assetName);
    f("_UpsideDownLightCubeSpritePrefab", _upsideDown.assetName);
}

} // namespace Quor::Tumbo
