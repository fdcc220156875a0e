import QtQuick
import Tumbo.Platform
import Tumbo.Ui
import Tumbo.Blocks

// Block programming: the block page fills the phone's screen, above the touch catcher and beneath the app's dialogs,
// which the activity places it between. Until its first page has loaded, the clear view shows the activity's screen on
// which the robot got ready, with nothing of its own, so that one getting-ready screen stands from the card to the
// page; while the activity hides the page behind its own getting-ready screen, that one alone shows. Only a page that
// replaces one in sight has the stand-in, over what the last page left.
BlockyardGame {
    blackScreenTemplate: "BlackScreen.qml"
    webViewTemplate: Component {
        QuickWebView {
            id: view
            // The page fills the phone's screen, wherever the activity sits on it.
            width: PhoneScreen.canvasSize.width
            height: PhoneScreen.canvasSize.height
            userAgent: "Mozilla/5.0 (iPhone; CPU iPhone OS 7_1_2 like Mac OS X) AppleWebKit/537.51.2 (KHTML, like Gecko) Version/7.0 Mobile/11D257 Safari/9537.53"

            Item {
                objectName: "web_view_placeholder"
                anchors.fill: parent
                visible: !view.isPageLoaded && view.hasLoadedAPage && view.canShowPages && view.isShown
                NightBackdrop {}
                Column {
                    anchors.centerIn: parent
                    spacing: Look.gap
                    BusySpinner { anchors.horizontalCenter: parent.horizontalCenter; size: 180 }
                    BodyLabel { text: "#minigame.label.tumboPrep"; centered: true; color: Look.cream; width: implicitWidth }
                }
            }
        }
    }
}
