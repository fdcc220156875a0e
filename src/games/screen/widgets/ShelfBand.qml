import Tumbo.Ui
import Tumbo.Games

// A shelf of a given height: a band along the bottom whose upper part shows while it is grown.
ShelfWidget {
    id: shelf

    property real bandHeight: 480

    backgroundContainer: band
    caratContainer: carat
    caratImage: carat
    contentContainer: content
    shelfText: text
    roundText: round
    // Counted from the middle of the band, which is wider than any screen.
    caratLeftOffscreenLocalXPos: -1600
    caratRightOffscreenLocalXPos: 1600
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: bandHeight

    Item {
        id: band
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -Look.radius }
        height: shelf.bandHeight + Look.radius

        Icon {
            id: carat
            name: "caret-up-fill"
            size: 90
            color: Look.cream
            x: -400
            anchors { bottom: plate.top; bottomMargin: -30 }
        }
        Panel { id: plate; anchors.fill: parent; color: Look.cream }
        Item {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Look.gap }
            height: shelf.bandHeight - 200 - Look.gap
            Surface.dark: false
        }
        BodyLabel {
            id: text
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Look.margin }
            anchors.bottomMargin: Look.radius + Look.gap
            centered: true
            maxLines: 2
            Surface.dark: false
        }
        BodyLabel {
            id: round
            anchors.fill: text
            centered: true
            bold: true
            maxLines: 1
            Surface.dark: false
        }
    }
}
