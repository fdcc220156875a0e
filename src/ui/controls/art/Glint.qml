import Tumbo.Ui

// A band of light that now and then crosses its parent, in the shape of `sprite`.
QuorAnimateGlint {
    property alias sprite: mask.sprite

    anchors.fill: parent
    maskImage: mask

    TumboImage { id: mask; anchors.fill: parent; sprite: "art:controls/pill-flat" }
}
