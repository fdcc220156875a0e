import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// A number within narrow bounds.
VarUISlider {
    width: parent ? parent.width : 0
    height: DebugLook.row
    statLabel: name
    slider: bar
    sliderLabel: value

    // Anchors rather than a row layout, since a console makes dozens of lines at once. Heights and places are whole
    // units, so that texts and edges fall on whole pixels.
    Label { id: name; width: 520; y: Math.round((parent.height - height) / 2); height: Math.ceil(implicitHeight); elide: Text.ElideRight }
    Slider {
        id: bar
        objectName: "console_slider_" + name.text
        anchors { left: name.right; leftMargin: 5; right: value.left; rightMargin: 5 }
        y: Math.round((parent.height - height) / 2)
        height: Math.ceil(implicitHeight)
    }
    Label {
        id: value
        width: 160
        anchors.right: parent.right
        y: Math.round((parent.height - height) / 2)
        height: Math.ceil(implicitHeight)
        horizontalAlignment: Text.AlignRight
    }
}
