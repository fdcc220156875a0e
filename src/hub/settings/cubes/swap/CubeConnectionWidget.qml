import Tumbo.Ui
import Tumbo.Hub

// It starts in the look of an empty slot.
CubeConnectionWidget {
    component Status: RowLayout {
        property alias icon: badge.sprite
        property alias color: badge.color
        property alias text: label.text

        spacing: Look.smallGap
        Layout.fillHeight: false

        IconBadge { id: badge; size: 64 }
        BodyLabel { id: label; bold: true; maxLines: 1 }
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    readout: line
    cubeButton: button
    connectedIndicator: connected
    disconnectedIndicator: missing
    cubeAlphaImages: [line.picture, line.signalIcon]
    cubeLabelWidgetParent: nearby.content
    cubeLabelWidget: "CubeLabelWidget.qml"
    connectToCubePrefab: "SettingsConnectToCube.qml"

    Card { anchors.fill: parent }
    ColumnLayout {
        anchors { fill: parent; margins: Look.gap; bottomMargin: Look.gap + Look.smallGap }
        spacing: Look.smallGap + 4
        Surface.dark: false

        Status { id: connected; visible: false; icon: "art:controls/check"; color: Look.mint; text: "#settings.swapCubes.connected" }
        Status { id: missing; icon: "icon:x-lg"; color: Look.coral; text: "#settings.swapCubes.notConnected" }
        CardButton {
            id: button
            color: Look.lilac
            interactable: false
            Layout.fillWidth: true
            Layout.preferredHeight: 190

            CubeLine {
                id: line
                anchors { fill: parent; margins: Look.smallGap + 8 }
                picture.color: Look.faded(Look.white, 0.5)
            }
        }
        CaptionLabel { text: "#settings.swapCubes.nearby"; Layout.fillHeight: false; Layout.topMargin: Look.smallGap }
        ScrollArea { id: nearby; spacing: Look.smallGap }
    }
}
