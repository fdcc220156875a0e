import QtQuick

// A one-line text field of a developer pane made of Qt Quick's own items, for a list that makes dozens at once: it
// looks and edits as a pane's `TextField`, and its edit ends on Return or when the focus leaves it.
TextInput {
    id: field

    property string placeholderText

    padding: 4
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    font.pixelSize: DebugLook.font
    selectByMouse: true

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: 2
        border.color: field.activeFocus ? "#266F9E" : "#ABABAB"
        gradient: DebugLook.sunken
    }

    // Sized by its text alone, so that the field's size does not lay it out again.
    Text {
        x: field.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        text: field.length > 0 ? "" : field.placeholderText
        font: field.font
        color: "#7F7F7F"
    }
}
