import Tumbo.Ui

// Whose battery it is, and its level on a plate that is dark enough for every level's colour and wide enough for its
// word.
RowLayout {
    property alias sprite: picture.sprite
    property alias text: name.text
    readonly property alias level: level

    spacing: Look.gap - 8

    TumboImage { id: picture; Layout.preferredWidth: Look.touch; Layout.preferredHeight: Look.touch }
    BodyLabel { id: name; bold: true; maxLines: 1 }
    Panel {
        radius: Look.round
        color: Qt.darker(Look.ink, 2.2)
        Layout.preferredWidth: Math.max(290, levelRow.implicitWidth + levelRow.anchors.leftMargin + levelRow.anchors.rightMargin)
        Layout.preferredHeight: 88

        RowLayout {
            id: levelRow
            anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap - 8 }
            spacing: Look.smallGap

            Icon {
                name: level.color.r === 0 ? "battery-full" : level.color.g > 0 ? "battery-half" : "battery"
                color: level.color
            }
            BodyLabel { id: level; color: Look.cream; bold: true; maxLines: 1 }
        }
    }
}
