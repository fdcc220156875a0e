import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// One slider per volume, stored as it moves.
AudioMixerPane {
    anchors.fill: parent
    mixerTray: strips
    stripTemplate: Component {
        MixerStrip {
            objectName: "mixer_" + name.text
            width: strips.width
            height: DebugLook.row
            slider: slider
            label: name

            Label { id: name; width: 200; height: parent.height; verticalAlignment: Text.AlignVCenter }
            Slider {
                id: slider
                objectName: "mixer_slider_" + name.text
                x: name.width
                width: parent.width - name.width - 120
                height: parent.height
            }
            Label {
                x: slider.x + slider.width + DebugLook.gap
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: slider.value.toFixed(2)
            }
        }
    }

    Column { id: strips; anchors.fill: parent; spacing: DebugLook.gap }
}
