import QtQuick
import Tumbo.Ui

// Closes the open pane and leaves the menu open.
LegacyButton {
    x: DebugLook.margin
    y: (DebugLook.header - height) / 2
    width: 200
    height: 76
    fontSize: DebugLook.font
    color: Look.mist
    text: "Back"
}
