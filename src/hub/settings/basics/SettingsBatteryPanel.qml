import Tumbo.Ui
import Tumbo.Hub

SettingsBatteryPanel {
    Layout.minimumWidth: 780
    Layout.fillHeight: true
    tumboBatteryText: robot.level
    cubeBatteryTexts: [one.level, two.level, three.level]

    SettingsCard {
        title: "#settings.batteryPanel.title"
        icon: "battery-charging"
        iconColor: Look.sun

        BatteryRow { id: robot; sprite: "art:robot/neutral"; text: "#settings.batteryPanel.robot" }
        BatteryRow { id: one; sprite: "art:cube-one"; text: "#settings.batteryPanel.cubeOne" }
        BatteryRow { id: two; sprite: "art:cube-two"; text: "#settings.batteryPanel.cubeTwo" }
        BatteryRow { id: three; sprite: "art:cube-three"; text: "#settings.batteryPanel.cubeThree" }
    }
}
