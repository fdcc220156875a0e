import Tumbo.Ui

// A row of stars, of which the first few are lit.
SegmentedBar {
    id: bar

    property real size: 64

    implicitWidth: row.implicitWidth
    implicitHeight: size
    segmentContainer: row
    onImageSkinComponentId: "SegmentedBar_On"
    offImageSkinComponentId: "SegmentedBar_Off"
    segmentPrefab: Toggle {
        width: bar.size
        height: bar.size
        graphic: image
        passesPresses: true

        TumboImage { id: image; anchors.fill: parent }
    }

    Row { id: row; anchors.centerIn: parent; spacing: bar.size / 5 }
}
