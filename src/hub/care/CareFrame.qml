import Tumbo.Ui

// The whole of a care modal: a title, the strip of the meters where the hub screen has it, and a card for its children.
Item {
    id: frame

    default property alias content: stage.data
    property alias title: heading.text
    property bool showsHubMeters: false // the strip is left open
    readonly property alias closeButton: close
    readonly property alias metersAnchor: meters
    readonly property MoveTweenSettings moves: MoveTweenSettings {
        MoveTweenTarget { target: card; originOffset: Qt.point(0, -160) }
    }
    readonly property FadeTweenSettings fades: FadeTweenSettings {
        FadeTweenTarget { target: frame }
    }

    component Sky: Item {
        width: parent.width
        clip: true

        Item {
            y: -parent.y
            width: parent.width
            height: parent.parent.height

            NightBackdrop {}
        }
    }

    anchors.fill: parent

    Sky { height: frame.showsHubMeters ? meters.y : below.y }
    Sky { id: below; y: meters.y + meters.height; height: frame.height - y }
    CloseButton { id: close; x: meters.x; anchors.verticalCenter: heading.verticalCenter }
    TitleLabel { id: heading; anchors.horizontalCenter: parent.horizontalCenter; y: 36; width: 1400; height: 100; centered: true; maxLines: 1 }
    MetersPlace { id: meters }
    Card {
        id: card
        anchors.centerIn: below
        width: meters.width
        height: 712

        Item { id: stage; anchors { fill: parent; margins: Look.gap; bottomMargin: Look.gap + 12 } }
    }
}
