import Tumbo.Ui
import Tumbo.Hub

SettingsConnectToCube {
    lumEventDialogName: "connect_to_cube_modal"
    dimBackground: true
    connectButton: keep
    cancelButton: cancel
    readout: line

    DialogCard {
        picture: "robot-with-cube"
        title: "#settings.swapCubes.confirmTitle"
        text: "#settings.swapCubes.confirmDescription"

        Panel {
            Layout.preferredWidth: 560
            Layout.preferredHeight: 150

            CubeLine { id: line; anchors { fill: parent; margins: Look.gap - 8 } fontSize: Look.bodySize }
        }
        SecondaryButton { id: cancel; text: "#button.cancel" }
        PrimaryButton { id: keep; text: "#settings.swapCubes.keep" }
    }
}
