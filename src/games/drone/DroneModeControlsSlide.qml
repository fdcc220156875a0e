import Tumbo.Ui
import Tumbo.Games

// Drone mode's screen: the camera across it, the speed control on the left, head and lift on the right, and the
// buttons for what the robot sees along the bottom. By day it is cream and mint; night vision turns it green.
DroneModeControlsSlide {
    id: panel

    speedThrottle: speed
    speedThrottleBackgrounds: [speedPlate]
    headTiltSlider: head
    liftSlider: lift
    quitDroneModeButton: quitDay
    quitDroneModeButtonNight: quitNight
    howToPlayButton: helpDay
    howToPlayButtonNight: helpNight
    howToPlayModalPrefab: "DroneModeHowToPlayModal.qml"
    nightVisionButton: nightVision
    headLiftToggleButton: headOrLift
    cameraFeed: camera
    faceButtonContainer: faceButtons
    petButtonContainer: petButtons
    cubeInLiftButtonContainer: cubeInLiftButtons
    cubeNotInLiftButtonContainer: cubeButtons
    droneModeActionButtonPrefab: "DroneModeActionButton.qml"
    daytimeColors: day
    nightVisionColors: night
    tiltText: tiltLabel
    debugText: debugLabel
    droneModeRobotCameraPrefab: "DroneModeRobotCamera.qml"
    // The speed control rests between reverse and forward.
    reverseThreshold: 0.3
    forwardThreshold: 0.5
    turboThreshold: 0.92
    anchors.fill: parent

    DroneModeColorSet {
        id: day
        buttonColor: "#8C23204A"
        unfocusedReticleFillColor: "#2EFFF6E8"
        unfocusedReticleStrokeColor: Look.cream
        focusedReticleFillColor: "#4D35D0A0"
        focusedReticleStrokeColor: Look.mint
        topCameraColor: "white"
        bottomCameraColor: "white"
        topGradientColor: "#4023204A"
        bottomGradientColor: "#1023204A"
        speedSliderHandleSprites: SpriteState { highlighted: "art/handle-day.svg"; pressed: "art/handle-pressed.svg" }
        headSliderHandleSprites: SpriteState { highlighted: "art/handle-day.svg"; pressed: "art/handle-pressed.svg" }
        liftSliderHandleSprites: SpriteState { highlighted: "art/handle-day.svg"; pressed: "art/handle-pressed.svg" }
        objectsToShow: [quitDay, helpDay]
        objectsToHide: [quitNight, helpNight, nightGlow]
    }
    DroneModeColorSet {
        id: night
        buttonColor: "#A6103A1E"
        unfocusedReticleFillColor: "transparent"
        unfocusedReticleStrokeColor: "#9CFFB8"
        focusedReticleFillColor: "transparent"
        focusedReticleStrokeColor: "#9CFFB8"
        topCameraColor: "#7CFF9E"
        bottomCameraColor: "#2FA05A"
        topGradientColor: "#66051A0C"
        bottomGradientColor: "#33051A0C"
        speedSliderHandleSprites: SpriteState { highlighted: "art/handle-night.svg"; pressed: "art/handle-pressed.svg" }
        headSliderHandleSprites: SpriteState { highlighted: "art/handle-night.svg"; pressed: "art/handle-pressed.svg" }
        liftSliderHandleSprites: SpriteState { highlighted: "art/handle-night.svg"; pressed: "art/handle-pressed.svg" }
        objectsToShow: [quitNight, helpNight, nightGlow]
        objectsToHide: [quitDay, helpDay]
    }

    DroneCameraView { id: camera }
    TumboImage {
        id: nightGlow
        anchors.fill: parent
        visible: false
        solid: true
        color: "#1A7CFF9E"
    }

    // Speed: up to drive, higher for turbo, down to back up.
    // The plate goes with the control, which an iPhone X moves away from its notch.
    StickySlider {
        id: speed
        anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter; verticalCenterOffset: Look.margin }
        width: 200
        height: Math.min(parent.height - 560, 760) - 2 * Look.gap
        vertical: true
        restingSliderValue: 0.4
        value: 0.4
        color: Look.mint
        automationId: "drone_speed_slider"

        Panel {
            id: speedPlate
            anchors { fill: parent; topMargin: -Look.gap; bottomMargin: -Look.gap }
            z: -1
            radius: Look.round
            color: "white"

            Icon { name: "rocket-takeoff-fill"; size: 64; color: Look.sun; anchors { top: parent.top; topMargin: Look.gap; horizontalCenter: parent.horizontalCenter } }
            Icon { name: "caret-up-fill"; size: 56; color: Look.cream; anchors { top: parent.top; topMargin: parent.height * 0.3; horizontalCenter: parent.horizontalCenter } }
            Icon { name: "caret-down-fill"; size: 56; color: Look.cream; anchors { bottom: parent.bottom; bottomMargin: Look.gap; horizontalCenter: parent.horizontalCenter } }
        }
    }

    // Head or lift, as the toggle above them says.
    Panel {
        id: jointPlate
        anchors { right: parent.right; rightMargin: Look.margin; verticalCenter: parent.verticalCenter; verticalCenterOffset: Look.margin }
        width: 200
        height: speedPlate.height
        radius: Look.round
        color: "#8C23204A"

        ValueSlider {
            id: head
            anchors { fill: parent; topMargin: Look.gap; bottomMargin: Look.gap }
            vertical: true
            minValue: -25
            maxValue: 45
            color: Look.sky
            automationId: "drone_head_slider"
        }
        ValueSlider {
            id: lift
            anchors { fill: parent; topMargin: Look.gap; bottomMargin: Look.gap }
            vertical: true
            minValue: 0
            maxValue: 1
            color: Look.sun
            automationId: "drone_lift_slider"
        }
    }
    TumboToggleButton {
        id: headOrLift
        anchors { horizontalCenter: jointPlate.horizontalCenter; bottom: jointPlate.top; bottomMargin: Look.gap }
        width: 200
        height: Look.touch + Look.lip
        startOn: true
        shownWhenOn: headFace
        shownWhenOff: liftFace

        IconBadge { id: headFace; anchors.fill: parent; name: "eye-fill"; color: Look.sky; size: Look.touch }
        IconBadge { id: liftFace; anchors.fill: parent; name: "box-seam-fill"; color: Look.sun; size: Look.touch; visible: false }
        Binding { target: head; property: "visible"; value: headFace.visible }
        Binding { target: lift; property: "visible"; value: liftFace.visible }
    }

    QuitMinigameButton {
        id: quitDay
        quitButtonInstance: quitDayButton
        anchors { left: parent.left; top: parent.top; margins: Look.margin / 2 }
        width: Look.touch
        height: Look.touch + Look.lip

        IconButton { id: quitDayButton; anchors.fill: parent; icon: "x-lg"; color: Look.cream; textColor: Look.ink }
    }
    QuitMinigameButton {
        id: quitNight
        quitButtonInstance: quitNightButton
        anchors.fill: quitDay
        visible: false

        IconButton { id: quitNightButton; anchors.fill: parent; icon: "x-lg"; color: "#2FA05A"; textColor: Look.ink }
    }
    TumboToggleButton {
        id: nightVision
        anchors { left: parent.left; bottom: parent.bottom; margins: Look.margin / 2; leftMargin: Look.margin + (200 - width) / 2 }
        width: Look.touch
        height: Look.touch + Look.lip
        startOn: false
        shownWhenOn: moon
        shownWhenOff: sun

        IconBadge { id: moon; anchors.fill: parent; name: "moon-stars-fill"; color: "#7CFF9E"; size: Look.touch }
        IconBadge { id: sun; anchors.fill: parent; name: "brightness-high-fill"; color: Look.sun; size: Look.touch }
    }
    Item {
        anchors { right: parent.right; top: parent.top; margins: Look.margin / 2 }
        width: Look.touch
        height: Look.touch + Look.lip

        IconButton { id: helpDay; anchors.fill: parent; icon: "question-lg"; color: Look.cream; textColor: Look.ink }
        IconButton { id: helpNight; anchors.fill: parent; icon: "question-lg"; color: "#2FA05A"; textColor: Look.ink; visible: false }
    }

    // One row of buttons at a time, for what is in focus.
    Item {
        anchors { left: speed.right; right: jointPlate.left; bottom: parent.bottom; margins: Look.margin / 2 }
        height: Look.touch + Look.lip

        Row { id: cubeButtons; anchors.centerIn: parent; spacing: Look.gap; visible: false }
        Row { id: cubeInLiftButtons; anchors.centerIn: parent; spacing: Look.gap; visible: false }
        Row { id: faceButtons; anchors.centerIn: parent; spacing: Look.gap; visible: false }
        Row { id: petButtons; anchors.centerIn: parent; spacing: Look.gap; visible: false }
    }

    LegacyLabel {
        id: tiltLabel
        anchors { left: speed.right; top: parent.top; margins: Look.margin; topMargin: 200 }
        width: 600
        height: Look.captionSize * 6
        fontSize: Look.captionSize
        color: Look.cream
        maxLines: 6
        visible: false
    }
    LegacyLabel {
        id: debugLabel
        anchors { right: jointPlate.left; top: parent.top; margins: Look.margin; topMargin: 200 }
        width: 600
        height: Look.captionSize * 8
        fontSize: Look.captionSize
        color: Look.cream
        maxLines: 8
        visible: false
    }
}
