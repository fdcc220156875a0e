import Tumbo.Ui

// A field for one line of text.
InputField {
    id: field

    property alias text: input.text
    property alias placeholder: hint.text
    readonly property alias input: input
    readonly property alias placeholderLabel: hint

    textInput: input
    implicitWidth: 720
    implicitHeight: Look.touch
    opacity: enabled ? 1 : 0.55
    // So that its hint lies over the buttons that follow it too.
    z: isRefusalShown ? 1 : 0
    Layout.fillWidth: true

    Panel {
        anchors.fill: parent
        radius: Look.smallRadius + 6
        color: input.activeFocus ? Look.sky : Look.stone

        Panel { anchors { fill: parent; margins: 6 } radius: Look.smallRadius; color: Look.white }
    }
    BodyLabel {
        id: hint
        anchors { fill: input; leftMargin: Look.smallGap / 2 }
        visible: input.displayText === ""
        color: Look.softInk
        maxLines: 1
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap }
        verticalAlignment: Text.AlignVCenter
        clip: true
        font: field.font
        color: Look.ink
        selectionColor: Look.sky
        selectedTextColor: Look.ink
        cursorDelegate: Rectangle { width: 4; color: Look.dusk; visible: input.activeFocus }
    }
    // Over what lies below, for a moment: why the key that was just typed did nothing. From the left, where a
    // field's buttons seldom are.
    Panel {
        anchors { top: parent.bottom; topMargin: Look.smallGap / 2; left: parent.left }
        width: Math.min(refusal.implicitWidth + 2 * Look.gap, parent.width)
        height: refusal.implicitHeight + Look.smallGap
        z: 1
        visible: field.isRefusalShown
        radius: Look.smallRadius
        color: Look.ink

        CaptionLabel {
            id: refusal
            anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap }
            text: field.refusalHint
            color: Look.white
            centered: true
            maxLines: 2
        }
    }
}
