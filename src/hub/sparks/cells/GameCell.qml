import Tumbo.Ui
import Tumbo.Hub

// One game of a list of tricks and games: its picture, its name and its price.
GameCell {
    width: 440
    height: 600
    gameIcon: icon
    gameTitle: title
    gameButton: button
    sparkCountText: cost
    detailModalPrefab: "../detail/SparksDetailModal.qml"

    TumboLayoutElement {}
    CardButton {
        id: button
        anchors.fill: parent

        ColumnLayout {
            anchors { fill: parent; margins: 18; bottomMargin: 26 }
            spacing: Look.smallGap

            Panel {
                radius: Look.smallRadius
                color: Look.mist
                Layout.fillWidth: true
                Layout.fillHeight: true

                TumboImage { id: icon; anchors.fill: parent; anchors.margins: Look.smallGap }
            }
            HeadingLabel { id: title; centered: true; maxLines: 2; fontSize: Look.bodySize; Layout.fillHeight: false }
            Panel {
                radius: Look.round
                color: Look.sun
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 200
                Layout.preferredHeight: 84

                Row {
                    anchors.centerIn: parent
                    spacing: Look.smallGap - 4

                    Icon { name: "stars"; size: 48; color: Look.ink; anchors.verticalCenter: parent.verticalCenter }
                    BodyLabel { id: cost; bold: true; width: 90; maxLines: 1; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
}
