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
        DebugContentPane { name: "Animations"; paneTemplate: "../robotpanes/AnimationPane.qml" },
        DebugContentPane { name: "Audio"; paneTemplate: "../audio/AudioCombinedPane.qml" },
        DebugContentPane { name: "Behaviours"; paneTemplate: "../robotpanes/BehaviorPane.qml" },
        DebugContentPane { name: "Connection"; paneTemplate: "../robotpanes/ConnectionPane.qml" },
        DebugContentPane { name: "Console"; paneTemplate: "../console/DebugConsolePane.qml" },
        DebugContentPane { name: "Cube pool"; paneTemplate: "../hubpanes/BlockPoolPane.qml" },
        DebugContentPane { name: "Device"; paneTemplate: "../robotpanes/DebugDisplayPane.qml" },
        DebugContentPane { name: "Emotions"; paneTemplate: "../robotpanes/EmotionPane.qml" },
        DebugContentPane { name: "Features"; paneTemplate: "../gamepanes/FeatureGatePane.qml" },
        DebugContentPane { name: "Firmware"; paneTemplate: "../gamepanes/FirmwarePane.qml" },
        DebugContentPane { name: "Game request"; paneTemplate: "../gamepanes/GameRequestPane.qml" },
        DebugContentPane { name: "Hub"; paneTemplate: "../hubpanes/HubWorldPane.qml" },
        DebugContentPane { name: "Inventory"; paneTemplate: "../gamepanes/InventoryPane.qml" },
        DebugContentPane { name: "Log"; paneTemplate: "../log/ConsoleLogPane.qml" },
        DebugContentPane { name: "Minigame"; paneTemplate: "../gamepanes/MinigamePane.qml" },
        DebugContentPane { name: "Needs"; paneTemplate: "../gamepanes/NeedsPane.qml" },
        DebugContentPane { name: "Notifications"; paneTemplate: "../gamepanes/NotificationsPane.qml" },
        DebugContentPane { name: "Performance"; paneTemplate: "../performance/PerformancePane.qml" },
        DebugContentPane { name: "Playtest"; paneTemplate: "../playtest/PlaytestSettingsPane.qml" },
        DebugContentPane { name: "Recording"; paneTemplate: "../recording/PlaybackRecordingPane.qml" },
        DebugContentPane { name: "Remote control"; paneTemplate: "../playtest/RemoteControlPane.qml" },
        DebugContentPane { name: "Restore"; paneTemplate: "../playtest/RobotRestorePane.qml" },
        DebugContentPane { name: "Robot"; paneTemplate: "../robotpanes/CombinedPanel.qml" },
        DebugContentPane { name: "Save data"; paneTemplate: "../hubpanes/DataPersistencePane.qml" },
        DebugContentPane { name: "Tap test"; paneTemplate: "../playtest/TestTapPane.qml" },
        DebugContentPane { name: "Unlocks"; paneTemplate: "../playtest/UnlockDebugPane.qml" },
        DebugContentPane { name: "Viz"; paneTemplate: "../../viz/screens/VizPaneView.qml" },
        DebugContentPane { name: "Viz Camera"; paneTemplate: "../../viz/screens/CameraDrawer.qml" }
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
