import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// A function, with the text that it is given.
VarUIButton {
    width: parent ? parent.width : 0
    height: DebugLook.row
    statLabel: name
    button: run
    statInputField: argument

    // Anchors rather than a row layout, since a console makes dozens of lines at once. Heights and places are whole
    // units, so that texts and edges fall on whole pixels.
    Label { id: name; visible: false }
    Button { id: run; objectName: "console_run_" + name.text; width: 520; y: Math.round((parent.height - height) / 2); height: Math.ceil(implicitHeight) }
    TextField {
        id: argument
        objectName: "console_argument_" + name.text
        anchors { left: run.right; leftMargin: 5; right: parent.right }
        y: Math.round((parent.height - height) / 2)
        height: Math.ceil(implicitHeight)
        placeholderText: "argument"
    }
}
