import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// A variable that is on or off.
VarUICheckbox {
    width: parent ? parent.width : 0
    height: DebugLook.row
    statLabel: name
    checkbox: box

    RowLayout {
        anchors.fill: parent
        Label { id: name; Layout.preferredWidth: 520; elide: Text.ElideRight }
        DebugSwitch { id: box; objectName: "console_toggle_" + name.text }
        Item { Layout.fillWidth: true }
    }
}
