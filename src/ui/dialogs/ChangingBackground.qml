import Tumbo.Ui

BackgroundColorController {
    anchors.fill: parent
    fromBackgroundImage: from
    toBackgroundImage: to
    yellowBGGradient: "art/background-yellow.svg"
    boneBGGradient: "art/background-bone.svg"
    beigeBGGradient: "art/background-beige.svg"
    tintMeBGGradient: "art/background-tint-me.svg"
    backgroundColorTransition_sec: 0.4

    TumboImage { id: from; anchors.fill: parent; preserveAspect: false }
    TumboImage { id: to; anchors.fill: parent; preserveAspect: false }
}
