import Tumbo.Ui

// A wheel that stops at its first and its last entry.
BoundedWheel {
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
