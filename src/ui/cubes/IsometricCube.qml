import Tumbo.Ui

// A cube that stands upright, with its lights on top.
CubeView {
    body: "art/cube-isometric.svg"
    numberAt: Qt.point(66, 156)
    lightLength: 80
    first { at: Qt.point(156, 47); rotation: 30 }
    second { at: Qt.point(156, 89); rotation: -30 }
    third { at: Qt.point(84, 89); rotation: 30 }
    fourth { at: Qt.point(84, 47); rotation: -30 }
}
