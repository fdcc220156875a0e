import QtQuick
import QtQuick.Controls
import Tumbo.Ui

// A run of log lines. C++ keeps the lines in `rawText` and shows them as styled text.
Label {
    property string rawText

    width: parent ? parent.width : 0
    wrapMode: Text.WrapAnywhere
    textFormat: Text.StyledText
    color: "#ffffff"
    font.family: "monospace"
    font.pixelSize: DebugLook.smallFont
}
