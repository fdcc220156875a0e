import Tumbo.Ui

// A tooltip. The bubble slides along its caret's edge, and if need be away from it, to stay on the screen.
TooltipWidget {
    id: tip

    property int caretEdge: Qt.TopEdge
    property real caretShare: 0.5 // how far along that edge the caret sits
    readonly property real reach: 44 // from the point to the bubble
    readonly property real border: 6
    readonly property bool isSideways: caretEdge === Qt.LeftEdge || caretEdge === Qt.RightEdge

    function within(value, low, high) {
        return Math.max(low, Math.min(value, high))
    }

    headerText: header
    bodyText: body
    Surface.dark: true

    NumberAnimation on scale { from: 0.7; to: 1; duration: Look.quick; easing.type: Easing.OutBack }

    Item {
        id: bubble

        readonly property real wantedX: !tip.isSideways ? -width * tip.caretShare : tip.caretEdge === Qt.LeftEdge ? tip.reach : -tip.reach - width
        readonly property real wantedY: tip.isSideways ? -height * tip.caretShare : tip.caretEdge === Qt.TopEdge ? tip.reach : -tip.reach - height

        x: tip.within(wantedX, tip.room.left + Look.smallGap, tip.room.right - Look.smallGap - width)
        y: tip.within(wantedY, tip.room.top + Look.smallGap, tip.room.bottom - Look.smallGap - height)
        width: 680
        height: texts.height + 2 * Look.gap

        Rectangle {
            id: caret
            x: (!tip.isSideways ? tip.within(-bubble.x, 76, bubble.width - 76) : tip.caretEdge === Qt.LeftEdge ? tip.border : bubble.width - tip.border) - width / 2
            y: (tip.isSideways ? tip.within(-bubble.y, 64, bubble.height - 64) : tip.caretEdge === Qt.TopEdge ? tip.border : bubble.height - tip.border) - height / 2
            width: 52
            height: width
            radius: 8
            rotation: 45
            color: Look.lilac
        }
        Rectangle { anchors.fill: parent; radius: Look.smallRadius; color: Look.ink; border { width: tip.border; color: Look.lilac } }
        Rectangle { anchors { fill: caret; margins: tip.border } radius: 3; rotation: 45; color: Look.ink }
        Column {
            id: texts
            x: 40
            y: Look.gap
            width: parent.width - 2 * x
            spacing: 6

            HeadingLabel { id: header; width: parent.width; visible: displayText !== ""; fontSize: Look.bodySize; color: Look.sun }
            BodyLabel { id: body; width: parent.width; fontSize: Look.captionSize }
        }
    }
}
