import Tumbo.Ui

ScreenFrame {
    title: "Tiles"

    ScrollArea {
        horizontal: true
        spacing: Look.gap
        padding: Look.margin
        Layout.leftMargin: -Look.margin
        Layout.rightMargin: -Look.margin

        Tile { text: "Games"; detail: "Play against Tumbo"; picture: "cubes"; fieldColor: Look.coral }
        Tile { text: "Tricks"; detail: "See what Tumbo can do"; picture: "robot/happy" }
        Tile { text: "#button.retry"; detail: "Let Tumbo explore"; picture: "robot-with-cube"; fieldColor: Look.lilac }
        Tile { text: "Songs"; picture: "robot-party"; fieldColor: Look.sun; locked: true }
    }
    RowLayout {
        spacing: Look.margin
        Layout.fillHeight: false
        Layout.preferredHeight: 220

        Repeater { model: 3; Robot { lift: index / 2; headTilt: index * 8 - 8; Layout.preferredWidth: 190; Layout.fillHeight: true } }
        Cube { number: 1 }
        Cube { number: 2; color: Look.coral }
        IconBadge { name: "wrench"; color: Look.coral }
        LegacyLabel { text: "Glow"; fontSize: Look.hugeSize; bold: true; glowText: true; color: Look.sun }
        TitleLabel { text: "Edge"; outlineWidth: 6; outlineColor: Look.ink }
    }
}
