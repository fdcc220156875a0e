import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// A variable that is typed in.
VarUIText {
    width: parent ? parent.width : 0
    height: DebugLook.row
    statLabel: name
    statInputField: field

    // Anchors rather than a row layout, since a console makes dozens of lines at once. Heights and places are whole
    // units, so that texts and edges fall on whole pixels.
    Label { id: name; width: 520; y: Math.round((parent.height - height) / 2); height: Math.ceil(implicitHeight); elide: Text.ElideRight }
    TextField {
        id: field
        objectName: "console_text_" + name.text
        anchors { left: name.right; leftMargin: 5; right: parent.right }
        y: Math.round((parent.height - height) / 2)
        height: Math.ceil(implicitHeight)
    }
}
