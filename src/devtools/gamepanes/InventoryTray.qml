import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// Two quick spark buttons that stay on the screen after the menu has closed.
InventoryTray {
    objectName: "InventoryTray"
    x: parent ? parent.width - width - 24 : 0
    y: 140
    width: buttons.implicitWidth + 24
    height: buttons.implicitHeight + 24
    quickAddTreatButton: add
    quickRemoveTreatButton: remove

    Rectangle { anchors.fill: parent; color: DebugLook.veil; radius: 8 }
    Column {
        id: buttons
        anchors.centerIn: parent
        spacing: DebugLook.gap
        Button { implicitHeight: DebugLook.row; id: add; objectName: "tray_add_sparks"; text: "+20 sparks"; font.pixelSize: DebugLook.font }
        Button { implicitHeight: DebugLook.row; id: remove; objectName: "tray_remove_sparks"; text: "−20 sparks"; font.pixelSize: DebugLook.font }
    }
}
