import Tumbo.Connect
import Tumbo.Ui

SoundCheckModal {
    lumEventDialogName: "sound_check_modal"
    dimBackground: true
    preventForceClose: true
    playButton: play
    playAgainButton: again
    soundsGoodButton: good
    soundFillImages: [played]
    soundTextConfirm: question
    tonePrefab: "TestTone.qml"

    DialogCard {
        title: "#firstLaunch.sound.title"
        text: "#firstLaunch.sound.text"
        pictureImage.sprite: "art/robot-music.svg"

        TumboImage {
            Layout.fillWidth: true
            Layout.preferredHeight: 140
            Layout.topMargin: Look.smallGap
            sprite: "art/sound-bars.svg"
            color: Look.stone

            TumboImage { id: played; anchors.fill: parent; sprite: parent.sprite; color: Look.mint; fillAmount: 0 }
        }
        // It keeps its room while it is hidden, so that the card does not jump.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            BodyLabel { id: question; anchors.fill: parent; text: "#firstLaunch.sound.confirm"; bold: true; maxLines: 1 }
        }
        PrimaryButton { id: play; text: "#button.play"; icon: "volume-up-fill" }
        SecondaryButton { id: again; text: "#button.again" }
        PrimaryButton { id: good; text: "#button.soundsGood" }
    }
}
