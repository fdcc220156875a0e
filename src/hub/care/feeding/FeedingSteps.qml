import Tumbo.Ui

// How to feed, in three pictures. The one that is due at this charge is lit, and moves.
RowLayout {
    id: steps

    property real charge: 0
    property bool hasCube: true
    readonly property int current: !hasCube ? 0 : charge > 0.99 ? 3 : charge > 0.02 ? 2 : 1
    readonly property list<TumboText> numberLabels: [shake.numberLabel, fill.numberLabel, serve.numberLabel]

    component Shaking: SequentialAnimation {
        loops: Animation.Infinite
        alwaysRunToEnd: true

        NumberAnimation { to: 14; duration: 110; easing.type: Easing.OutSine }
        NumberAnimation { to: -14; duration: 220; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 110; easing.type: Easing.InSine }
    }

    spacing: Look.gap - 8

    FeedingStep {
        id: shake
        text: "#care.feed.step.shake"
        isCurrent: steps.current === 1

        TumboImage { anchors.fill: parent; sprite: "art/shake-lines.svg" }
        Cube {
            anchors.centerIn: parent
            color: Look.sky

            Shaking on rotation { running: shake.isCurrent && steps.visible }
        }
    }
    FeedingStep {
        id: fill
        text: "#care.feed.step.fill"
        isCurrent: steps.current === 2

        TumboImage { anchors.centerIn: parent; width: 300; height: 300; sprite: "art:controls/disc"; color: Look.faded(Look.white, 0.7) }
        TumboImage {
            anchors.centerIn: parent
            width: 300
            height: 300
            sprite: "art:controls/disc"
            color: Look.sun
            fillMethod: TumboImage.Radial360
            fillOrigin: 2
            fillAmount: steps.current > 1 ? steps.charge : 0.75
        }
        Cube {
            anchors.centerIn: parent
            width: 180
            color: Look.sky

            Icon { anchors { centerIn: parent; verticalCenterOffset: -4 } name: "lightning-charge-fill"; size: 56 }
            Shaking on rotation { running: fill.isCurrent && steps.visible }
        }
    }
    FeedingStep {
        id: serve
        text: "#care.feed.step.serve"
        isCurrent: steps.current === 3

        Robot { x: 50; y: 10; width: 260; height: 312; mood: serve.isCurrent ? "love" : "curious"; headTilt: 8; alive: serve.isCurrent }
        Cube {
            x: 316
            y: 180
            width: 124
            height: 130

            Icon { anchors { centerIn: parent; verticalCenterOffset: -3 } name: "lightning-charge-fill"; size: 40 }
            Sparkles { anchors { fill: parent; margins: -16 } starSize: 40; looping: serve.isCurrent }
        }
    }
}
