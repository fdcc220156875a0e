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
    sparkDimmerOptional: dimmer
    lockedComingSoonTextOptional: badge
    toastPrefab: "ToastModal.qml"

    TumboLayoutElement {}
    CardButton {
        id: button
        anchors.fill: parent

        ColumnLayout {
            anchors { fill: parent; margins: 18; bottomMargin: 26 }
            spacing: Look.smallGap

            Panel {
                radius: Look.smallRadius
                color: Look.mist
                Layout.fillWidth: true
                Layout.fillHeight: true

                TumboImage { id: icon; anchors { fill: parent; margins: Look.smallGap } }
                QuorGrayscaleIcon { id: grey; imageToGrayscale: icon }
            }
            HeadingLabel { id: title; centered: true; maxLines: 2; fontSize: Look.bodySize; Layout.fillHeight: false }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 84

                Panel {
                    id: price
                    anchors.centerIn: parent
                    width: priceRow.implicitWidth + 2 * Look.gap
                    height: parent.height
                    radius: Look.round
                    color: Look.sun

                    Row {
                        id: priceRow
                        anchors.centerIn: parent
                        spacing: Look.smallGap - 4

                        Icon { name: "stars"; size: 48; color: Look.ink; anchors.verticalCenter: parent.verticalCenter }
                        BodyLabel { id: cost; bold: true; width: 90; maxLines: 1; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
                Item {
                    id: dimmer
                    anchors.fill: price
                    visible: false

                    Item { anchors.fill: parent; Panel { anchors.fill: parent; radius: Look.round; color: Look.ink } }
                }
            }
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
