import Tumbo.Ui
import Tumbo.Games

// A talent in the toolbox: its name over its icon on its category's colour. The name stands on top, where the
// walkthrough's balloon, which hangs below the point that it names, leaves it in sight.
TumboPerformsTalentButton {
    id: talent

    background: field
    icon: picture
    title: name
    highlight: ring
    button: card

    CardButton {
        id: card
        anchors.fill: parent

        Panel {
            id: field
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Look.smallGap }
            height: width
            radius: Look.smallRadius
            color: Look.white

            TumboImage { id: picture; anchors { fill: parent; margins: parent.width * 0.12 } }
        }
        CaptionLabel {
            id: name
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: field.top; margins: 6 }
            centered: true
            bold: true
            maxLines: 2
        }
    }
    Rectangle {
        id: ring
        anchors { fill: parent; margins: -8 }
        radius: Look.smallRadius + 8
        color: "transparent"
        border { width: 10; color: Look.sky }
        visible: false
    }
}
