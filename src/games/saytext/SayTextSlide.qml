import Tumbo.Ui
import Tumbo.Games
import QtQuick.Layouts

// The robot with a speech bubble, the field for the sentence, and the button that costs sparks.
SayTextSlide {
    id: slide

    sayTextButton: say
    textInput: field
    textFieldActiveColor: Look.ink
    textFieldInactiveColor: Look.softInk
    totalSparksLabel: total
    sparkItemId: "spark"
    sayCost: 10
    costLabel: cost
    charactersLeftLabel: left
    anchors.fill: parent

    Card {
        anchors { fill: parent; topMargin: 180; bottomMargin: Look.margin; leftMargin: Look.margin; rightMargin: Look.margin }
        Surface.dark: false

        Robot {
            id: robot
            anchors { left: parent.left; leftMargin: Look.margin; bottom: parent.bottom; bottomMargin: Look.margin }
            width: 420
            height: 504
            mood: slide.playingSayAnimation ? "happy" : "curious"
            alive: true
        }
        Row {
            anchors { right: parent.right; top: parent.top; margins: Look.gap }
            spacing: Look.smallGap

            Picture { name: "spark"; width: 72; height: 72 }
            HeadingLabel { id: total; anchors.verticalCenter: parent.verticalCenter; Layout.fillWidth: false; maxLines: 1 }
        }
        ColumnLayout {
            anchors { left: robot.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Look.margin }
            spacing: Look.gap

            HeadingLabel { text: "#tumboSays.description"; Layout.fillWidth: true; maxLines: 2 }
            TextBox {
                id: field
                Layout.fillWidth: true
                characterLimit: 45
                placeholder: "#tumboSays.placeholder"
                refusalHint: "#tumboSays.refusedKey"
                visible: !slide.playingSayAnimation
            }
            CaptionLabel {
                id: left
                visible: !slide.playingSayAnimation && slide.showsCharactersLeft
                color: Look.softInk
                Layout.alignment: Qt.AlignRight
                Layout.fillWidth: false
                maxLines: 1
            }
            RowLayout {
                visible: !slide.playingSayAnimation
                Layout.alignment: Qt.AlignRight
                spacing: Look.gap

                BodyLabel {
                    visible: slide.notEnoughSparks
                    text: "#tumboSays.notEnoughSparks"
                    color: Look.softInk
                    Layout.fillWidth: false
                    maxLines: 1
                }
                // The price stands beside the button, clear of its corner and its words.
                Panel {
                    Layout.preferredWidth: price.implicitWidth + Look.gap
                    Layout.preferredHeight: 64
                    radius: Look.round
                    color: Look.sun

                    Row {
                        id: price
                        anchors.centerIn: parent
                        spacing: 4
                        // Drawn in ink as the other prices are, since the spark's own gold is the badge's.
                        Icon { name: "stars"; size: 44; color: Look.ink; anchors.verticalCenter: parent.verticalCenter }
                        CaptionLabel { id: cost; anchors.verticalCenter: parent.verticalCenter; Layout.fillWidth: false; maxLines: 1; bold: true }
                    }
                }
                PrimaryButton {
                    id: say
                    text: "#tumboSays.button"
                    icon: "chat-dots-fill"
                }
            }
            Row {
                visible: slide.playingSayAnimation
                Layout.alignment: Qt.AlignHCenter
                spacing: Look.gap

                BusySpinner {}
                BodyLabel { text: "#tumboSays.speaking"; anchors.verticalCenter: parent.verticalCenter; Layout.fillWidth: false; maxLines: 1 }
            }
        }
    }
}
