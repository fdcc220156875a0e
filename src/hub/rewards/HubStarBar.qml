import Tumbo.Ui
import Tumbo.Hub

// The hub screen's star bar. When a level is complete its row fills, and then a crate comes down in the middle of the
// screen. A touch on the bar or on the day's crate tells what they are for.
StarBar {
    id: bar

    readonly property bool crateShown: crateComing

    canTriggerOnboarding: true
    rewardsModalPrefab2018: "NeedsRewardModal_2018.qml"
    implicitWidth: pill.width + Look.smallGap + earnedCrate.width
    implicitHeight: 104

    Panel {
        id: pill
        objectName: "star_bar"
        width: stars.width + 2 * Look.gap
        height: parent.height
        radius: Look.round
        color: Look.shade

        StarRow { id: stars; anchors.centerIn: parent; earned: bar.litStars; count: bar.starsForLevel }
        TooltipGenericBaseDataComponent {
            hitArea: pill
            preferredDir: TooltipWidget.Up
            headerLocKeys: ["hub.stars.tip.title"]
            bodyLocKeys: ["hub.stars.tip.body"]
        }
    }
    TumboImage {
        id: earnedCrate
        objectName: "star_bar_crate"
        // Hidden by its opacity, so that it is painted and hears touches once, with the bar, rather than whenever the
        // engine first says that today's goal was met.
        opacity: bar.crateAnchorShown ? 1 : 0
        enabled: bar.crateAnchorShown
        x: pill.width + Look.smallGap
        width: 96
        height: 96
        anchors.verticalCenter: parent.verticalCenter
        sprite: "art/crate.svg"

        TooltipGenericBaseDataComponent {
            hitArea: earnedCrate
            preferredDir: TooltipWidget.Up
            headerLocKeys: ["hub.stars.crate.tip.title"]
            bodyLocKeys: ["hub.stars.crate.tip.body"]
        }
    }
    Item {
        // Over the whole hub screen, not the bar alone.
        parent: bar.parent ? bar.parent.parent : bar
        anchors.fill: parent
        visible: bar.crateShown
        z: 10

        Panel { anchors.fill: parent; radius: 0; color: Look.veil }
        TumboImage {
            id: bigCrate
            objectName: "star_bar_big_crate"
            anchors.centerIn: parent
            width: 420
            height: 420
            sprite: "art/crate.svg"
            scale: bar.crateShown ? 1 : 0.2

            Behavior on scale { NumberAnimation { duration: 2 * Look.springy; easing.type: Easing.OutBack } }
            SequentialAnimation on rotation {
                running: bar.crateShown
                loops: Animation.Infinite
                NumberAnimation { to: -6; duration: Look.springy; easing.type: Easing.InOutSine }
                NumberAnimation { to: 6; duration: Look.springy; easing.type: Easing.InOutSine }
            }
        }
    }
}
