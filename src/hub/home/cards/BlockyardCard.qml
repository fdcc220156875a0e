import Tumbo.Ui
import Tumbo.Hub

// The programming card. The robot hops beside two blocks, and one of them jumps and changes its sign.
ActivityTile {
    id: card

    unlockId: "BlockyardGame"
    tile.pictureImage.opacity: 0 // the cartoon takes the place of the activity's picture

    CartoonStage {
        parent: card.tile.field

        ActivityBlockyardAnimatedCard {
            id: cartoon
            tumbo: robot
            blockCenter: centre
            blockRight: right
            blockSprites: [1, 2, 3, 4, 5, 6, 7].map(n => Qt.resolvedUrl("../art/blocks/block-" + n + ".svg"))
        }
        Robot { id: robot; anchors.centerIn: parent; anchors.horizontalCenterOffset: -300; width: 420; height: 504; mood: "happy"; alive: cartoon.state === AnimatedCardBase.Active }
        TumboImage { id: centre; anchors.centerIn: parent; anchors.horizontalCenterOffset: 120; anchors.verticalCenterOffset: 130; width: 240; height: 252 }
        TumboImage { id: right; anchors.centerIn: parent; anchors.horizontalCenterOffset: 360; anchors.verticalCenterOffset: 130; width: 240; height: 252 }
    }
}
