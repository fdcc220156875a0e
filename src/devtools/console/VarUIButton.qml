import QtQuick
import Tumbo.Ui
import Tumbo.DevTools

// A function, with the text that it is given.
VarUIButton {
    width: parent ? parent.width : 0
    height: DebugLook.row
    statLabel: run // the name is shown on the button alone
    button: run
    statInputField: argument

    // Lean controls placed by anchors, since a console makes dozens of lines at once. Places are whole units, so that
    // texts and edges fall on whole pixels.
    LeanButton { id: run; objectName: "console_run_" + text; width: 520; y: Math.round((parent.height - height) / 2) }
    LeanField {
        id: argument
        objectName: "console_argument_" + run.text
        anchors { left: run.right; leftMargin: 5; right: parent.right }
        y: Math.round((parent.height - height) / 2)
        placeholderText: "argument"
    }
}
