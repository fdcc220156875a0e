import Tumbo.Connect
import Tumbo.Ui

AndroidConnectionFlow {
    permissionsPrefab: "AndroidGetPermissions.qml"
    scanNetworksPrefab: "AndroidFindNetworks.qml"
    selectSSIDPrefab: "AndroidSelectNetwork.qml"
    enterPasswordPrefab: "AndroidEnterPassword.qml"
    connectingPrefab: "AndroidConnectToNetwork.qml"
    messageReceiver: receiver

    JavaMessageReceiver { id: receiver }
}
