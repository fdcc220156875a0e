import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// A tab of the sound panels.
AudioCombinedTab {
    width: Math.max(240, button.implicitWidth)
    height: DebugLook.row
    toggle: button
    label: button

    TabButton { id: button; objectName: "audio_tab_" + text; anchors.fill: parent; checkable: true }
}
