import Tumbo.Connect
import Tumbo.Ui

SearchForTumboScreen {
    anchors.fill: parent

    StepPage {
        title: "#connect.search.title"
        text: "#connect.search.text"

        PhoneAndRobot {
            robot.mood: "asleep"

            Item {
                id: orbit
                anchors.centerIn: parent
                NumberAnimation on rotation { running: orbit.visible; from: 0; to: 360; duration: 2400; loops: Animation.Infinite }

                TumboImage {
                    anchors { centerIn: parent; horizontalCenterOffset: 36 }
                    width: 220
                    height: 220
                    sprite: "art/magnifier.svg"
                    rotation: -orbit.rotation
                }
            }
        }
    }
}
