import Tumbo.Ui

// The little "i" of the bonus bar. A touch on its parent, or on `hitArea`, tells when the next star can be earned.
TooltipBonusBarData {
    implicitWidth: 56
    implicitHeight: 56
    preferredDir: TooltipWidget.Up
    headerLocKeys: ["tooltip.bonusBar.title"]
    bodyLocKeys: ["tooltip.bonusBar.open", "tooltip.bonusBar.earned"]
    toolTipNotifIconImage: icon
    toolTipNotifIconGlint: glint
    toolTipNotifOnSprite: "icon:info-circle-fill"
    toolTipNotifOffSprite: "icon:info-circle"

    TumboImage { id: icon; anchors.fill: parent; color: Surface.dark ? Look.sun : Look.dusk }
    Glint { id: glint; sprite: "art:controls/disc" }
}
