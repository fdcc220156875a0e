import Tumbo.Ui

BaseModal {
    component Tip: ColumnLayout {
        property alias sprite: picture.sprite
        property alias text: label.text

        spacing: Look.gap
        Layout.preferredWidth: 1

        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: 400
            Picture { id: picture; anchors { fill: parent; margins: Look.gap } }
        }
        BodyLabel { id: label; centered: true; verticalAlignment: Text.AlignTop; Layout.maximumHeight: Infinity }
    }

    lumEventDialogName: "cube_help_modal"
    dimBackground: true
    closeDialogOnTapOutside: true
    optionalCloseDialogTumboButton: card.closeButton

    WideCard {
        id: card
        height: 860
        title: "#cubeHelp.title"

        RowLayout {
            spacing: Look.margin
            Layout.topMargin: Look.smallGap

            Tip { sprite: "art:cube-tab"; text: "#cubeHelp.pullTab" }
            Tip { sprite: "art:robot-with-cube"; text: "#cubeHelp.bringClose" }
            Tip { sprite: "../art/cube-battery.svg"; text: "#cubeHelp.changeBattery" }
        }
    }
}
