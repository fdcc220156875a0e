import Tumbo.Ui
import Tumbo.Hub

// A card of the older sparks page. Its width follows its picture.
PlayCard {
    id: card

    width: 745
    height: 700
    button: press
    icon: picture
    iconMask: frame
    sectionTitle: section
    outline: border
    background: tint
    title: heading
    description: body
    sparksContainer: cost
    sparksCostText: costText
    bottomBadgeContainer: badge
    bottomBadgeText: badgeText
    bottomBadgeOutline: badgeOutline
    bottomBadgeBackground: badgeTint
    popularBanner: popular
    flashContainer: sheen

    Layout.preferredWidth: width
    Layout.preferredHeight: height

    CaptionLabel { id: section; anchors { bottom: border.top; bottomMargin: Look.smallGap; left: parent.left } color: Look.softCream; maxLines: 1 }
    Panel { id: border; anchors { fill: parent; topMargin: 60; margins: -10 } radius: Look.radius + 10; color: Look.cream }
    CardButton {
        id: press
        anchors { fill: border; margins: 10 }

        ColumnLayout {
            anchors { fill: parent; margins: 18; bottomMargin: 26 }
            spacing: Look.smallGap

            Panel {
                id: frame
                clip: true
                radius: Look.smallRadius
                color: Look.white
                Layout.fillWidth: true
                Layout.fillHeight: true

                TumboImageGradient { id: tint; topColor: Look.lilac; bottomColor: Look.sky }
                TumboImage { id: picture; anchors { fill: parent; margins: Look.smallGap } }
                Item {
                    id: sheen
                    width: parent.width
                    height: 160
                    y: -height
                    Rectangle { anchors.fill: parent; rotation: -12; color: Look.faded(Look.white, 0.35) }
                }
            }
            HeadingLabel { id: heading; centered: true; fontSize: Look.bodySize; Layout.fillHeight: false }
            CaptionLabel { id: body; centered: true; maxLines: 2; color: Look.softInk; Layout.fillHeight: false }
            RowLayout {
                id: cost
                Layout.alignment: Qt.AlignHCenter
                Layout.fillHeight: false
                IconBadge { name: "stars"; size: 48; color: Look.sun }
                BodyLabel { id: costText; Layout.fillWidth: false; Layout.fillHeight: false }
            }
        }
        Item {
            id: badge
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -36 }
            width: badgeText.implicitWidth + 2 * Look.gap
            height: 72

            Panel { id: badgeOutline; anchors.fill: parent; anchors.margins: -6; radius: Look.round; color: Look.cream }
            Panel { anchors.fill: parent; radius: Look.round; color: Look.white; TumboImageGradient { id: badgeTint } }
            CaptionLabel { id: badgeText; anchors.centerIn: parent; color: Look.white; maxLines: 1 }
        }
        Panel {
            id: popular
            anchors { top: parent.top; right: parent.right; topMargin: -20; rightMargin: -12 }
            width: popularText.implicitWidth + 2 * Look.gap
            height: 76
            radius: Look.round
            color: Look.coral
            CaptionLabel { id: popularText; anchors.centerIn: parent; text: "#sparksView.banner.popular"; color: Look.ink; maxLines: 1 }
        }
    }
}
