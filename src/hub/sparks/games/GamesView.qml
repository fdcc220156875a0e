import Tumbo.Ui
import Tumbo.Hub

GamesView {
    lumEventDialogName: "games_view"
    backButton: back
    scrollRect: scroll
    classicGamesContainer: classic
    playCardContainer: playCards
    cardPrefab: "GamesCard.qml"
    lockedCardPrefab: "LockedGamesCard.qml"
    toastPrefab: "../cells/ToastModal.qml"
    playCardDataFile: "PlayCards.json"

    ScreenFrame {
        title: "#sparks.games.title"
        leading: BackButton { id: back }
        trailing: SparksCounter { height: 104 }

        TumboScrollRect {
            id: scroll
            flickable: view
            content: row
            Layout.fillWidth: true
            Layout.fillHeight: true

            Flickable {
                id: view
                anchors.fill: parent
                contentWidth: row.width
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                maximumFlickVelocity: 12000
                flickDeceleration: 4000

                Row {
                    id: row
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: Look.smallGap
                    rightPadding: Look.smallGap
                    spacing: Look.margin

                    Row { id: classic; spacing: Look.gap }
                    Panel { width: 12; height: 560; radius: Look.round; color: Look.softCream; anchors.verticalCenter: parent.verticalCenter; visible: playCards.children.length > 0 }
                    Row { id: playCards; spacing: Look.gap }
                }
            }
        }
    }
}
