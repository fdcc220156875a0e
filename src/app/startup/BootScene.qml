import Tumbo.App
import Tumbo.Ui

// The first scene. The link, the receiver and the start-up manager outlive it.
Item {
    property alias connectionType: starter.connectionType

    anchors.fill: parent

    RobotEngineManager {}
    NativeLibMessageReceiver {}

    BootScreen { id: screen }

    StartupManager {
        id: startup

        objectName: "StartupManager"
        anchors.fill: parent
        loadingScreen: screen
        download: screen.download
        permissionScreen: "PermissionScreen.qml" // the module holds its templates side by side
        assets: startupAssets
        needsHubSceneData {
            // Read side by side: the main scene's other bundle and the start screen's would each cost a frame more if
            // read only when asked for. Like every start-up bundle, they stay loaded.
            assetBundlesToLoad: ["fonts.latin", "basic_ui_sprites.uhd", "basic_ui_prefabs", "minigame_metadata",
                "hub_world", "main_scene", "home_view_prefabs"]
            mainSceneAssetBundleName: "main_scene"
            mainSceneName: "MainScene"
        }

        StartupAssets {
            id: startupAssets
            basicUiBundleName: "basic_ui_prefabs"
            gameMetadataBundleName: "minigame_metadata"
            debugBundleName: "debug_prefabs"
            debugTemplateNames: ["DebugMenuCanvas", "VizManager"]
        }
    }
    DevStartupManager { id: starter; startupManager: startup }
}
