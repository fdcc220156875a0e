import Tumbo.App
import Tumbo.Ui

// Tumbo over its name, which gives way to the loading bar. It shows before any bundle, theme or string is loaded.
LoadingScreen {
    id: screen

    readonly property alias download: download
    readonly property real barWidth: 1000

    anchors.fill: parent
    logo: wordmark
    loadingBar: bar
    loadingLabel: message
    versionLabel: version
    deviceIdLabel: deviceId

    NightBackdrop {}
    Picture {
        name: "controls/disc"
        color: Look.faded(Look.sky, 0.22)
        anchors.centerIn: robot
        width: 560
        height: width
    }
    Robot {
        id: robot
        anchors { centerIn: parent; verticalCenterOffset: -170 }
        mood: wordmark.opacity > 0 ? "happy" : message.visible ? "curious" : "neutral"
        alive: !message.visible
    }
    LegacyLabel {
        id: wordmark
        anchors { horizontalCenter: parent.horizontalCenter; top: robot.bottom; topMargin: Look.gap }
        text: "tumbo"
        fontSize: 220
        bold: true
    }
    LoadingBar {
        id: bar
        anchors { horizontalCenter: parent.horizontalCenter; top: robot.bottom; topMargin: 100 }
        width: screen.barWidth
        opacity: downloadBar.visible || wordmark.opacity > 0.1 ? 0 : 1 - wordmark.opacity * 10
    }

    // Dark enough for an error's pure red.
    Panel {
        anchors { fill: message; margins: -Look.gap }
        visible: message.visible
        color: Qt.darker(Look.ink, 2.6)
    }
    LegacyLabel {
        id: message
        anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: 2 * Look.gap }
        width: 1560
        height: Math.min(implicitHeight, 170)
        visible: false
        centered: true
    }

    component Footnote: LegacyLabel {
        anchors { bottom: parent.bottom; margins: Look.margin; bottomMargin: Look.gap }
        fontSize: Look.captionSize
    }
    Footnote { id: version; anchors.left: parent.left }
    Footnote { id: deviceId; anchors.right: parent.right }

    ExpansionFileDownload {
        id: download
        anchors.fill: parent
        loadingScreen: screen
        downloadBar: downloadBar
        informationLabel: information
        wifiMessage: wifi

        LoadingBar {
            id: downloadBar
            x: bar.x
            y: bar.y
            width: screen.barWidth
            visible: false

            LegacyLabel {
                id: information
                anchors { top: parent.bottom; topMargin: Look.gap }
                width: parent.width
                centered: true
            }
        }
        WifiPanel { id: wifi; visible: false }
    }
}
