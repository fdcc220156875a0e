import QtQuick
import Tumbo.Blocks

// Block programming: the block page fills the phone's screen, above the touch catcher.
BlockyardGame {
    blackScreenTemplate: "BlackScreen.qml"
    webViewTemplate: Component {
        QuickWebView {
            anchors.fill: parent
            z: 1000
            userAgent: "Mozilla/5.0 (iPhone; CPU iPhone OS 7_1_2 like Mac OS X) AppleWebKit/537.51.2 (KHTML, like Gecko) Version/7.0 Mobile/11D257 Safari/9537.53"
        }
    }
}
