import Tumbo.Ui
import Tumbo.Games

// Turns in the middle of the screen while the robot gets ready.
SpinnerWidget {
    spinnerTransform: place
    spinnerPrefab: BusySpinner { anchors.centerIn: parent; size: 180; color: Look.sun }
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 200 }
    width: 180
    height: 180

    Item { id: place; anchors.fill: parent }
}
