import Tumbo.Ui

// One need with its icon, its name, its meter and its tooltip.
NeedsMeter {
    id: meter

    property string need: "Play" // or "Repair", "Energy"
    property bool bubbling: false
    property real endRoom: 0 // kept free at its right end, for a button
    property alias hasTooltip: tooltip.toolTipEnabled
    readonly property color color: ({Repair: Look.coral, Energy: Look.sun, Play: Look.mint})[need]
    readonly property string key: "needs.meter." + need.toLowerCase()

    implicitWidth: 576
    implicitHeight: 140
    needsIconData { needsIcon: badge.image; normalColor: Look.ink; dimColor: Look.softInk; dimMeterThreshold: 0.2 }
    imageFillMask: mask
    imageFillGlow: glow
    imageBurst: burst
    imageEndCaps: [cap]
    constantParticles: particles
    offColor: Look.faded(Look.white, 0)
    onColor: Look.faded(Look.white, 0.8)
    burstTime_sec: 0.6
    burstCurve: [{time: 0, value: 0, outTangent: 6}, {time: 0.25, value: 1}, {time: 1, value: 0}]
    normalColor: color
    increasingColor: Qt.tint(color, Look.faded(Look.white, 0.4))
    decreasingColor: Qt.darker(color, 1.35)

    Panel { anchors.fill: parent }
    IconBadge {
        id: badge
        x: (meter.height - height) / 2
        anchors.verticalCenter: parent.verticalCenter
        size: meter.height - 36
        color: meter.color
        name: ({Repair: "wrench", Energy: "lightning-charge-fill", Play: "balloon-fill"})[meter.need]
    }
    HeadingLabel {
        anchors { left: track.left; right: track.right; bottom: track.top; bottomMargin: 8 }
        text: "#" + meter.key
        fontSize: Look.captionSize + 2
    }
    Panel {
        id: track
        anchors { left: badge.right; leftMargin: 24; right: parent.right; rightMargin: Look.gap + meter.endRoom }
        y: meter.height / 2 + 10
        height: 32
        color: Qt.darker(Look.ink, 1.5)
        radius: Look.round

        TumboImage { id: mask }
        BarFill { id: glow; color: meter.color }
        NeedsMeterParticleScroller {
            id: particles
            anchors.fill: parent
            visible: meter.bubbling
            imageToScroll: bubbles
            scrollingMaterial: Material { shader: "MeterParticles" }
            particleUScrollData: 0.12
            particleVScrollData: 0.2
            particleU2ScrollData: 0.05
            particleV2ScrollData: 0.3
            cloudMaskUScrollData: 0.2

            Panel { id: bubbles; anchors.fill: parent; color: Look.faded(Look.white, 0.6) }
        }
        Panel { id: burst; width: glow.length; height: parent.height; color: "transparent" }
        Icon { id: cap; x: -width / 2; anchors.verticalCenter: parent.verticalCenter; size: 72; sprite: "art:props/star"; color: "transparent" }
    }
    Item { id: touchArea; width: track.x + track.width; height: meter.height }
    TooltipNeedsMeterData {
        id: tooltip
        hitArea: touchArea
        needId: meter.need
        preferredDir: TooltipWidget.Up
        headerLocKeys: [meter.key]
        bodyLocKeys: ["full", "normal", "warning", "critical"].map(bracket => meter.key + "." + bracket)
    }
}
