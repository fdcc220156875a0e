import Tumbo.Ui
import Tumbo.Games
import QtQuick.Layouts

// Asks for the cubes: the robot looks at a row of them, and each that it sees lights up.
ShowTumboCubeSlide {
    cubeContainer: cubes
    cubePrefab: IconProxy {
        iconImage: tint
        Layout.preferredWidth: 190
        Layout.preferredHeight: 200

        TumboImage { id: tint; visible: false; sprite: "art:props/cube-light" }
        Cube { anchors.fill: parent; color: tint.color; opacity: tint.color.a }
    }
    showTumboCubesLabel: label
    transparentCubeContainer: seeThrough
    tumboImageTransform: robot
    anchors.fill: parent

    SlideCard {
        Robot { id: robot; mood: "curious"; alive: true; anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter } width: 330; height: 396 }
        ColumnLayout {
            anchors { left: robot.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: Look.margin }
            spacing: Look.gap

            // The see-through cube lies over the last slot, which is the one still looked for whenever it shows, so
            // that the row has as many cubes as the game asks for.
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: cubes.implicitWidth
                implicitHeight: cubes.implicitHeight

                RowLayout { id: cubes; spacing: Look.gap }
                Cube { id: seeThrough; color: Look.stone; opacity: 0.35; anchors { right: cubes.right; verticalCenter: cubes.verticalCenter } width: 190; height: 200 }
            }
            HeadingLabel { id: label; Layout.fillWidth: true; centered: true; maxLines: 2 }
        }
    }
}
