import Tumbo.Ui

// One card of the carousel. While its button is switched off it wears a padlock, and a touch tells why; while the
// tutorial holds the cards, it does not.
Item {
    id: card

    readonly property alias tile: tile

    width: 656
    height: parent ? parent.height : 0

    Tile {
        id: tile
        anchors.fill: parent
        veilColor: Look.plum
        titleLabel.fontSize: Look.titleSize - 4
        detailLabel { fontSize: Look.bodySize; maxLines: 1 }

        TooltipGenericBaseDataComponent {
            hitArea: tile
            toolTipEnabled: false
            preferredDir: TooltipWidget.Up
            headerLocKeys: ["hub.card.locked.title"]
            bodyLocKeys: ["hub.card.locked.repair", "hub.card.locked.energy"]
        }
    }
    IconBadge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: tile.field.height / 2 - Look.margin
        size: 168
        name: "lock-fill"
        color: Look.cream
        visible: scale > 0
        scale: tile.componentEnabled || tile.dimmer.onboardingControlsDimmer ? 0 : 1

        Behavior on scale { NumberAnimation { duration: Look.springy; easing.type: Easing.OutBack } }
    }
}
