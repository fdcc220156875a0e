import QtQuick
import Tumbo.Blocks
import Tumbo.Ui
import Tumbo.Hub

NeedsHub_2018 {
    challengeDataPrefabAssetBundle: "minigame_data_prefabs"
    needsHubViewPrefabData { assetBundle: "needs_hub_view"; assetDataName: "NeedsHubView_2018" }
    sparksViewPrefabData { assetBundle: "sparks_view"; assetDataName: "GamesView" }
    tricksViewPrefabData { assetBundle: "sparks_view"; assetDataName: "TricksView" }
    gamesViewPrefabData_2018 { assetBundle: "sparks_view"; assetDataName: "GamesView" }
    freePlayViewPrefabData { assetBundle: "needs_hub_view"; assetDataName: "FreePlayView" }
    sparksDetailModalPrefabData { assetBundle: "sparks_view"; assetDataName: "SparksDetailModal" }
    badLightAlertController: badLight
    guardDogController: guardDog
    fireTruckScript: Component { FireTruckScript {} }

    BadLightWatch { id: badLight }
    GuardDogController { id: guardDog; guardDogModalPrefab: "upgrades/GuardDogModal.qml" }
    PyramidCubeUprightController {
        pyramidCubeUprightModalPrefab: "upgrades/PyramidCubeUprightModal.qml"
        reopenModalCooldown_sec: 20
    }
}
