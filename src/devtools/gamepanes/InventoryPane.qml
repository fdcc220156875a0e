import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Changes the player's items, sparks above all.
InventoryPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    quickAddTreatButton: quickAdd
    quickRemoveTreatButton: quickRemove
    addItemButton: add
    removeItemButton: remove
    setItemAmountButton: set
    createInventoryTrayButton: createTray
    removeInventoryTrayButton: removeTray
    itemIdDropdown: item
    numToAddInputField: addCount
    numToRemoveInputField: removeCount
    numToSetInputField: setCount
    inventoryTrayTemplate: "InventoryTray.qml"

    GridLayout {
        anchors.left: parent.left
        columns: 3
        columnSpacing: DebugLook.gap
        rowSpacing: DebugLook.gap

        Button { implicitHeight: DebugLook.row; id: quickAdd; objectName: "inventory_quick_add"; text: "+100 sparks" }
        Button { implicitHeight: DebugLook.row; id: quickRemove; objectName: "inventory_quick_remove"; text: "−100 sparks" }
        Item { width: 1 }

        Label { text: "Item" }
        ComboBox { implicitHeight: DebugLook.row; id: item; objectName: "inventory_item"; Layout.columnSpan: 2; Layout.fillWidth: true }

        Button { implicitHeight: DebugLook.row; id: add; objectName: "inventory_add"; text: "Add" }
        TextField { implicitHeight: DebugLook.row; id: addCount; objectName: "inventory_add_count"; implicitWidth: 200 }
        Item { width: 1 }
        Button { implicitHeight: DebugLook.row; id: remove; objectName: "inventory_remove"; text: "Remove" }
        TextField { implicitHeight: DebugLook.row; id: removeCount; objectName: "inventory_remove_count"; implicitWidth: 200 }
        Item { width: 1 }
        Button { implicitHeight: DebugLook.row; id: set; objectName: "inventory_set"; text: "Set to" }
        TextField { implicitHeight: DebugLook.row; id: setCount; objectName: "inventory_set_count"; implicitWidth: 200 }
        Item { width: 1 }

        Button { implicitHeight: DebugLook.row; id: createTray; objectName: "inventory_tray_open"; text: "Open the spark tray" }
        Button { implicitHeight: DebugLook.row; id: removeTray; objectName: "inventory_tray_close"; text: "Close the spark tray" }
    }
}
