import QtQuick

// An on-off switch of a developer pane made of Qt Quick's own items, for a list that makes dozens at once: it looks as
// `DebugSwitch` without its text, and a tap or the space bar toggles it as a `Switch` does.
Rectangle {
    id: lever

    property bool checked
    signal toggled

    function toggle() {
        checked = !checked
        toggled()
    }

    implicitWidth: 80
    implicitHeight: 40
    activeFocusOnTab: true
    radius: 20
    color: checked ? DebugLook.on : DebugLook.line
    border.color: DebugLook.quietText
    border.width: 2

    Keys.onReleased: (event) => {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat)
            lever.toggle()
    }

    Rectangle {
        x: lever.checked ? parent.width - width - 4 : 4
        y: 4
        width: 32
        height: 32
        radius: 16
        color: DebugLook.frame
        border.color: DebugLook.quietText
    }

    TapArea {
        anchors.fill: parent
        onPressed: lever.forceActiveFocus(Qt.MouseFocusReason)
        onClicked: lever.toggle()
    }
}
