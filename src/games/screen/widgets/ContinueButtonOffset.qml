import Tumbo.Ui
import Tumbo.Games

// The continue button on the right of the shelf, with a line of text on its left.
ContinueGameButtonWidget {
    continueButton: button
    shelfTextLabel: shelfLabel
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Look.gap }
    height: button.implicitHeight

    BodyLabel {
        id: shelfLabel
        // The shelf is light, whatever lies around it.
        color: Look.ink
        anchors { left: parent.left; right: button.left; rightMargin: Look.gap; verticalCenter: button.verticalCenter }
        anchors.leftMargin: Look.margin
        maxLines: 2
    }
    PrimaryButton {
        id: button
        anchors { right: parent.right; rightMargin: Look.margin }
        text: "#button.continue"
        icon: "arrow-right"
    }
}
