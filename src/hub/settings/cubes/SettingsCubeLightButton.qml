import Tumbo.Ui
import Tumbo.Hub

SettingsCubeLightButton {
    id: choice

    property alias text: label.text
    property alias color: tile.color
    property alias lumSuffix: tile.lumSuffix

    implicitWidth: 250
    implicitHeight: 290
    button: tile

    CardButton {
        id: tile
        anchors.fill: parent
        lumEventButtonName: "cube_light_button"
        lumEventViewController: "identify_cubes_modal"

        ColumnLayout {
            anchors { fill: parent; margins: Look.smallGap; topMargin: Look.gap }

            Cube { color: tile.color; Layout.fillWidth: true; Layout.fillHeight: true }
            BodyLabel { id: label; bold: true; centered: true; maxLines: 1; Layout.fillHeight: false }
        }
    }
}
