import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// The debug menu: the tabs on the left, the open pane beside them. Panes are listed by name in any order; the menu
// sorts them.
DebugMenuDialog {
    id: dialog

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    tabButtonTemplate: "DebugMenuDialogTab.qml"
    tabContainer: tabs
    menuScrollRect: tabScroll
    contentPaneContainer: content
    contentPaneWrapperTemplate: "DebugPaneFrame.qml"
    backButtonTemplate: "DebugBackButton.qml"
    closeButton: close

    debugContentPaneData: [
    ]

    // Whatever is beneath the menu waits while it is open.
    PointerArea { anchors.fill: parent }

    Pane {
        anchors.fill: parent
        anchors.margins: DebugLook.margin
        padding: DebugLook.margin
        font.pixelSize: DebugLook.font
        background: Rectangle { color: DebugLook.panel; radius: 8 }

        Label {
            id: title
            text: dialog.openPaneName.length > 0 ? "Debug: " + dialog.openPaneName : "Debug"
            font.pixelSize: DebugLook.font + 8
            font.bold: true
            height: close.height
            verticalAlignment: Text.AlignVCenter
        }

        LegacyCloseButton {
            id: close
            anchors.right: parent.right
            width: 96
            height: 96
        }

        Flickable {
            id: tabScroll
            objectName: "DebugMenuTabs"
            anchors.top: close.bottom
            anchors.topMargin: DebugLook.gap
            anchors.bottom: parent.bottom
            width: DebugLook.tabWidth
            contentHeight: tabs.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: tabs
                width: tabScroll.width - DebugLook.gap
                spacing: DebugLook.gap / 2
            }
        }

        Item {
            id: content
            objectName: "DebugMenuContent"
            anchors.top: tabScroll.top
            anchors.bottom: parent.bottom
            anchors.left: tabScroll.right
            anchors.leftMargin: DebugLook.gap
            anchors.right: parent.right
        }
    }
}
