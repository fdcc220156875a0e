import Tumbo.Ui
import Tumbo.Tabletop

// The table with the charger, the robot and the cubes. Unturned, a piece faces right.
Panel {
    id: view

    required property Tabletop table

    component Piece: Item {
        required property TablePiece piece

        x: piece.x * parent.width - width / 2
        y: piece.y * parent.height - height / 2
        rotation: piece.turn
    }

    // The robot is drawn at its size on the table, its middle where the engine has it, so that its lift meets a cube
    // where the real ones would meet.
    component RobotPiece: Piece {
        piece: view.table.robot
        width: 72
        height: 64
        scale: view.table.robotLifted ? 1.5 : 1

        Behavior on scale { NumberAnimation { duration: Look.springy; easing.type: Easing.OutBack } }
    }

    readonly property real millimetre: width / table.shownWidth

    radius: Look.smallRadius
    color: Look.cream

    // The charger wears its plug, so that it is not taken for the energy meter's lightning.
    Piece {
        objectName: "tabletop_charger_piece"
        piece: view.table.charger
        width: 84
        height: 84

        Panel { anchors.fill: parent; radius: 18; color: Look.lilac }
        Icon { anchors.centerIn: parent; name: "plug-fill"; size: 44; color: Look.cream; rotation: -parent.rotation }
    }
    RobotPiece {
        objectName: "tabletop_robot"

        // The headlight's beam, ahead of the lift.
        Panel {
            x: parent.width / 2 + view.table.lift.right * view.millimetre
            y: 12
            width: 90
            height: 40
            radius: 20
            color: Look.faded(Look.sun, 0.4)
            visible: view.table.headlight
        }
        Panel { x: 4; width: 46; height: 64; radius: 12; color: Look.ink }
        Panel { y: 10; width: 58; height: 44; radius: 18; color: Look.mint }
        Panel { x: 34; y: 17; width: 18; height: 30; radius: 9; color: Look.ink }
        Repeater {
            model: [22, 34]
            Panel { x: 40; y: modelData; width: 8; height: 8; color: Look.sun }
        }
        Repeater {
            id: backpack

            // The backpack: left, front, middle, back, right. Its lights are read once for each change: each read of
            // the piece's list makes it anew.
            readonly property var lights: Array.from(view.table.robot.lights)

            model: [[14, 15], [25, 28], [15, 28], [5, 28], [14, 41]]
            Panel { x: modelData[0]; y: modelData[1]; width: 8; height: 8; color: backpack.lights[index] }
        }
    }
    Repeater {
        model: 3

        Piece {
            id: cube

            required property int index
            readonly property int number: index + 1

            objectName: "tabletop_cube" + number
            piece: view.table.cubes[index]
            visible: piece.present
            // At about the cube's own size, so that cubes that touch on the table touch in the picture too: a little
            // more, at which the rims of its lights stay sharp. One raised on the lift or on another cube lies over the
            // lift; one on the table, under it.
            width: 35
            height: 35
            z: piece.raised ? 2 : 0
            // Raised on the lift or on another cube, it comes nearer to the eye.
            scale: (hand.pressed || piece.moving ? 1.25 : 1) * (piece.raised ? 1.3 : 1)

            Behavior on scale { NumberAnimation { duration: Look.quick } }

            Panel {
                objectName: "tabletop_ring" + cube.number
                anchors { fill: parent; margins: -6 }
                radius: 14
                color: view.table.chosenCube === cube.number ? Look.sun : Look.stone
            }
            CubeFromAbove {
                anchors.fill: parent
                piece: cube.piece
                number: cube.number
            }
            TapArea {
                id: hand

                property point pressedAt
                property bool dragging

                anchors { fill: parent; margins: -16 }
                onPressed: mouse => {
                    pressedAt = mapToItem(view, mouse.x, mouse.y)
                    dragging = false
                }
                onPositionChanged: mouse => {
                    const at = mapToItem(view, mouse.x, mouse.y)
                    dragging = dragging || Math.hypot(at.x - pressedAt.x, at.y - pressedAt.y) > Look.smallGap
                    if (dragging)
                        view.table.moveCube(cube.number, Qt.point(at.x / view.width, at.y / view.height))
                }
                onClicked: if (!dragging) view.table.tapCube(cube.number)
            }
        }
    }
    RobotPiece {
        objectName: "tabletop_robot_lift"
        z: 1

        Panel {
            objectName: "tabletop_lift_bar"
            x: parent.width / 2 + view.table.lift.x * view.millimetre
            y: parent.height / 2 + view.table.lift.y * view.millimetre
            width: view.table.lift.width * view.millimetre
            height: view.table.lift.height * view.millimetre
            color: Look.sun
        }
    }
}
