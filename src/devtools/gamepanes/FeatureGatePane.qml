import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// One switch per feature flag that the engine reported.
FeatureGatePane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    parentTransform: toggles
    toggleTemplate: Component { DebugSwitch { implicitWidth: 520; implicitHeight: DebugLook.row } }

    Flickable {
        id: scroll
        anchors.fill: parent
        contentHeight: toggles.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Flow { id: toggles; width: scroll.width; spacing: DebugLook.gap }
    }
}
