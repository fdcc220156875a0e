import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// A variable that is on or off.
VarUICheckbox {
    width: parent ? parent.width : 0
    height: DebugLook.row
    statLabel: name
    checkbox: box

    // Anchors rather than a row layout, since a console makes dozens of lines at once. Heights and places are whole
    // units, so that texts and edges fall on whole pixels.
    Label { id: name; width: 520; y: Math.round((parent.height - height) / 2); height: Math.ceil(implicitHeight); elide: Text.ElideRight }
    DebugSwitch {
        id: box
        objectName: "console_toggle_" + name.text
        anchors { left: name.right; leftMargin: 5 }
        y: Math.round((parent.height - height) / 2)
        height: Math.ceil(implicitHeight)
    }
}
