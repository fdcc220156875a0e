import QtQuick
import Tumbo.Ui
import Tumbo.DevTools

// A variable that is typed in.
VarUIText {
    width: parent ? parent.width : 0
    height: DebugLook.row
    statLabel: name
    statInputField: field

    // Lean controls placed by anchors, since a console makes dozens of lines at once. Places are whole units, so that
    // texts and edges fall on whole pixels.
    Text { id: name; width: 520; y: Math.round((parent.height - height) / 2); elide: Text.ElideRight; font.pixelSize: DebugLook.font }
    LeanField {
        id: field
        objectName: "console_text_" + name.text
        anchors { left: name.right; leftMargin: 5; right: parent.right }
        y: Math.round((parent.height - height) / 2)
    }
}
