import Tumbo.Ui

// The tick box for sharing usage data. It shows itself only where the law asks for it.
DataCollectionPanel {
    dataCollectionPanel: toggle
    dataCollectionToggleButton: toggle
    dataCollectionIndicator: tick
    lumEventViewName: "data_collection_panel"
    implicitWidth: 900
    implicitHeight: Look.touch

    TumboButton {
        id: toggle
        anchors.fill: parent

        Panel { anchors.fill: parent; radius: Look.smallRadius }
        Panel {
            id: box
            x: Look.gap - 8
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            radius: 18
            color: tick.visible ? Look.mint : Look.white
            scale: toggle.looksPressed ? 0.9 : 1

            Icon { id: tick; anchors.centerIn: parent; size: 52; sprite: "art:controls/check"; color: Look.ink }
        }
        CaptionLabel {
            anchors { fill: parent; margins: 6; leftMargin: box.x + box.width + Look.gap - 8; rightMargin: Look.gap }
            text: "#dataCollection.consent"
        }
    }
}
