import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// A number within narrow bounds.
VarUISlider {
    width: parent ? parent.width : 0
    height: DebugLook.row
    statLabel: name
    slider: bar
    sliderLabel: value

    RowLayout {
        anchors.fill: parent
        Label { id: name; Layout.preferredWidth: 520; elide: Text.ElideRight }
        Slider { id: bar; objectName: "console_slider_" + name.text; Layout.fillWidth: true }
        Label { id: value; Layout.preferredWidth: 160; horizontalAlignment: Text.AlignRight }
    }
}
