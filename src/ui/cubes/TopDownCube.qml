import Tumbo.Ui

// A cube from above.
CubeView {
    body: "art/cube-top-down.svg"
    numberAt: Qt.point(120, 114)
    first { at: Qt.point(120, 44) }
    second { at: Qt.point(190, 114); rotation: 90 }
    third { at: Qt.point(120, 184) }
    fourth { at: Qt.point(50, 114); rotation: 90 }
}
