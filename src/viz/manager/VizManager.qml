import QtQuick
import Tumbo.Viz

// The engine's visualization view. Messages give metres with z up; the scene root turns them into the camera's
// world, whose y is up, and counts millimetres, as the camera's moves expect.
VizManager {
    objectName: "VizManager"
    vizLabelTemplate: "ObjectLabel.qml"
    vizQuadTemplate: "ObjectQuad.qml"
    vizPathTemplate: "PathBand.qml"
    camera: viewCamera
    labelCanvas: labels
    vizScene: sceneRoot
    cameraFont: "Quicksand"
    cameraFontSize: 12

    VizNode {
        id: sceneRoot
        localScale: 1000
        localRotation: Qt.quaternion(0.7071068, -0.7071068, 0, 0)
    }

    // Above the table's near edge, looking down at its middle.
    VizCamera {
        id: viewCamera
        localPosition: Qt.vector3d(0, 420, 520)
        localRotation: Qt.quaternion(0.94285, -0.33321, 0, 0)
        fieldOfView: 50
    }

    Item {
        id: labels
        visible: false
    }
}
