import Tumbo.Ui

BaseModal {
    lumEventDialogName: "cube_help_modal"
    dimBackground: true
    closeDialogOnTapOutside: true
    optionalCloseDialogTumboButton: card.closeButton

    WideCard {
        id: card
        height: 1020
        title: "#cubeHelp.title"

        RowLayout {
            spacing: Look.margin

            PictureTip { sprite: "art:cube-tab"; text: "#cubeHelp.pullTab" }
            PictureTip { sprite: "art:robot-with-cube"; text: "#cubeHelp.bringClose" }
            PictureTip { sprite: "../art/cube-battery.svg"; text: "#cubeHelp.changeBattery" }
        }
        RowLayout {
            spacing: Look.gap
            Layout.fillHeight: false

            CubeHelpSevereHelper { feedButton: snack }
            BodyLabel { text: "#cubeHelpStrings.Instructions.QuickSnack.Hint"; bold: true; horizontalAlignment: Text.AlignRight }
            PrimaryButton { id: snack; text: "#cubeHelpStrings.Instructions.QuickSnack.Button"; icon: "lightning-charge-fill"; color: Look.sun }
        }
    }
}
