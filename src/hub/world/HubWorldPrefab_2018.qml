import QtQuick
import Tumbo.Blocks
import Tumbo.Ui
import Tumbo.Hub

NeedsHub_2018 {
    challengeDataPrefabAssetBundle: "minigame_data_prefabs"
    needsHubViewPrefabData { assetBundle: "needs_hub_view"; assetDataName: "NeedsHubView_2018" }
    badLightAlertController: badLight
    fireTruckScript: Component { FireTruckScript {} }

    BadLightWatch { id: badLight }
}
