import Tumbo.Ui
import Tumbo.Games

// The continue button after a play that earned something: the amount stands beside it.
ContinueGameButtonWidget {
    continueButton: button
    shelfTextLabel: shelfLabel
    amountTextLabel: amount
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Look.gap }
    height: button.implicitHeight

    BodyLabel {
        id: shelfLabel
        anchors { left: parent.left; leftMargin: Look.margin; right: reward.left; rightMargin: Look.gap }
        anchors.verticalCenter: button.verticalCenter
        maxLines: 2
    }
    Row {
        id: reward
        anchors { right: button.left; rightMargin: Look.gap; verticalCenter: button.verticalCenter }
        spacing: Look.smallGap

        Picture { name: "spark"; width: 84; height: 84 }
        HeadingLabel { id: amount; width: 220; color: Look.sun; anchors.verticalCenter: parent.verticalCenter }
    }
    PrimaryButton {
        id: button
        anchors { right: parent.right; rightMargin: Look.margin }
        color: Look.sun
        text: "#button.continue"
        icon: "arrow-right"
    }
}
