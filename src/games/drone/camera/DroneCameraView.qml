import Tumbo.Ui
import Tumbo.Games

// The robot's camera picture across the whole screen, with a reticle over what it sees and the name of what is in
// focus beside its frame. The picture is drawn at the camera's own size and scaled, so each frame costs little.
DroneModeCameraFeed {
    id: feed

    cameraFeedImage: picture
    cameraFeedImageContainer: container
    droneModeReticlePrefab: "DroneCameraReticle.qml"
    focusedObjectFrameImage: focusFrame
    focusedObjectTextLabel: focusLabel
    topFrameImages: [topBand]
    bottomFrameImages: [bottomBand]
    gradientImages: [shade]
    debugTextField: debugLabel
    anchors.fill: parent
    clip: true

    TumboImage { anchors.fill: parent; solid: true; color: Look.night }
    // The frame's bands lie under the picture, which covers them wherever it fills the screen; they show only where
    // a picture of another shape leaves room, in the camera's tint.
    TumboImage { id: topBand; anchors { left: parent.left; right: parent.right; top: parent.top } height: parent.height / 2; solid: true }
    TumboImage { id: bottomBand; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: parent.height / 2; solid: true }
    // As wide as the screen allows while the picture's whole height fits: on a wide phone a picture as wide as the
    // screen would lose its lower part, where the cubes right before the robot are seen.
    Item {
        id: container
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * picture.width / picture.height)
        height: parent.height

        RawImage {
            id: picture
            anchors.centerIn: parent
            width: 320
            height: 240
            // Scaled up many times, so that it is filtered rather than blocky.
            smooth: true
            antialiasing: true
            material: Material { shader: "TwoColorTint"; parameters: ({_TopColor: "white", _BottomColor: "white"}) }
        }
    }
    // Its tint changes only from top to bottom, so a strip of it is painted and stretched across.
    TumboImage {
        id: shade
        width: 4
        height: parent.height
        transform: Scale { xScale: feed.width / shade.width }
        solid: true
        material: Material { shader: "TwoColorTint"; parameters: ({_TopColor: "transparent", _BottomColor: "transparent"}) }
    }
    Panel {
        id: focusFrame

        readonly property rect target: feed.focusedFrame
        readonly property real targetTop: Math.max(target.y, 0)
        readonly property real targetBottom: Math.min(target.y + target.height, feed.height)
        readonly property bool fitsBelow: targetBottom + Look.smallGap + height <= feed.height - Look.smallGap
        readonly property bool fitsRight: target.x + target.width + Look.smallGap + width <= feed.width - Look.smallGap
        readonly property bool fitsLeft: target.x - Look.smallGap - width >= Look.smallGap

        objectName: "focus_frame"
        // Under the frame; where the picture ends below, beside it, level with what of it is seen. Over the frame it
        // would stand under whatever is seen higher up, a face most often, and read as that one's name.
        x: Math.max(Look.smallGap, Math.min(feed.width - width - Look.smallGap,
            fitsBelow || !(fitsRight || fitsLeft) ? target.x + (target.width - width) / 2
            : fitsRight ? target.x + target.width + Look.smallGap : target.x - width - Look.smallGap))
        y: Math.max(Look.smallGap, Math.min(feed.height - height - Look.smallGap,
            fitsBelow ? targetBottom + Look.smallGap : (targetTop + targetBottom - height) / 2))
        width: focusLabel.implicitWidth + 2 * Look.gap
        height: Look.touch
        radius: Look.round
        color: Look.shade

        LegacyLabel {
            id: focusLabel
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 900)
            height: Look.bodySize * 1.4
            color: Look.cream
            centered: true
            maxLines: 1
        }
    }
    LegacyLabel {
        id: debugLabel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Look.margin }
        height: Look.captionSize * 3
        fontSize: Look.captionSize
        color: Look.cream
        maxLines: 3
    }
}
