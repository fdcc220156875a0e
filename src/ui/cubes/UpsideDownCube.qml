import Tumbo.Ui

// A cube that lies on its lights, which shine out along its lower edges.
CubeView {
    body: "art/cube-isometric.svg"
    numberAt: Qt.point(66, 140)
    numberRotation: 180
    lightLength: 62
    first { at: Qt.point(198, 183); rotation: -30 }
    second { at: Qt.point(152, 209); rotation: -30 }
    third { at: Qt.point(88, 209); rotation: 30 }
    fourth { at: Qt.point(42, 183); rotation: 30 }
}
