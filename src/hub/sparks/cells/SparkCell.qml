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

        // Laid out by anchors rather than a column, and with plain labels, since a page has many cards: the picture
        // takes what the title and the price leave.
        Panel {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: title.top; margins: 18; bottomMargin: Look.smallGap }
            radius: Look.smallRadius
            color: Look.mist

            TumboImage { id: icon; anchors { fill: parent; margins: Look.smallGap } }
            QuorGrayscaleIcon { id: grey; imageToGrayscale: icon }
        }
        TumboText {
            id: title
            anchors { left: parent.left; right: parent.right; bottom: price.top; leftMargin: 18; rightMargin: 18; bottomMargin: Look.smallGap }
            height: implicitHeight
            color: Look.ink
            fontSize: Look.bodySize
            bold: true
            maxLines: 2
            horizontalAlignment: Text.AlignHCenter
        }
        // Both parts have fixed widths, so they are placed by anchors rather than by a row.
        Panel {
            id: price
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
            width: stars.width + Look.smallGap - 4 + cost.width + 2 * Look.gap
            height: 84
            radius: Look.round
            color: Look.sun

            TumboImage { id: stars; x: Look.gap; anchors.verticalCenter: parent.verticalCenter; sprite: "icon:stars"; width: 48; height: 48; color: Look.ink }
            TumboText { id: cost; anchors { left: stars.right; leftMargin: Look.smallGap - 4; verticalCenter: parent.verticalCenter } color: Look.ink; fontSize: Look.bodySize; bold: true; width: 90; maxLines: 1 }
        }
        IconBadge { id: lock; anchors.top: parent.top; anchors.right: parent.right; anchors.margins: Look.gap; name: "lock-fill"; size: 88; color: Look.ink; iconColor: Look.cream }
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
