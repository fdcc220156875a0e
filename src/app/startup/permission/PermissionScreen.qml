import Tumbo.App
import Tumbo.Ui

AndroidPermissionBlocker {
    anchors.fill: parent
    latinInstructionLabel: latin
    latinButtonLabel: goOn.caption
    japaneseInstructionLabel: japanese
    japaneseButtonLabel: japaneseCaption
    button: goOn

    NightBackdrop {}
    DialogCard {
        picture: "robot-with-folder"

        LegacyLabel { id: latin; richText: true }
        LegacyLabel { id: japanese; richText: true }
        LegacyButton {
            id: goOn
            implicitWidth: 480
            soundEvent: "" // there is no engine yet to play a click

            LegacyLabel {
                id: japaneseCaption
                y: goOn.looksPressed ? Look.lip : 0
                width: parent.width
                height: Look.touch
                fontSize: Look.buttonSize
                centered: true
                bold: true
            }
        }
    }
}
