import Tumbo.Ui
import Tumbo.Hub

// One trick of the tricks page: its picture, its name and its price, or a lock while it is still to come.
SparkCellAsset {
    id: cell

    width: 440
    height: 600
    trickIcon: icon
    trickTitleText: title
    sparksButton: button
    sparkCountText: cost
    sparkCostContainer: price
    grayScaleMaterial: grey
    lockedIcon: lock
    sparkDimmerTemplate: Item {
        anchors.fill: price
        visible: false

        Panel { anchors.fill: parent; radius: Look.round; color: Look.ink }
    }
    lockedComingSoonTextOptional: badge
    toastPrefab: "ToastModal.qml"

    TumboLayoutElement {}
    CardButton {
        id: button
        anchors.fill: parent

        // Placed by plain positions and sizes rather than by a column or by anchors, and with plain labels, since a
        // page has many cards: the picture takes what the title and the price leave. For the same reason the sizes and colours below are `Look`'s
        // written out, rather than bound to it: each binding costs every card its making. The plates are panels drawn
        // as solid images, without the panel's own look that they would replace.
        TumboImage {
            solid: true
            x: 18
            y: 18
            width: parent.width - 36
            height: title.y - 16 - y
            radius: 28 // smallRadius
            color: "#E4DEF5" // mist

            TumboImage { id: icon; anchors { fill: parent; margins: 16 } }
            QuorGrayscaleIcon { id: grey; imageToGrayscale: icon }
        }
        TumboText {
            id: title
            x: 18
            y: price.y - 16 - height
            width: parent.width - 36
            height: implicitHeight
            color: "#23204A" // ink
            fontSize: 42 // bodySize
            bold: true
            maxLines: 2
            horizontalAlignment: Text.AlignHCenter
        }
        // Both parts have fixed widths, so they are placed by anchors rather than by a row.
        TumboImage {
            id: price
            solid: true
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
            width: 214 // the stars, 12 between, the count, and a gap either side
            height: 84
            radius: 9999 // round
            color: "#FFC53D" // sun

            TumboImage { id: stars; x: 32; anchors.verticalCenter: parent.verticalCenter; sprite: "icon:stars"; width: 48; height: 48; color: "#23204A" }
            TumboText { id: cost; anchors { left: stars.right; leftMargin: 12; verticalCenter: parent.verticalCenter } color: "#23204A"; fontSize: 42; bold: true; width: 90; maxLines: 1 }
        }
        IconBadge { id: lock; anchors.top: parent.top; anchors.right: parent.right; anchors.margins: 32; name: "lock-fill"; size: 88; color: "#23204A"; iconColor: "#FFF6E8" }
        // Made when it is shown.
        Loader {
            id: badge
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -24 }
            visible: false
            active: false
            onVisibleChanged: if (visible) active = true
            sourceComponent: Panel {
                width: soon.width + 2 * Look.gap
                height: 72
                radius: Look.round
                color: Look.coral

                CaptionLabel { id: soon; anchors.centerIn: parent; width: 340; centered: true; bold: true; maxLines: 1; color: Look.ink; text: "#unlockable.ComingSoon.Badge" }
            }
        }
    }
}
