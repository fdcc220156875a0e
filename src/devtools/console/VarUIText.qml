import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// A variable that is typed in.
VarUIText {
    width: parent ? parent.width : 0
    height: DebugLook.row
    statLabel: name
    statInputField: field

    RowLayout {
        anchors.fill: parent
        Label { id: name; Layout.preferredWidth: 520; elide: Text.ElideRight }
        TextField { id: field; objectName: "console_text_" + name.text; Layout.fillWidth: true }
    }
}
