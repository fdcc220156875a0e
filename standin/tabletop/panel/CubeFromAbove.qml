import Tumbo.Ui
import Tumbo.Tabletop

// A cube seen from above as it lies: upright, its lit top; on a side, the edge of its lit face and, opposite, the tab of
// its battery; upside down, its bottom with the tab, the lights glowing out from under it. While it rolls over the edge
// ahead, the face that was up leans over that edge and the one that comes up rises behind it.
Item {
    id: cube

    required property TablePiece piece
    required property int number

    readonly property real leaning: cube.piece.tip * Math.PI / 2
    // Worked out once for each change of the lights: each read of the piece's list makes it anew, each look into a
    // colour makes a wrapper for the script's heap to collect, and dozens of bindings below ask for them.
    readonly property var lights: Array.from(cube.piece.lights)
    readonly property var lit: cube.lights.map(light => light.a > 0)
    readonly property var shownColors: cube.lights.map((light, side) => cube.lit[side] ? light : Look.stone)

    function lightColor(side) {
        return side < cube.shownColors.length ? cube.shownColors[side] : Look.stone
    }
    function isLit(side) {
        return cube.lit[side] === true
    }
    // A face that is out of sight does not follow the lights: only the one in view reads them, and the others take
    // them up again as they come into view.
    function shownLightColor(face, side) {
        return face.visible ? cube.lightColor(side) : Look.stone
    }
    function isShownLit(face, side) {
        return face.visible && cube.isLit(side)
    }

    component FaceUp: Item {
        id: faceUp

        property string face
        property real lightsTurn

        width: cube.width
        height: cube.height

        Cube {
            id: upright

            anchors.fill: parent
            visible: faceUp.face === "upright"
            number: cube.number

            Component.onCompleted: {
                for (let side = 0; side < lights.length; ++side)
                    lights[side].color = Qt.binding(() => cube.shownLightColor(upright, side))
            }
        }
        // A lit side has a dark rim, so that a white light stands out from the white face as on a real cube. The rims
        // lie on the light bars of the cube's picture: a square of the body's width at its top, in which a bar spans
        // 49 to 151 of 200 across and 27 to 53 down, turned a quarter for each side.
        Item {
            id: rims

            readonly property real side: Math.min(parent.width, parent.height / 1.05)

            visible: faceUp.face === "upright"
            x: (parent.width - side) / 2
            y: (parent.height - side * 1.05) / 2
            width: side
            height: side

            Repeater {
                model: 4

                Item {
                    required property int index

                    anchors.fill: parent
                    rotation: index * 90
                    visible: cube.isShownLit(rims, index)

                    Rectangle {
                        x: parent.width * 49 / 200
                        y: parent.height * 27 / 200
                        width: parent.width * 102 / 200
                        height: parent.height * 26 / 200
                        radius: height / 2
                        color: "transparent"
                        border { color: Look.ink; width: 1 }
                    }
                }
            }
        }
        // On a side: the lit face stands upright along one edge, its four lights side by side; the battery's face, with
        // its tab, stands along the opposite one.
        Item {
            id: onSide

            objectName: "cube" + cube.number + "_side"
            anchors.fill: parent
            visible: faceUp.face === "side"
            rotation: faceUp.lightsTurn

            Rectangle { anchors.fill: parent; radius: width * 0.2; color: Look.mist; border { color: Look.lilac; width: 2 } }
            Column {
                anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
                spacing: 1

                Repeater {
                    model: 4

                    Rectangle {
                        required property int index

                        width: cube.width * 0.16
                        height: (cube.height - 8) / 4
                        radius: width / 2
                        color: cube.shownLightColor(onSide, index)
                        border { color: cube.isShownLit(onSide, index) ? Look.ink : Look.lilac; width: 1 }
                    }
                }
            }
            Rectangle {
                anchors { left: parent.left; leftMargin: 2; verticalCenter: parent.verticalCenter }
                width: cube.width * 0.12
                height: cube.height * 0.4
                radius: width / 2
                color: Look.ink
            }
            HeadingLabel {
                anchors.centerIn: parent
                text: cube.number
                fontSize: cube.width * 0.3
                color: Look.ink
                rotation: -parent.rotation
            }
        }
        // Upside down: the bottom, with the battery's tab, and the lights that shine out from under its edges.
        Item {
            id: upsideDown

            objectName: "cube" + cube.number + "_bottom"
            anchors.fill: parent
            visible: faceUp.face === "upsideDown"

            Repeater {
                model: 4

                Item {
                    required property int index

                    anchors.fill: parent
                    rotation: index * 90

                    Rectangle {
                        x: parent.width * 0.2
                        y: -4
                        width: parent.width * 0.6
                        height: 5
                        radius: height / 2
                        color: cube.shownLightColor(upsideDown, index)
                        opacity: cube.isShownLit(upsideDown, index) ? 0.9 : 0
                    }
                }
            }
            Rectangle { anchors.fill: parent; radius: width * 0.23; color: Look.stone; border { color: Look.lilac; width: 2 } }
            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 }
                width: parent.width * 0.44
                height: parent.height * 0.16
                radius: height / 2
                color: Look.ink
            }
            HeadingLabel {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
                text: cube.number
                fontSize: cube.width * 0.3
                color: Look.ink
            }
        }
    }

    // The face that was up, leaning over the edge ahead: narrower and further on as it tips.
    FaceUp {
        objectName: "cube" + cube.number + "_face"
        face: cube.piece.face
        lightsTurn: cube.piece.lightsTurn
        x: cube.width * (1 - Math.cos(cube.leaning) + Math.sin(cube.leaning))
        transform: Scale { xScale: Math.cos(cube.leaning) }
    }
    // The face that comes up, rising behind it.
    FaceUp {
        objectName: "cube" + cube.number + "_rising"
        visible: cube.piece.tip > 0
        face: cube.piece.nextFace
        lightsTurn: cube.piece.nextLightsTurn
        x: cube.width * (1 - Math.cos(cube.leaning))
        transform: Scale { xScale: Math.sin(cube.leaning) }
    }
}
