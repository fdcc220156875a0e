import Tumbo.Ui

// What the three score boards share: a plate that faces the side it came from, a portrait and a name. The board adds
// its score and rounds to `details`.
Item {
    id: face

    property bool showsRounds: true
    property real portraitSize: 150
    property alias accentColor: accent.color
    readonly property alias background: background
    readonly property alias portrait: portrait
    readonly property alias nameLabel: name
    readonly property alias winnerMark: winner
    readonly property alias details: details
    default property alias content: details.data
    // What the portrait and the details need, so that a board grows rather than let a tall script spill over its top.
    readonly property real fittedHeight: Math.max(portraitSize, details.implicitHeight) + 2 * Look.smallGap

    Item {
        id: background
        anchors.fill: parent

        Panel { anchors.fill: parent; color: Look.cream }
        Panel { id: accent; width: Look.gap; anchors { top: parent.top; bottom: parent.bottom; right: parent.right } radius: Look.smallRadius; color: Look.mint }
    }
    Item {
        anchors { fill: parent; margins: Look.smallGap; rightMargin: Look.gap + Look.smallGap }
        Surface.dark: false

        TumboImage {
            id: portrait
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: face.portraitSize
            height: face.portraitSize
        }
        Column {
            id: details
            anchors { left: portrait.right; leftMargin: Look.smallGap; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 4

            Item {
                width: parent.width
                height: Math.max(name.implicitHeight, winner.height)

                BodyLabel { id: name; width: parent.width; maxLines: 1; bold: true }
                Row {
                    id: winner
                    width: parent.width
                    spacing: Look.smallGap
                    height: 64

                    Icon { id: trophy; name: "trophy-fill"; color: Look.sun; size: 56 }
                    BodyLabel { text: "#minigame.text.winner"; bold: true; maxLines: 1; width: parent.width - trophy.width - parent.spacing; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
}
