import Tumbo.Ui
import Tumbo.Hub

CubeLabelWidget {
    implicitHeight: Look.touch + Look.lip
    Layout.fillWidth: true
    button: row
    readout: line

    CardButton {
        id: row
        anchors.fill: parent
        color: Look.mist

        CubeLine { id: line; anchors { fill: parent; margins: Look.smallGap + 4 } }
    }
}
