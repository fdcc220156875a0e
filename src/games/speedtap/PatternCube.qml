import Tumbo.Ui

// A light cube that shows a pattern of four colours, clockwise from the top.
Item {
    id: cube

    property list<color> pattern: [Look.sun, Look.sun, Look.sun, Look.sun]

    component Light: TumboImage { anchors.fill: parent; sprite: "art:props/cube-light" }

    implicitWidth: 200
    implicitHeight: 210

    TumboImage {
        anchors.centerIn: parent
        width: Math.min(cube.width, cube.height / 1.05)
        height: width * 1.05
        sprite: "art:props/cube-body"

        Item {
            width: parent.width
            height: width

            Light { color: cube.pattern[0] }
            Light { color: cube.pattern[1]; rotation: 90 }
            Light { color: cube.pattern[2]; rotation: 180 }
            Light { color: cube.pattern[3]; rotation: 270 }
        }
    }
}
