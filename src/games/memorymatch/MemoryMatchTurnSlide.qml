import Tumbo.Ui
import Tumbo.Games
import QtQuick.Layouts

// A turn: both sides' lives at the sides, what to do now in the middle, the pattern's length below it, and the
// button that plays the next pattern.
MemoryMatchTurnSlide {
    id: slide

    centerImage: result
    statusTextLabel: status
    centerTextLabel: center
    playerWidget: player
    tumboWidget: tumbo
    buttonPlayPattern: play
    anchors.fill: parent

    MemoryMatchLives {
        id: player
        accentColor: Look.sky
        visible: slide.playerShown
        anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter; verticalCenterOffset: -40 }
    }
    MemoryMatchLives {
        id: tumbo
        accentColor: Look.mint
        visible: slide.tumboShown
        anchors { right: parent.right; rightMargin: Look.margin; verticalCenter: parent.verticalCenter; verticalCenterOffset: -40 }
    }
    ColumnLayout {
        anchors { left: player.right; right: tumbo.left; verticalCenter: parent.verticalCenter; verticalCenterOffset: -40; margins: Look.gap }
        spacing: Look.gap

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Look.smallGap
            visible: !slide.centerImageShown

            // The game's places run from the robot's right, blue, yellow and red; the row stands as the child sees
            // them on the table. A cube goes dark with its light, and the last one stays raised until the next, so
            // that a long pattern can be followed.
            Repeater {
                model: slide.rowPlaces
                Cube {
                    required property int modelData
                    readonly property var placeColors: [Look.sky, Look.sun, Look.coral]
                    width: 140
                    height: 147
                    color: slide.darkPlace === modelData ? Look.night : placeColors[modelData]
                    scale: slide.lastBlinkPlace === modelData ? 1.15 : 1

                    Behavior on scale { NumberAnimation { duration: Look.quick } }
                }
            }
        }
        Panel {
            // Sized while hidden too, so that its picture can be painted before the first result shows it.
            width: 240
            height: 240
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: width
            Layout.preferredHeight: height
            radius: Look.round
            color: Look.cream
            visible: slide.centerImageShown

            TumboImage { id: result; anchors.fill: parent; anchors.margins: Look.smallGap }
        }
        TitleLabel { id: center; Layout.fillWidth: true; centered: true; maxLines: 2; color: Look.cream }
        Panel {
            // Sized while hidden too, so that its plate can be painted before the first pattern shows its length.
            width: status.implicitWidth + 2 * Look.gap
            height: status.implicitHeight + Look.gap
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: width
            Layout.preferredHeight: height
            radius: Look.round
            color: Look.shade
            visible: slide.statusShown

            BodyLabel { id: status; anchors.centerIn: parent; maxLines: 1; color: Look.cream }
        }
    }
    PrimaryButton {
        id: play
        text: "#memoryMatchGame.button.playPattern"
        icon: "play-fill"
        visible: slide.playPatternShown
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 190 }
    }
}
