import QtQuick
import Tumbo.Ui
import Tumbo.DevTools

// A variable that is on or off.
VarUICheckbox {
    width: parent ? parent.width : 0
    height: DebugLook.row
    statLabel: name
    checkbox: box

    // Lean controls placed by anchors, since a console makes dozens of lines at once. Places are whole units, so that
    // texts and edges fall on whole pixels.
    Text { id: name; width: 520; y: Math.round((parent.height - height) / 2); elide: Text.ElideRight; font.pixelSize: DebugLook.font }
    LeanSwitch {
        id: box
        objectName: "console_toggle_" + name.text
        anchors { left: name.right; leftMargin: 11 }
        y: Math.round((parent.height - height) / 2)
    }
}
