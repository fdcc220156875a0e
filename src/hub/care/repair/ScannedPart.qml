import Tumbo.Ui
import Tumbo.Hub

// One part in the scan's result: a row of the list, and a mark on the robot. Both are buttons while it is damaged.
Item {
    id: part

    property string name
    property url picture
    property bool isScanned: false
    property Item bench: part
    property point markAt
    property Item tuneUpTitle: part
    readonly property bool isDamaged: alarm.visible
    readonly property RepairPartElements elements: RepairPartElements {
        buttons: [rowButton, markButton]
        damagedElements: [alarm]
        repairedElements: [sound, tick]
        tuneUpTitle: part.tuneUpTitle
    }

    component Line: RowLayout {
        property alias picture: image.sprite
        property alias name: heading.text
        property alias status: note.text

        anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap + 112 }
        spacing: Look.gap

        TumboImage { id: image; Layout.preferredWidth: 120; Layout.preferredHeight: 112 }
        HeadingLabel { id: heading }
        BodyLabel { id: note; maxLines: 1; horizontalAlignment: Text.AlignRight }
    }
    component Status: IconBadge {
        anchors { right: parent.right; rightMargin: Look.gap; verticalCenter: parent.verticalCenter }
        size: 88
    }

    Layout.fillWidth: true
    Layout.preferredHeight: 156

    Panel {
        anchors { fill: parent; bottomMargin: 12 }
        visible: !part.isScanned

        Line { picture: part.picture; name: part.name }
        BusySpinner { anchors { right: parent.right; rightMargin: Look.gap + 8; verticalCenter: parent.verticalCenter } size: 72 }
    }
    Item {
        anchors.fill: parent
        visible: part.isScanned

        NumberAnimation on scale { running: part.isScanned; from: 0.9; to: 1; duration: Look.springy; easing.type: Easing.OutBack }

        Panel {
            id: sound
            anchors { fill: parent; bottomMargin: 12 }

            Line { picture: part.picture; name: part.name; status: "#care.repair.partFine" }
            Status { sprite: "art:controls/check"; color: Look.mint }
        }
        CardButton {
            id: rowButton
            anchors.fill: parent
            color: Look.coral

            Line { picture: part.picture; name: part.name; status: "#care.repair.partDamaged" }
            Status { name: "wrench"; color: Look.cream }
        }
    }
    Item {
        parent: part.bench
        x: part.markAt.x
        y: part.markAt.y
        visible: part.isScanned

        IconBadge { id: tick; anchors.centerIn: parent; size: 72; sprite: "art:controls/check"; color: Look.cream }
        TumboImage {
            id: alarm
            anchors { centerIn: parent; verticalCenterOffset: -4 }
            width: 170
            height: 170
            sprite: "art:controls/disc"
            color: Look.faded(Look.coral, 0.45)

            SequentialAnimation on scale {
                running: alarm.visible
                loops: Animation.Infinite

                NumberAnimation { to: 0.75; duration: 600; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
            }
        }
        IconButton { id: markButton; anchors.centerIn: parent; icon: "wrench"; color: Look.coral; textColor: Look.ink }
    }
}
