import QtQuick
import Tumbo.Platform
import "." as Bundle

Item {
    property url lateSource: "art/ring.svg"
    property url sibling: "../parts/Badge.qml"
    property bool showsLate: false
    readonly property int lateWidth: late.implicitWidth

    Badge { objectName: "badge" }
    Knob { objectName: "knob" }
    Bundle.SceneObject { objectName: "namesake" }
    Image { id: late; source: parent.showsLate ? parent.lateSource : "" }
}
