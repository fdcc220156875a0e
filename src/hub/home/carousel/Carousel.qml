import Tumbo.Ui
import Tumbo.Hub

// The row of cards, with a dot for each beneath it.
TumboCarouselButtonManager {
    id: carousel

    readonly property real cardWidth: 656
    readonly property real dotRoom: 72
    readonly property real cardHeight: Math.min(height - dotRoom - Look.gap - 8, 800)

    scrollRect: scroll
    carouselScrollingContent: row
    carouselCardData: "NeedsHubCarouselData.json"

    TumboScrollRect {
        id: scroll
        anchors.fill: parent
        flickable: view
        content: row

        Flickable {
            id: view
            anchors.fill: parent
            contentWidth: row.width + 2 * row.x
            flickableDirection: Flickable.HorizontalFlick
            maximumFlickVelocity: 12000
            flickDeceleration: 9000

            Row {
                id: row
                x: (view.width - carousel.cardWidth) / 2
                y: (view.height - height - carousel.dotRoom + Look.gap + 8) / 2
                height: carousel.cardHeight
                spacing: -6 // the cards beside the middle one are drawn smaller
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: row.y + row.height + 22

        Repeater {
            model: carousel.cardCount

            // A dot is narrow, but a finger finds it in the whole room beneath the cards.
            Item {
                readonly property bool isCurrent: index === carousel.centreIndex

                width: dot.width + 40
                height: 20

                Panel {
                    id: dot
                    anchors.centerIn: parent
                    width: parent.isCurrent ? 48 : 20
                    height: 20
                    color: parent.isCurrent ? Look.cream : Look.faded(Look.cream, 0.35)

                    Behavior on width { NumberAnimation { duration: Look.quick } }
                }
                TapArea {
                    objectName: "carousel_dot_" + index
                    anchors.fill: parent
                    anchors.topMargin: -14
                    anchors.bottomMargin: -carousel.dotRoom
                    onClicked: carousel.goToCard(index)
                }
            }
        }
    }
}
