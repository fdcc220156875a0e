import Tumbo.Ui

// A player's cube as the table lights it, a light that is off drawn dark, and whose cube it is below it.
Column {
    id: tableCube

    // One of `SpeedTapCubesSlide.cubes`; none for a moment while its row loses a cube.
    required property var entry
    property real cubeSize: 120
    readonly property var lights: tableCube.entry ? tableCube.entry.lights : []

    spacing: Look.smallGap

    PatternCube {
        objectName: "tableCube"
        readonly property int cubeId: tableCube.entry ? tableCube.entry.cubeId : 0

        anchors.horizontalCenter: parent.horizontalCenter
        width: tableCube.cubeSize / 1.05
        height: tableCube.cubeSize
        pattern: [0, 1, 2, 3].map(side => {
            const light = tableCube.lights[side]
            return light && light.r + light.g + light.b > 0 ? light : Look.ink
        })
    }
    CaptionLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(tableCube.cubeSize, implicitWidth)
        horizontalAlignment: Text.AlignHCenter
        text: tableCube.entry ? tableCube.entry.name : ""
        maxLines: 1
    }
}
