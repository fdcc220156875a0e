import Tumbo.Ui

// Slides above their page indicator. A slide fills its parent.
SwipeSlides {
    id: show

    property bool numbered: false // a page number in place of the pips

    implicitWidth: 1200
    implicitHeight: 700
    swipeContainer: slides
    pageIndicatorPrefab: PageIndicator {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        numbered: show.numbered
    }

    Item {
        anchors.fill: parent
        clip: true

        Item { id: slides; anchors { fill: parent; bottomMargin: Look.touch + Look.lip + Look.gap } }
    }
}
