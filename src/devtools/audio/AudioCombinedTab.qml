import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// A tab of the sound panels.
AudioCombinedTab {
    objectName: "audio_tab_" + button.text
    width: Math.max(240, button.implicitWidth)
    height: DebugLook.row
    toggle: button
    label: button

    TabButton { id: button; anchors.fill: parent; checkable: true; width: 260 }
}
