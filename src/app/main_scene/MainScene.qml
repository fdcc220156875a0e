import Tumbo.Connect
import Tumbo.DevTools
import Tumbo.Hub
import Tumbo.Ui

// The app-wide components that need the engine, the strings or the configuration. They start in this order, and a later
// one is drawn over an earlier one.
Item {
    anchors.fill: parent

    NightBackdrop {}
    MainCanvas {}
    Tooltips {}

    BadWordsFilterManager {}
    PerformanceManager { lowThresholdPercents: [0.5, 0.75] }
    UnlockablesManager {}
    NeedsStateManager {}
    RewardedActionManager {}
    PauseService {}
    Tutorial {}

    WhatsNewModalManager {
        whatsNewDataFile { assetBundle: "minigame_metadata"; assetDataName: "WhatsNewData" }
        whatsNewModalPrefabDatas: [
            WhatsNewModalPrefabData {
                type: WhatsNewModalPrefabData.BlockyardFeature
                prefabData { assetBundle: "whats_new_prefabs"; assetDataName: "BlockyardWhatsNewModal" }
            },
            WhatsNewModalPrefabData {
                type: WhatsNewModalPrefabData.TextOnly
                prefabData { assetBundle: "whats_new_prefabs"; assetDataName: "WhatsNewTextOnlyModal" }
            },
            WhatsNewModalPrefabData {
                type: WhatsNewModalPrefabData.Promotional
                prefabData { assetBundle: "whats_new_prefabs"; assetDataName: "PromotionalWhatsNewModal" }
            },
            WhatsNewModalPrefabData {
                type: WhatsNewModalPrefabData.Video
                prefabData { assetBundle: "whats_new_prefabs"; assetDataName: "VideoWhatsNewModal" }
            },
            WhatsNewModalPrefabData {
                type: WhatsNewModalPrefabData.EmailCollection
                prefabData { assetBundle: "whats_new_prefabs"; assetDataName: "EmailCollectionWhatsNewModal" }
            }
        ]
    }

    NeedsConnectionManager {
        needsUnconnectViewPrefabData { assetBundle: "home_view_prefabs"; assetDataName: "NeedsUnconnectedView" }
        connectionFlowPrefabData { assetBundle: "needs_hub_connection"; assetDataName: "ConnectionFlow" }
        firstTimeConnectViewPrefabData { assetBundle: "start_view_prefabs"; assetDataName: "FirstTimeConnectView" }
        sdkModalPrefab { assetBundle: "basic_ui_prefabs"; assetDataName: "SDKModal" }
        hubWorldPrefab_2018: HubWorldPrefab_2018 {}
    }

    PlaybackManager {}
}
