import Tumbo.Ui

// A light cube. `color` lights all four sides; `lights` holds their images, clockwise from the top.
Item {
    id: cube

    property color color: Look.sky
    property int number: 0 // shown in its middle unless it is 0
    readonly property list<TumboImage> lights: [north, east, south, west]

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

            Light { id: north; color: cube.color }
            Light { id: east; color: cube.color; rotation: 90 }
            Light { id: south; color: cube.color; rotation: 180 }
            Light { id: west; color: cube.color; rotation: 270 }
            HeadingLabel {
                anchors.centerIn: parent
                visible: cube.number > 0
                text: cube.number
                fontSize: parent.width * 0.3
                color: Look.ink
            }
        }
    }
}
