import Tumbo.Ui
import Tumbo.Hub

// A cube's picture, number and signal side by side.
CubeReadout {
    readonly property alias picture: cube
    readonly property alias signalIcon: strength
    property alias fontSize: number.fontSize

    cubeImage: cube
    cubeText: number
    wifiImage: strength
    cubeIcons: ["art:cube-one", "art:cube-two", "art:cube-three"]
    wifiIcons: ["icon:reception-4", "icon:reception-2", "icon:reception-1"]

    RowLayout {
        anchors.fill: parent
        spacing: Look.smallGap

        TumboImage { id: cube; Layout.fillHeight: true; Layout.preferredWidth: parent.height }
        BodyLabel { id: number; fontSize: Look.captionSize; bold: true; maxLines: 1 }
        Icon { id: strength; size: 52 }
    }
}
