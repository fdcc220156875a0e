import Tumbo.Ui

BaseModal {
    component Tip: ColumnLayout {
        id: tip

        property string key
        property alias color: field.color
        property alias sprite: picture.sprite

        spacing: Look.smallGap
        Layout.preferredWidth: 1

        Panel {
            id: field
            Layout.fillWidth: true
            Layout.preferredHeight: 440
            Layout.bottomMargin: 8

            Picture { id: picture; anchors { fill: parent; margins: Look.smallGap } }
        }
        HeadingLabel { text: "#" + tip.key + ".title"; centered: true; Layout.fillHeight: false }
        CaptionLabel { text: "#" + tip.key + ".text"; centered: true; verticalAlignment: Text.AlignTop; Layout.maximumHeight: Infinity }
    }

    lumEventDialogName: "help_tips_modal"
    dimBackground: true
    closeDialogOnTapOutside: true
    optionalCloseDialogTumboButton: card.closeButton

    WideCard {
        id: card
        title: "#hub.help.title"

        RowLayout {
            spacing: Look.margin - 8

            Tip { key: "hub.help.repair"; color: Look.faded(Look.coral, 0.3); sprite: "art:robot-repair" }
            Tip { key: "hub.help.feed"; color: Look.faded(Look.sun, 0.3); sprite: "art/feeding.svg" }
            Tip { key: "hub.help.play"; color: Look.faded(Look.mint, 0.3); sprite: "art:robot-lifting-cube" }
        }
    }
}
