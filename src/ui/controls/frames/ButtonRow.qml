import Tumbo.Ui

// Buttons side by side, which give up width when room is short.
RowLayout {
    spacing: Look.gap
    Layout.fillHeight: false
    Layout.alignment: Qt.AlignHCenter

    onChildrenChanged: {
        for (const child of Array.from(children)) {
            child.Layout.fillWidth = true
            child.Layout.maximumWidth = Qt.binding(() => child.implicitWidth)
        }
    }
}
