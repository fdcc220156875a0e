import Tumbo.Ui
import Tumbo.Hub

// One card of the games page. Its face follows what the card shows: a classic game, a document's card, or more games.
// The card makes the face that it shows, and a description, when it is set up; a banner is made when it has one.
GamesCard_2018 {
    id: card

    width: 520
    height: 640
    transformOrigin: Item.Center
    borderImage: border
    contentField: field
    textColumn: column
    activityTitleText: title
    activityButton: button
    detailModalPrefab: "../detail/SparksDetailModal.qml"

    gamesContent: Component {
        GamesCardContent {
            anchors.fill: parent
            visible: card.content === GamesCard_2018.Games
            tintedBackground: gamesTintedBackground
            icon: gamesIcon

            TumboImageGradient { id: gamesTintedBackground; tumboImage: field; topColor: Look.coral; bottomColor: Look.sun }
            TumboImage { id: gamesIcon; anchors { fill: parent; margins: Look.smallGap } }
        }
    }
    blockyardContent: Component {
        GamesCardContent {
            anchors.fill: parent
            visible: card.content === GamesCard_2018.Blockyard
            tintedBackground: blockyardTintedBackground
            icon: blockyardIcon

            Panel {
                anchors.fill: parent
                radius: Look.smallRadius

                TumboImageGradient { id: blockyardTintedBackground; topColor: Look.lilac; bottomColor: Look.sky }
                TumboImage { id: blockyardIcon; anchors { fill: parent; margins: Look.smallGap } }
            }
        }
    }
    moreGamesContent: Component {
        GamesCardContent {
            anchors.fill: parent
            visible: card.content === GamesCard_2018.MoreGames
            tintedBackground: moreGamesTintedBackground

            Panel {
                anchors.fill: parent
                radius: Look.smallRadius

                TumboImageGradient { id: moreGamesTintedBackground; topColor: Look.mint; bottomColor: Look.sky }
                Picture {
                    anchors { left: parent.left; right: parent.right; top: parent.top; bottom: activityName.top; margins: Look.gap }
                    name: "robot-with-blocks"
                }
                // The card's own title stays hidden; its picture names the activity that it opens.
                HeadingLabel {
                    id: activityName
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Look.gap }
                    text: "#unlockable.Blockyard.Title"
                    centered: true
                    fontSize: Look.bodySize
                    color: Look.ink
                }
            }
        }
    }
    blockyardDescription: Component {
        CaptionLabel { width: parent.width; visible: card.content === GamesCard_2018.Blockyard && displayText !== ""; centered: true; maxLines: 2; color: Look.softInk }
    }

    Panel { id: border; anchors.fill: parent; anchors.margins: -10; radius: Look.radius + 10; color: Look.cream }
    CardButton {
        id: button
        anchors.fill: parent

        // The texts stand below the field, which takes the rest of the height. Anchored, the field follows the texts'
        // height at once, and the texts are as wide as the card from the start, so that each is fitted and each
        // picture painted once, at its final size.
        Panel {
            id: field
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: column.top; margins: 18 }
            anchors.bottomMargin: column.height > 0 ? Look.smallGap : 0
            radius: Look.smallRadius
            color: Look.white
        }
        Column {
            id: column
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18; bottomMargin: 26 }
            spacing: Look.smallGap

            HeadingLabel {
                id: title
                width: parent.width
                visible: card.showsTitle
                centered: true
                fontSize: Look.bodySize
            }
        }
        Loader {
            anchors { top: parent.top; right: parent.right; topMargin: -20; rightMargin: -12 }
            active: card.bannerState !== GamesCard_2018.NONE
            sourceComponent: Panel {
                width: banner.width + 2 * Look.gap
                height: 76
                radius: Look.round
                color: card.bannerState === GamesCard_2018.POPULAR ? Look.coral : Look.sun

                CaptionLabel {
                    id: banner
                    anchors.centerIn: parent
                    width: 300
                    centered: true
                    bold: true
                    maxLines: 1
                    color: Look.ink
                    text: card.bannerState === GamesCard_2018.POPULAR ? "#sparksView.banner.popular" : "#sparksView.banner.playNow"
                }
            }
        }
    }
}
