import Tumbo.Ui
import Tumbo.Games

// An example to watch, with what to do below it.
AnimationSlide {
    headerTextLabel: header
    infoTextLabel: info
    animationContainer: stage
    anchors.fill: parent

    SlideCard {
        Column {
            anchors { fill: parent; margins: Look.margin }
            spacing: Look.gap

            HeadingLabel { id: header; width: parent.width; centered: true; bold: true; maxLines: 1 }
            Item { id: stage; width: parent.width; height: parent.height - header.height - info.height - 2 * Look.gap }
            BodyLabel { id: info; width: parent.width; centered: true; maxLines: 3 }
        }
    }
}
