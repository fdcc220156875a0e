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

            // Lean controls: a whole strip for each volume is made whenever the pane opens.
            Text {
                id: name
                width: 200
                y: Math.round((parent.height - height) / 2)
                font.pixelSize: DebugLook.font
            }
            LeanSlider {
                id: slider
                objectName: "mixer_slider_" + name.text
                x: name.width
                y: Math.round((parent.height - height) / 2)
                width: parent.width - name.width - 120
            }
            Text {
                x: slider.x + slider.width + DebugLook.gap
                y: Math.round((parent.height - height) / 2)
                font.pixelSize: DebugLook.font
                text: slider.value.toFixed(2)
            }
        }
    }

    Column { id: strips; anchors.fill: parent; spacing: DebugLook.gap }
}
