import Tumbo.Ui
import Tumbo.Games

// The continue button alone, in the middle of the shelf.
ContinueGameButtonWidget {
    continueButton: button
    anchors { bottom: parent.bottom; bottomMargin: Look.gap; horizontalCenter: parent.horizontalCenter }
    width: button.implicitWidth
    height: button.implicitHeight

    PrimaryButton { id: button; anchors.fill: parent; text: "#button.continue"; icon: "arrow-right" }
}
