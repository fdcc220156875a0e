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

    NeedsConnectionManager {
        needsUnconnectViewPrefabData { assetBundle: "home_view_prefabs"; assetDataName: "NeedsUnconnectedView" }
        connectionFlowPrefabData { assetBundle: "needs_hub_connection"; assetDataName: "ConnectionFlow" }
        firstTimeConnectViewPrefabData { assetBundle: "start_view_prefabs"; assetDataName: "FirstTimeConnectView" }
        sdkModalPrefab { assetBundle: "basic_ui_prefabs"; assetDataName: "SDKModal" }
        hubWorldPrefab_2018: HubWorldPrefab_2018 {}
    }

    PlaybackManager {}
}
