import Tumbo.Ui
import Tumbo.Hub

SettingsAdvancedCubeConnection {
    lumEventDialogName: "advanced_cube_connection_modal"
    optionalCloseDialogTumboButton: close
    refreshButton: refresh
    cubeConnectionWidget: "CubeConnectionWidget.qml"
    cubeConnectionWidgetParent: columns
    backgroundDimmer: dimmer

    ScreenFrame {
        title: "#settings.swapCubes.title"
        trailing: [
            PrimaryButton { id: refresh; text: "#settings.swapCubes.refresh"; icon: "arrow-repeat" },
            CloseButton { id: close }
        ]

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout { id: columns; anchors.fill: parent; spacing: Look.gap }
            PointerArea {
                id: dimmer
                anchors { fill: parent; margins: -Look.smallGap }

                Panel { anchors.fill: parent; color: Look.veil; radius: Look.radius + Look.smallGap }
                BusySpinner { anchors.centerIn: parent; size: 180 }
            }
        }
    }
}
