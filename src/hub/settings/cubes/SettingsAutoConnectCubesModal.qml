import Tumbo.Ui
import Tumbo.Hub

SettingsAutoConnectCubesModal {
    lumEventDialogName: "auto_connect_cubes_modal"
    dimBackground: true
    closeDialogOnTapOutside: true
    confirmButton: confirm
    cancelButton: cancel

    DialogCard {
        picture: "cubes"
        title: "#settings.autoConnectCubes.title"
        text: "#settings.autoConnectCubes.description"

        SecondaryButton { id: cancel; text: "#button.cancel" }
        PrimaryButton { id: confirm; text: "#settings.cubeStatusPanel.reconnect" }
    }
}
