import Tumbo.Ui
import Tumbo.Hub
import "../detail" as Detail

TumboSingsDetailModal {
    id: modal

    lumEventDialogName: "sparks_detail_modal"
    dimBackground: true
    optionalCloseDialogTumboButton: close
    icon: picture
    title: card.titleLabel
    description: card.textLabel
    notSparkableLabel: notSparkable
    sparkableInfoContainers: [prompt]
    sparkButton: spark
    sparksCostText: prompt.costText
    cubesRequiredLabel: prompt.cubesLabel
    buttonPromptTitle: prompt.promptTitle
    buttonPromptDescription: prompt.promptDescription
    sparkSpinnerContainer: prompt.spinner
    songPlayingDescription: playing
    playlistButton: songs
    songListModal: "SongListModal.qml"

    DialogCard {
        id: card
        implicitWidth: 1640
        haloColor: Look.lilac
        figure: TumboImage { id: picture; Layout.fillWidth: true; Layout.fillHeight: true }

        BodyLabel { id: playing; color: Look.ink; bold: true; maxLines: 2; visible: displayText !== "" }
        Detail.SparkPrompt { id: prompt; sparkState: modal.sparkState; Layout.fillWidth: true }
        BodyLabel { id: notSparkable; visible: false; text: "#sparks.NotSparkable"; color: Look.softInk }
        CloseButton { id: close }
        SecondaryButton { id: songs; icon: "music-note-list"; text: "#unlockable.TumboSings.SongList" }
        PrimaryButton { id: spark; icon: "music-note-beamed"; text: "#sparks.button.sing" }
    }
}
