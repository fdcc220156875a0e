import Tumbo.Connect
import Tumbo.Ui

ConnectionFlowController {
    pingStatus: ping
    wifiJoin: join
    screens: ConnectionFlowScreens {
        id: flowScreens
        connectionFlowBackgroundModalPrefab: "../screens/ConnectionFlowBackgroundModal.qml"
        searchForTumboScreenPrefab: "../screens/SearchForTumboScreen.qml"
        searchForTumboFailedScreenPrefab: "../screens/SearchForTumboFailedScreen.qml"
        connectingToTumboScreenPrefab: "../screens/ConnectingToTumboScreen.qml"
        securingConnectionScreenPrefab: "../screens/SecuringConnectionScreen.qml"
        connectionRejectedScreenPrefab: "../screens/ConnectionRejectedScreen.qml"
        updateFirmwareScreenPrefab: "../screens/UpdateFirmwareScreen.qml"
        wakingUpTumboScreenPrefab: "../screens/WakingUpTumboScreen.qml"
        updateAppModalPrefab: "../screens/UpdateAppModal.qml"
        pullCubeTabModalPrefab: "../screens/PullCubeTabModal.qml"
    }

    PingStatus { id: ping }
    WifiJoinStep {
        id: join
        screens: flowScreens
        pingStatus: ping
        androidConnectionFlowPrefab: "../wifi/AndroidConnectionFlow.qml"
    }
}
