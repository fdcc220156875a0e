import Tumbo.Ui
import Tumbo.Hub

// The three meters in a strip. With buttons, the two needs that can be cared for are wider than the third.
NeedsMetersWidget {
    id: strip

    property bool showsButtons: false
    readonly property real buttonRoom: showsButtons ? 224 : 0
    readonly property real meterWidth: (width - 2 * Look.gap - 2 * buttonRoom) / 3

    component CareButton: PrimaryButton {
        anchors.right: parent.right
        width: 256
        height: parent.height
        plate.anchors.margins: 18 // all of the meter's height takes the touch
        fontSize: Look.captionSize + 4
    }
    component Veil: Panel {
        required property Item over

        x: over.x
        width: over.width
        height: over.height
    }

    anchors.fill: parent // the place that the screen keeps for it
    repairMeter: repair
    energyMeter: energy
    playMeter: play
    repairButton: fix
    feedButton: feed
    dimmedImage: dimmer
    feedMeterDimmedImage: feedVeil
    initialFillStaggerTime: 0.6

    NeedBar {
        id: repair
        need: "Repair"
        width: strip.meterWidth + strip.buttonRoom
        endRoom: strip.buttonRoom

        CareButton { id: fix; visible: strip.showsButtons && strip.careButtonsShown; text: "#hub.button.repair"; color: repair.color }
    }
    NeedBar {
        id: energy
        need: "Energy"
        x: repair.width + Look.gap
        width: repair.width
        endRoom: strip.buttonRoom

        CareButton { id: feed; visible: strip.showsButtons && strip.careButtonsShown; text: "#hub.button.feed"; color: energy.color }
        Panel {
            id: feedVeil
            anchors.fill: parent
            color: Look.faded(Look.night, 0.7)
            visible: false

            IconBadge { x: feed.x + (feed.width - width) / 2; y: 26; size: 88; name: "lock-fill"; color: Look.cream }
        }
    }
    NeedBar { id: play; need: "Play"; anchors.right: parent.right; width: strip.meterWidth }
    TumboImage {
        id: dimmer
        color: Look.veil
        visible: false

        Veil { over: repair; color: dimmer.color }
        Veil { over: energy; color: dimmer.color }
        Veil { over: play; color: dimmer.color }
    }
}
