import Tumbo.Ui
import Tumbo.Hub

// The older sparks page: the cards of the play-card document in one row.
SparksView {
    lumEventDialogName: "sparks_view"
    backButton: back
    scrollRect: scroll
    playCardContainer: cards
    cardPrefab: "PlayCard.qml"
    sparksListModalPrefab: "../tricks/SparksListModal.qml"
    playCardDataFile: "PlayCards.json"
    onboardingDimmers: [dimmer]

    ScreenFrame {
        title: "#sparks.games.title"
        leading: BackButton { id: back }
        trailing: SparksCounter { height: 104 }

        TumboScrollRect {
            id: scroll
            flickable: view
            content: cards
            Layout.fillWidth: true
            Layout.fillHeight: true

            Flickable {
                id: view
                anchors.fill: parent
                contentWidth: cards.width
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                maximumFlickVelocity: 12000
                flickDeceleration: 4000

                RowLayout {
                    id: cards
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Look.margin
                }
            }
        }
    }
    // While the play tutorial is to come, only what it points at is bright.
    Panel { id: dimmer; visible: false; anchors { left: parent.left; right: parent.right; top: parent.top } height: 200; radius: 0; color: Look.veil }
}
