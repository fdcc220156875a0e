import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// One tab of the debug menu.
DebugMenuDialogTab {
    width: parent ? parent.width : 0
    height: DebugLook.row
    button: tab

    Button {
        id: tab
        anchors.fill: parent
        font.pixelSize: DebugLook.font
    }
}
