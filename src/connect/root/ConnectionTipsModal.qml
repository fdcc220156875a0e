import Tumbo.Ui

BaseModal {
    lumEventDialogName: "connection_tips_modal"
    dimBackground: true
    closeDialogOnTapOutside: true
    optionalCloseDialogTumboButton: card.closeButton

    WideCard {
        id: card
        height: 860
        title: "#start.tips.title"

        RowLayout {
            spacing: Look.margin
            Layout.topMargin: Look.smallGap

            PictureTip { sprite: "art:robot-on-charger"; text: "#start.tips.charger" }
            PictureTip { sprite: "art:phone-wifi"; text: "#start.tips.wifi" }
            PictureTip { sprite: "art:robot-and-phone"; text: "#start.tips.stayClose" }
        }
    }
}
