import Tumbo.Ui

ConnectToCubeAlertModal {
    lumEventDialogName: "connect_to_cube_alert"
    dimBackground: true
    alertTitleText: card.titleLabel
    alertMessageText: card.textLabel
    primaryButton: card.primaryButton
    secondaryButton: card.secondaryButton
    optionalCloseDialogButton: card.legacyCloseButton
    optionalCloseDialogTumboButton: card.closeButton
    lightCubeOneSprite: "art:cube-one"
    lightCubeTwoSprite: "art:cube-two"
    lightCubeThreeSprite: "art:cube-three"
    cubeIcon: cube
    idText: factoryId
    strengthText: strength

    AlertCard {
        id: card
        figure: Picture { id: cube; Layout.margins: Look.margin }

        RowLayout {
            spacing: Look.smallGap
            Icon { name: "tag-fill"; size: 48 }
            BodyLabel { id: factoryId; bold: true }
        }
        RowLayout {
            spacing: Look.smallGap
            Icon { name: "reception-4"; size: 48 }
            BodyLabel { id: strength; bold: true }
        }
    }
}
