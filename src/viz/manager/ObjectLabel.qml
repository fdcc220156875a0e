import QtQuick
import QtQuick.Controls
import Tumbo.Viz

// An object's number, floating over the corner of its box.
VizLabel {
    label: text

    Label {
        id: text
        anchors.centerIn: parent
        font.pixelSize: 28
        font.bold: true
        style: Text.Outline
        styleColor: "#23204A"
    }
}
