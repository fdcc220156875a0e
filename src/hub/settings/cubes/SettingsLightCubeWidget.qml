import Tumbo.Ui
import Tumbo.Hub

SettingsLightCubeWidget {
    component Mark: IconBadge { size: 76 }

    Layout.fillWidth: true
    Layout.fillHeight: true
    cubeButton: button
    cubeIconImage: cube
    cubeIconBackgroundImage: halo
    cubeStatueIconImage: status
    disconnectedIndicator: missing
    batteryHighIndicator: fine
    batteryLowIndicator: weak
    cubeIcons: ["art:cube-one", "art:cube-two", "art:cube-three"]

    CardButton {
        id: button
        anchors.fill: parent
        color: Look.lilac

        TumboImage { id: halo; anchors { fill: parent; margins: Look.smallGap / 2 } sprite: "art:controls/disc"; opacity: 0.25 }
        TumboImage { id: cube; anchors { fill: parent; margins: Look.gap + 8 } }
    }
    Item {
        anchors { right: parent.right; top: parent.top; margins: -8 }
        width: missing.size
        height: width

        Mark { id: missing; name: "x-lg"; color: Look.coral }
        Item {
            id: status
            Mark { id: fine; sprite: "art:controls/check"; color: Look.mint }
            Mark { id: weak; name: "battery"; color: Look.sun }
        }
    }
}
