import Tumbo.Ui

// A speech balloon of the walkthrough. The item is the point that the caret touches; the balloon hangs below it, sits
// above it or stands to its right or left, as `caretEdge` says, and slides along to stay on the screen. One that stands
// to the left rises above the point, out of the way of what lies below it.
OnboardingBalloon {
    id: balloon

    readonly property real reach: 48 // from the point to the balloon
    readonly property real caretShift: 160 // a balloon below the point hangs to its right, with its caret there
    readonly property real border: 6
    readonly property alias bubbleRect: bubble.rect
    property real bubbleWidth: 820
    property real narrowestWidth: 560
    /// Room at the foot of the bubble for a button that stands in it.
    property real footRoom: 0
    /// Room at the right of the text for a button that stands beside it.
    property real sideRoom: 0
    /// A balloon above its point stands to the point's left rather than its right, off what lies to the right.
    property bool leansLeft: false

    function within(value, low, high) {
        return Math.max(low, Math.min(value, high))
    }

    width: 0
    height: 0
    visible: false
    textField: label
    Surface.dark: false

    Item {
        id: bubble
        objectName: "balloon_bubble"

        readonly property rect rect: Qt.rect(x, y, width, height)
        readonly property int edge: balloon.caretEdge
        readonly property real wantedX: edge === OnboardingBalloon.Left ? balloon.reach : edge === OnboardingBalloon.Right ? -balloon.reach - width : edge === OnboardingBalloon.None ? -width / 2 : edge === OnboardingBalloon.Top ? -40 : balloon.leansLeft ? 120 - width : -120
        readonly property real wantedY: edge === OnboardingBalloon.Top ? balloon.reach : edge === OnboardingBalloon.Bottom ? -balloon.reach - height : edge === OnboardingBalloon.Left ? -120 : edge === OnboardingBalloon.Right ? 70 - height : -height / 2

        x: balloon.within(wantedX, balloon.room.left + Look.margin, balloon.room.right - Look.margin - width)
        y: balloon.within(wantedY, balloon.room.top + Look.margin, balloon.room.bottom - Look.margin - height)
        // One that stands beside its point narrows to the room on that side, down to a width that still reads well,
        // rather than sliding back over what it points at.
        readonly property real roomBeside: edge === OnboardingBalloon.Left ? balloon.room.right - Look.margin - balloon.reach : edge === OnboardingBalloon.Right ? -balloon.room.left - Look.margin - balloon.reach : balloon.bubbleWidth + balloon.sideRoom
        // A button beside the text takes its room out of the balloon's usual width, down to the narrowest text, so that
        // the balloon reaches no further across the screen than one without a button.
        width: Math.max(balloon.narrowestWidth, Math.min(balloon.bubbleWidth - balloon.sideRoom * 2 / 3, roomBeside - balloon.sideRoom)) + balloon.sideRoom
        height: row.height + 2 * Look.gap + balloon.footRoom

        Rectangle {
            id: caret
            objectName: "balloon_caret"
            visible: bubble.edge !== OnboardingBalloon.None
            x: (bubble.edge === OnboardingBalloon.Left ? balloon.border : bubble.edge === OnboardingBalloon.Right ? bubble.width - balloon.border : balloon.within(-bubble.x + (bubble.edge === OnboardingBalloon.Top ? balloon.caretShift : 0), 70, bubble.width - 70)) - width / 2
            y: (bubble.edge === OnboardingBalloon.Top ? balloon.border : bubble.edge === OnboardingBalloon.Bottom ? bubble.height - balloon.border : balloon.within(-bubble.y, 70, bubble.height - 70)) - height / 2
            width: 64
            height: width
            radius: 10
            rotation: 45
            color: Look.sun
        }
        Rectangle { anchors.fill: parent; radius: Look.radius; color: Look.cream; border { width: balloon.border; color: Look.sun } }
        Rectangle { anchors { fill: caret; margins: balloon.border } radius: 5; rotation: 45; color: Look.cream }

        RowLayout {
            id: row
            x: Look.gap
            y: Look.gap
            width: parent.width - 2 * Look.gap
            spacing: Look.gap

            Robot { Layout.preferredWidth: 130; Layout.preferredHeight: 156; mood: "happy" }
            BodyLabel { id: label; Layout.fillWidth: true; fontSize: Look.bodySize; color: Look.ink }
            Item { visible: balloon.sideRoom > 0; Layout.preferredWidth: balloon.sideRoom }
        }
    }
}
