import Tumbo.Ui
import Tumbo.Games

// One step back, where the quit button would be.
BackButtonWidget {
    id: back
    backButtonInstance: button
    anchors { left: parent.left; top: parent.top; margins: Look.margin / 2 }
    width: Look.touch
    height: Look.touch + Look.lip

    IconButton { id: button; anchors.fill: parent; iconSprite: "art:controls/back" }
    Shortcut { sequence: "Escape"; onActivated: back.TapFromKeyboard() }
}
