import Tumbo.Ui
import Tumbo.Games

// One of the buttons for what the robot sees: lift, roll, drop or stack a cube, say a name, greet a pet. Its button is
// made when its row is first shown.
DroneModeActionButton {
    actionButtonPrefab: Component { PrimaryButton { anchors.fill: parent; color: Look.mint; text: "#droneMode.button.liftCube" } }
    implicitWidth: actionButton ? actionButton.implicitWidth : 0
    implicitHeight: actionButton ? actionButton.implicitHeight : 0
}
