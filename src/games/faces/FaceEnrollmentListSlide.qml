import Tumbo.Ui
import Tumbo.Games

// The people whom the robot knows, side by side, and a free place for each one that it could still learn.
FaceEnrollmentListSlide {
    faceCellPrefab: "FaceEnrollmentCell.qml"
    faceCellEmptyPrefab: "FaceEnrollmentEmptyCell.qml"
    contentContainer: row.content
    anchors.fill: parent

    // As wide as a whole number of places, so that none is cut at the card's edge; the rest scroll in whole.
    Card {
        readonly property real place: 300 + row.spacing // a cell's width, and the gap after it
        readonly property int placesInSight: Math.max(1, Math.floor((parent.width - 2 * Look.gap + row.spacing) / place))

        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: placesInSight * place - row.spacing + 2 * Look.gap
        Surface.dark: false

        ScrollArea {
            id: row
            anchors { fill: parent; margins: Look.gap }
            horizontal: true
            spacing: Look.gap
        }
    }
}
