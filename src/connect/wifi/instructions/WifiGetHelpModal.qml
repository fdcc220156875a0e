import Tumbo.Ui

BaseModal {
    lumEventDialogName: "wifi_get_help_modal"
    dimBackground: true
    closeDialogOnTapOutside: true
    optionalCloseDialogTumboButton: close

    DialogCard {
        width: 1640
        height: 980
        title: "#wifi.help.title"
        picture: "robot/curious"
        pictureSize: 400

        ListRow { icon: "plug-fill"; iconColor: Look.sun; text: "#wifi.help.power"; detail: "#wifi.help.power.detail" }
        ListRow { icon: "key-fill"; iconColor: Look.mint; text: "#wifi.help.password"; detail: "#wifi.help.password.detail" }
        ListRow { icon: "wifi"; iconColor: Look.sky; text: "#wifi.help.internet"; detail: "#wifi.help.internet.detail" }
        CloseButton { id: close }
    }
}
