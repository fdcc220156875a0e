import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// A function, with the text that it is given.
VarUIButton {
    width: parent ? parent.width : 0
    height: DebugLook.row
    statLabel: name
    button: run
    statInputField: argument

    RowLayout {
        anchors.fill: parent
        Label { id: name; visible: false }
        Button { id: run; objectName: "console_run_" + name.text; Layout.preferredWidth: 520 }
        TextField {
            id: argument
            objectName: "console_argument_" + name.text
            Layout.fillWidth: true
            placeholderText: "argument"
        }
    }
}
