import QtQuick

// A push button of a developer pane made of Qt Quick's own items, for a list that makes dozens at once: it looks and
// answers as a pane's `Button`, at a fraction of its cost. A press takes the focus, so that an edit elsewhere ends.
Rectangle {
    id: button

    property alias text: label.text
    readonly property alias down: area.pressed
    signal clicked
    signal pressed
    signal released

    implicitWidth: Math.max(80, label.implicitWidth + 8)
    implicitHeight: Math.ceil(Math.max(24, label.implicitHeight + 8)) // whole units, as a line of text is
    activeFocusOnTab: true
    radius: 2
    color: "#D9D9D9" // pressed
    gradient: area.pressed ? null : DebugLook.raised
    border.color: "#ABABAB"

    Keys.onReleased: (event) => {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat)
            button.clicked()
    }

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - 8) // a name too long for the button ends in an ellipsis
        elide: Text.ElideRight
        font.pixelSize: DebugLook.font
    }

    TapArea {
        id: area
        anchors.fill: parent
        onPressed: {
            button.forceActiveFocus(Qt.MouseFocusReason)
            button.pressed()
        }
        onReleased: button.released()
        onClicked: button.clicked()
    }
}
