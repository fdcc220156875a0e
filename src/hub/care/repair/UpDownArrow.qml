import Tumbo.Ui
import Tumbo.Hub

UpDownArrow {
    // Up and down have the colours of their buttons; a mark tells what has become of the arrow.
    component Face: Panel {
        id: face

        property bool isUp
        property url mark

        anchors.fill: parent
        radius: Look.smallRadius
        color: isUp ? Look.sky : Look.sun
        visible: false

        NumberAnimation on scale { running: face.visible; from: 0.6; to: 1; duration: Look.springy; easing.type: Easing.OutBack }

        Icon { anchors.centerIn: parent; size: 100; sprite: "art/arrow.svg"; color: Look.ink; rotation: face.isUp ? 0 : 180 }
        IconBadge { x: parent.width - 42; y: -18; size: 52; visible: face.mark.toString() !== ""; sprite: face.mark; color: Look.ink; iconColor: Look.cream }
    }

    width: 156
    height: 156
    revealedUp: up
    revealedDown: down
    matchedUp: rightUp
    matchedDown: rightDown
    mismatchedUp: wrongUp
    mismatchedDown: wrongDown
    calibratedUp: doneUp
    calibratedDown: doneDown

    Panel { anchors.fill: parent; radius: Look.smallRadius; color: Look.faded(Look.lilac, 0.25) }
    Face { id: up; isUp: true }
    Face { id: down }
    Face { id: rightUp; isUp: true; color: Look.mint; mark: "art:controls/check" }
    Face { id: rightDown; color: Look.mint; mark: "art:controls/check" }
    Face { id: wrongUp; isUp: true; color: Look.coral; mark: "art:controls/close" }
    Face { id: wrongDown; color: Look.coral; mark: "art:controls/close" }
    Face { id: doneUp; isUp: true; color: Look.mint; mark: "icon:star-fill" }
    Face { id: doneDown; color: Look.mint; mark: "icon:star-fill" }
}
