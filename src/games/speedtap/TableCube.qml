import Tumbo.Ui

// A player's cube as the table lights it, a light that is off drawn dark, and whose cube it is below it.
Column {
    id: tableCube

    // One of `SpeedTapCubesSlide.cubes`.
    required property var entry
    property real cubeSize: 120

    spacing: Look.smallGap

    PatternCube {
        objectName: "tableCube"
        readonly property int cubeId: tableCube.entry.cubeId

        anchors.horizontalCenter: parent.horizontalCenter
        width: tableCube.cubeSize / 1.05
        height: tableCube.cubeSize
        pattern: tableCube.entry.lights.map(light => light.r + light.g + light.b > 0 ? light : Look.ink)
    }
    CaptionLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(tableCube.cubeSize, implicitWidth)
        horizontalAlignment: Text.AlignHCenter
        text: tableCube.entry.name
        maxLines: 1
    }
}
