import Tumbo.Ui

// Something that a hand would do to the hardware. Not one of the app's buttons: it sends no analytics and no sound.
TapArea {
    id: button

    property alias icon: glyph.name
    property alias text: label.text
    property color color: Look.mint
    property alias fontSize: label.fontSize
    // What a row of buttons needs to give every label one size at which none of its words breaks.
    readonly property real widestPhrase: label.text !== "" ? label.widestPhrase : 0
    readonly property real labelWidth: label.width

    implicitHeight: 120
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Surface.dark: false

    Panel { anchors { fill: parent; topMargin: Look.lip } radius: Look.smallRadius; color: Qt.darker(button.color, 1.3) }
    Panel {
        y: button.pressed ? Look.lip : 0
        width: parent.width
        height: parent.height - Look.lip
        radius: Look.smallRadius
        color: button.color

        Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: 4; size: 26 }
        CaptionLabel {
            id: label
            anchors { fill: parent; topMargin: 30; margins: 4 }
            color: Look.ink
            // One size for every button, as the panel sets it: the labels wrap at their words, and shrink only
            // with all the others.
            fontSize: 20
            autoSizing: false
            bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
