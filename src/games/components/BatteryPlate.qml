import Tumbo.Ui
import Tumbo.Games

// The robot's battery on a small plate: the robot tinted by the battery's state, and the battery's icon.
BatteryWidget {
    tumboImage: robot
    batteryImage: battery
    batteryFullIcon: "icon:battery-full"
    batteryMediumIcon: "icon:battery-half"
    batteryLowIcon: "icon:battery"
    batteryChargingIcon: "icon:battery-charging"
    batteryFullColor: Look.mint
    batteryMediumColor: Look.sun
    batteryLowColor: Look.coral
    batteryChargingColor: Look.sky
    width: plate.width
    height: plate.height

    Panel {
        id: plate
        width: row.implicitWidth + 2 * Look.gap
        height: Look.touch
        radius: Look.round

        Row {
            id: row
            anchors.centerIn: parent
            spacing: Look.smallGap

            Icon { id: robot; name: "robot"; size: 64; color: Look.mint; anchors.verticalCenter: parent.verticalCenter }
            Icon { id: battery; name: "battery-full"; size: 72; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
