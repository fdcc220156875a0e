import Tumbo.Ui

// The night sky behind every screen. It fills its parent.
Rectangle {
    id: sky

    property color topColor: Look.night
    property color bottomColor: Look.dusk

    component Moon: TumboImage { sprite: "art:controls/disc"; color: Look.faded(Look.white, 0.05); height: width }

    anchors.fill: parent
    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: sky.topColor }
        GradientStop { position: 1; color: sky.bottomColor }
    }

    Moon { x: sky.width - 590; y: -480; width: 840 }
    Moon { x: -330; y: sky.height - 450; width: 1050 }
}
