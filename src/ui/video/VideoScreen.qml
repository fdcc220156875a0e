import Tumbo.Ui

// The video player's screen, for videos of 16:9. It fills its parent, and no touch gets past it.
ShowTumboVideo {
    anchors.fill: parent
    videoPlayerPrefab: "MultimediaPlayer.qml"
    rawImage: picture
    replayButton: replay
    continueButton: goOn
    skipButton: skip
    subtitleContainer: subtitles
    videoSubtitleController: timer
    Surface.dark: true

    VideoSubtitleController { id: timer; subtitlesText: line }
    PointerArea { anchors.fill: parent }
    NightBackdrop {}
    BusySpinner { anchors.centerIn: parent; visible: !picture.visible && !goOn.visible }
    TextureView {
        id: picture
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * 16 / 9)
        height: width * 9 / 16
    }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: Look.margin

        Robot { visible: goOn.visible; mood: replay.visible ? "happy" : "curious"; alive: true; Layout.alignment: Qt.AlignHCenter }
        HeadingLabel { visible: replay.visible; text: "#video.ended"; centered: true; Layout.alignment: Qt.AlignHCenter }
        BodyLabel { visible: goOn.visible && !replay.visible; text: "#video.cannotPlay"; centered: true }
        ButtonRow {
            SecondaryButton { id: replay; icon: "arrow-counterclockwise"; text: "#button.again" }
            PrimaryButton { id: goOn; text: "#button.continue" }
        }
    }
    Item {
        id: subtitles
        anchors { fill: parent; margins: Look.margin }

        Panel {
            anchors { fill: line; margins: -Look.smallGap; leftMargin: -Look.gap; rightMargin: -Look.gap }
            visible: line.visible
            radius: Look.smallRadius
            color: Look.faded(Look.ink, 0.85)
        }
        BodyLabel {
            id: line
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: Math.min(implicitWidth, 1500)
            visible: displayText !== "" && !goOn.visible
            fontSize: Look.buttonSize
            centered: true
        }
    }
    SecondaryButton { id: skip; anchors { top: parent.top; right: parent.right; margins: Look.margin } text: "#button.skip" }
}
