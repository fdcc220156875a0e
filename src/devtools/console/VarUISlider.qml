import QtQuick
import Tumbo.Ui
import Tumbo.DevTools

// A number within narrow bounds.
VarUISlider {
    width: parent ? parent.width : 0
    height: DebugLook.row
    statLabel: name
    slider: bar
    sliderLabel: value

    // Lean controls placed by anchors, since a console makes dozens of lines at once. Places are whole units, so that
    // texts and edges fall on whole pixels.
    Text { id: name; width: 520; y: Math.round((parent.height - height) / 2); elide: Text.ElideRight; font.pixelSize: DebugLook.font }
    LeanSlider {
        id: bar
        objectName: "console_slider_" + name.text
        anchors { left: name.right; leftMargin: 5; right: value.left; rightMargin: 5 }
        y: Math.round((parent.height - height) / 2)
    }
    Text {
        id: value
        width: 160
        anchors.right: parent.right
        y: Math.round((parent.height - height) / 2)
        horizontalAlignment: Text.AlignRight
        font.pixelSize: DebugLook.font
    }
}
