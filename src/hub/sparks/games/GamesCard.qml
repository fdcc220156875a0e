import Tumbo.Ui
import Tumbo.Hub

// One card of the games page. Its face follows what the card shows: a classic game, a document's card, or more games.
GamesCard_2018 {
    id: card

    width: 520
    height: 640
    transformOrigin: Item.Center
    borderImage: border
    gamesTintedBackground: gamesTint
    gamesIcon: gameIcon
    blockyardDescriptionText: description
    blockyardTintedBackground: blockyardTint
    blockyardIcon: blockyardPicture
    activityTitleText: title
    activityButton: button
    moreGamesTintedBackground: moreTint
    detailModalPrefab: "../detail/SparksDetailModal.qml"

    Layout.preferredWidth: width
    Layout.preferredHeight: height

    Panel { id: border; anchors.fill: parent; anchors.margins: -10; radius: Look.radius + 10; color: Look.cream }
    CardButton {
        id: button
        anchors.fill: parent

        ColumnLayout {
            anchors { fill: parent; margins: 18; bottomMargin: 26 }
            spacing: Look.smallGap

            Panel {
                id: field
                radius: Look.smallRadius
                color: Look.white
                Layout.fillWidth: true
                Layout.fillHeight: true

                TumboImageGradient { id: gamesTint; topColor: Look.coral; bottomColor: Look.sun }
                Item {
                    anchors.fill: parent
                    visible: card.content === GamesCard_2018.Games
                    TumboImage { id: gameIcon; anchors { fill: parent; margins: Look.smallGap } }
                }
                Panel {
                    anchors.fill: parent
                    radius: Look.smallRadius
                    visible: card.content === GamesCard_2018.Blockyard

                    TumboImageGradient { id: blockyardTint; topColor: Look.lilac; bottomColor: Look.sky }
                    TumboImage { id: blockyardPicture; anchors { fill: parent; margins: Look.smallGap } }
                }
                Panel {
                    anchors.fill: parent
                    radius: Look.smallRadius
                    visible: card.content === GamesCard_2018.MoreGames

                    TumboImageGradient { id: moreTint; topColor: Look.mint; bottomColor: Look.sky }
                    Picture { anchors.fill: parent; anchors.margins: Look.gap; name: "robot-with-folder" }
                }
            }
            HeadingLabel {
                id: title
                visible: card.showsTitle
                centered: true
                fontSize: Look.bodySize
                Layout.fillHeight: false
            }
            CaptionLabel { id: description; visible: card.content === GamesCard_2018.Blockyard && displayText !== ""; centered: true; maxLines: 2; color: Look.softInk; Layout.fillHeight: false }
        }
        Panel {
            anchors { top: parent.top; right: parent.right; topMargin: -20; rightMargin: -12 }
            visible: card.bannerState !== GamesCard_2018.NONE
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
