import Tumbo.Ui
import Tumbo.Hub

// The performance card. Talents drift behind the robot, which stands in a spotlight; while the card has the focus
// they bounce in turn.
ActivityTile {
    id: card

    unlockId: "TumboPerforms"
    tile.pictureImage.opacity: 0 // the cartoon takes the place of the activity's picture

    component TalentIcon: TumboImage { width: 200; height: 200; transformOrigin: Item.Center }

    CartoonStage {
        parent: card.tile.field

        TumboPerformsScrollingCardBackground {
            id: cartoon
            iconInitialInstance: firstIcon
            iconPrefab: Component { TalentIcon {} }
            spotlightAsset: spotlight
            tumboAsset: robot
            iconColumnCount: 5
            iconRowCount: 4
            iconArray: ["icon_dance", "icon_sing", "icon_happy", "icon_cat", "icon_excited",
                        "icon_frog", "icon_win", "icon_ghost", "icon_chatty", "icon_dog",
                        "icon_say", "icon_tiger", "icon_surprised", "icon_fire_truck", "icon_duck",
                        "icon_giggle", "icon_elephant", "icon_agree", "icon_rooster", "icon_zombie"]
        }
        Item {
            id: drift
            opacity: 0.35

            Grid {
                spacing: 70

                TalentIcon { id: firstIcon }
            }
        }
        TumboImage {
            id: spotlight
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom }
            width: 620
            sprite: "art/performs-spotlight.svg"
            opacity: 0
        }
        TumboImage {
            id: robot
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            width: 500
            height: 600
            sprite: "art:robot/happy"
        }
    }
}
