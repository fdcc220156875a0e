import Tumbo.Ui
import Tumbo.Games

// An example to watch, with what to do below it; beside it where the slide is too short for both.
AnimationSlide {
    headerTextLabel: header
    infoTextLabel: info
    animationContainer: stage
    anchors.fill: parent

    SlideCard {
        HeadingLabel {
            id: header
            anchors { top: parent.top; left: parent.left; right: parent.right; margins: Look.margin }
            centered: true
            bold: true
            maxLines: 1
        }
        Item {
            id: body

            readonly property bool side: height < 260

            anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: Look.margin; topMargin: Look.gap }

            Item {
                id: stage
                width: body.side ? body.width * 0.45 : body.width
                height: body.side ? body.height : body.height - info.height - Look.gap
            }
            BodyLabel {
                id: info
                x: body.side ? stage.width + Look.gap : 0
                y: body.side ? (body.height - height) / 2 : body.height - height
                width: body.side ? body.width - stage.width - Look.gap : body.width
                centered: !body.side
                maxLines: 3
            }
        }
    }
}
