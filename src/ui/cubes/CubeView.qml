import Tumbo.Ui

// What the three views of a cube share. It fills its parent; places are given on the body's grid of 240 by 240.
LightCubeSprite {
    id: cube

    property alias body: body.sprite
    property alias numberAt: number.at
    property alias numberRotation: number.rotation
    property real lightLength: 132 // with its halo
    readonly property alias first: first
    readonly property alias second: second
    readonly property alias third: third
    readonly property alias fourth: fourth
    readonly property real unit: Math.min(width, height) / 240

    component Light: TumboImage {
        property point at
        readonly property alias dot: dot
        readonly property alias halo: halo

        x: at.x * parent.unit - width / 2
        y: at.y * parent.unit - height / 2
        width: parent.lightLength * parent.unit
        height: width * 54 / 132
        sprite: "art/cube-dot.svg"
        color: Look.faded(Look.softInk, 0.25)

        TumboImage { id: halo; visible: false; anchors.fill: parent; sprite: "art/cube-halo.svg" }
        TumboImage { id: dot; visible: false; anchors.fill: parent; sprite: "art/cube-dot.svg" }
    }

    anchors.fill: parent
    implicitWidth: 240
    implicitHeight: 240
    lightSpritesClockwise: [first.dot, second.dot, third.dot, fourth.dot]
    lightSpritesSignalClockwise: [first.halo, second.halo, third.halo, fourth.halo]
    cubeIcon: number
    alphaController: cube
    lightCubeOneSprite: "icon:1-circle-fill"
    lightCubeTwoSprite: "icon:2-circle-fill"
    lightCubeThreeSprite: "icon:3-circle-fill"

    TumboImage {
        id: body

        readonly property real unit: cube.unit
        readonly property real lightLength: cube.lightLength

        anchors.centerIn: parent
        width: 240 * unit
        height: width

        Light { id: first }
        Light { id: second }
        Light { id: third }
        Light { id: fourth }
        Icon {
            id: number

            property point at

            x: at.x * cube.unit - size / 2
            y: at.y * cube.unit - size / 2
            size: 60 * cube.unit
            color: Look.ink
        }
    }
}
