import Tumbo.Ui

// A wheel whose entries repeat without end.
EndlessWheel {
    implicitWidth: 200
    implicitHeight: 5 * drum.rowHeight
    scrollView: drum
    content: drum.rows
    itemPrefab: drum.row
    click: "WheelClick.qml"
    Layout.fillWidth: true
    Layout.fillHeight: true

    WheelDrum { id: drum }
}
