/*
 * Fills the pop-up with one sprite for each of the three light cubes when it starts. The pose that
 * the derived class passes to the constructor selects both the sprite and its colour from the
 * shared palette.
 */
#include "hub/world/upgrades/UpgradeModals.h"

#include "messages/shared/ObjectEnums.h"
#include "ui/cubes/CubePalette.h"
#include "ui/cubes/LightCubeSprite.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

void CubesPictureModal::Start() {
    BaseModal::Start();
    const CubePalette* palette = CubePalette::Instance();
    // Without a palette the pop-up still opens, but its containers stay empty.
    if (!palette)
        return;
    const bool isUpright = _pose == Pose::Upright;
    const Template prefab =
        isUpright ? palette->IsometricLightCubeSpritePrefab() : palette->UpsideDownLightCubeSpritePrefab();
    const Color color = (isUpright ? palette->CubeUprightColor() : palette->ReadyColor()).uiLightColor;
    const std::pair<QQuickItem*, ObjectType> cubes[] = {{_lightCube1Container, ObjectType::Block_LIGHTCUBE1},
                                                        {_lightCube2Container, ObjectType::Block_LIGHTCUBE2},
                                                        {_lightCube3Container, ObjectType::Block_LIGHTCUBE3}};
    for (const auto& [container, type] : cubes) {
        // A sprite that cannot be created is skipped, and the other cubes are still drawn.
        if (auto* cube = UIManager::CreateUIElement<LightCubeSprite>(prefab, container)) {
            cube->SetIcon(type);
            cube->SetColor(color);
        }
    }
}

} // namespace Quor::Tumbo
