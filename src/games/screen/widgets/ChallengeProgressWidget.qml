import Tumbo.Ui
import Tumbo.Games

// How far the game has come, above the left end of the shelf.
ChallengeProgressWidget {
    challengeProgressBar: bar
    progressBarLabel: label
    progressBarSegmentsContainer: markers
    segmentMarkerPrefab: Rectangle {
        width: 8
        height: 48
        Layout.preferredWidth: 8
        radius: 4
        color: Look.cream
    }
    anchors { left: parent.left; bottom: parent.bottom; leftMargin: Look.margin; bottomMargin: 200 }
    width: 760
    height: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: Look.smallGap

        LegacyLabel { id: label; width: parent.width; maxLines: 1 }
        Item {
            width: parent.width
            height: 48

            LoadingBar { id: bar; anchors.fill: parent }
            // Its spacing is set for the markers; the same space before the first one divides the bar evenly.
            Row { id: markers; anchors.fill: parent; spacing: 0; leftPadding: spacing }
        }
    }
}
