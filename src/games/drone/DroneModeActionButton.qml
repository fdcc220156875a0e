import Tumbo.Ui
import Tumbo.Games

// One of the buttons for what the robot sees: lift, roll, drop or stack a cube, say a name, greet a pet.
DroneModeActionButton {
    actionButton: button
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    PrimaryButton { id: button; anchors.fill: parent; color: Look.mint; text: "#droneMode.button.liftCube" }
}
