import Tumbo.Ui
import Tumbo.Games

// One side's portrait, name and lives. The side whose turn it is stands out and says so; the other is smaller.
MemoryMatchLivesWidget {
    id: widget

    property color accentColor: Look.sky

    livesCountBar: hearts
    portraitImage: face
    width: 500
    height: 330
    scale: myTurn ? 1 : 0.7
    opacity: myTurn ? 1 : 0.85

    Behavior on scale { NumberAnimation { duration: Look.springy; easing.type: Easing.OutBack } }
    Behavior on opacity { NumberAnimation { duration: Look.quick } }

    Panel {
        anchors { fill: parent; margins: -10 }
        radius: Look.radius + 10
        color: widget.accentColor
        visible: widget.myTurn
    }
    Card {
        anchors.fill: parent
        Surface.dark: false

        TumboImage {
            id: face
            anchors { left: parent.left; leftMargin: Look.gap; top: parent.top; topMargin: Look.gap }
            width: 140
            height: 140
        }
        Column {
            anchors { left: face.right; right: parent.right; leftMargin: Look.smallGap; rightMargin: Look.gap; verticalCenter: face.verticalCenter }

            HeadingLabel { width: parent.width; text: widget.name; maxLines: 1 }
            BodyLabel { width: parent.width; text: "#memoryMatchGame.label.myTurn"; maxLines: 1; visible: widget.myTurn }
        }
        CountPips {
            id: hearts
            size: 76
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Look.gap }
            onImageSkinComponentId: "MemoryMatch_Life_On"
            offImageSkinComponentId: "MemoryMatch_Life_Off"
        }
    }
}
