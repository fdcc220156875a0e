import Tumbo.Ui
import Tumbo.Games

// The people whom the robot knows, side by side, and a free place for each one that it could still learn.
FaceEnrollmentListSlide {
    faceCellPrefab: "FaceEnrollmentCell.qml"
    faceCellEmptyPrefab: "FaceEnrollmentEmptyCell.qml"
    contentContainer: row.content
    anchors.fill: parent

    Card {
        anchors.fill: parent
        Surface.dark: false

        ScrollArea {
            id: row
            anchors { fill: parent; margins: Look.gap }
            horizontal: true
            spacing: Look.gap
        }
    }
}
