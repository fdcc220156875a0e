import Tumbo.Ui
import Tumbo.Hub

SettingsVersionsPanel {
    id: panel

    property bool showsRobot: true

    Layout.minimumWidth: 880
    Layout.fillHeight: true
    appVersionLabel: app.value
    deviceIDLabel: device.value
    appRunLabel: run.value
    tumboVersionLabel: firmware.value
    serialNumberLabel: serial.value
    tumboColorLabel: paint.value
    bodyHWVersionLabel: hardware.value
    supportButton: support
    supportInfoModalPrefab: "SettingsSupportInfoModal.qml"
    eraseTumboButton: showsRobot ? erase : null

    SettingsCard {
        title: "#settings.versionPanel.title"
        icon: "info-lg"
        iconColor: Look.mint
        spacing: Look.smallGap / 2

        SettingsPicture { visible: !panel.showsRobot; name: "robot-and-phone"; color: Look.sun; Layout.bottomMargin: Look.smallGap }
        VersionRow { id: app; text: "#settings.versionPanel.label.appVersion" }
        VersionRow { id: device; objectName: "version_row_deviceId"; text: "#settings.versionPanel.label.deviceId"; copied: panel.copiedRow === "deviceId"; onTapped: panel.copyRow("deviceId") }
        VersionRow { id: run; objectName: "version_row_appRun"; text: "#settings.versionPanel.label.appRun"; copied: panel.copiedRow === "appRun"; onTapped: panel.copyRow("appRun") }
        Panel { visible: panel.showsRobot; implicitHeight: 4; Layout.fillWidth: true }
        VersionRow { id: firmware; visible: panel.showsRobot; text: "#settings.versionPanel.label.tumboVersion" }
        VersionRow { id: serial; visible: panel.showsRobot; text: "#settings.versionPanel.label.serialNumber" }
        VersionRow { id: paint; visible: panel.showsRobot; text: "#settings.versionPanel.label.tumboColor" }
        VersionRow { id: hardware; visible: panel.showsRobot; text: "#settings.versionPanel.label.bodyHWVersion" }
        RowLayout {
            spacing: Look.smallGap
            Layout.fillHeight: false
            Layout.topMargin: Look.smallGap
            Layout.alignment: Qt.AlignBottom

            PrimaryButton { id: support; text: "#settings.supportView.button"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            DangerButton {
                id: erase
                visible: panel.showsRobot
                text: "#settings.versionPanel.eraseTumboButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}
