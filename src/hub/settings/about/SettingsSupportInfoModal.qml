import Tumbo.Ui
import Tumbo.Hub

SettingsSupportInfoModal {
    component Tip: RowLayout {
        property alias icon: badge.name
        property alias color: badge.color
        property alias text: label.text

        spacing: Look.gap - 8

        IconBadge { id: badge; size: 88 }
        BodyLabel { id: label }
    }

    lumEventDialogName: "support_info_modal"
    dimBackground: true
    closeDialogOnTapOutside: true
    optionalCloseDialogTumboButton: close
    restoreTumboButton: restore
    restoreTumboClarificationText: restoreTip

    DialogCard {
        implicitWidth: 1700
        picture: "robot-repair"
        haloColor: Look.sun
        title: "#settings.supportView.title"

        Tip { icon: "lightning-charge-fill"; color: Look.sun; text: "#settings.supportView.charge" }
        Tip { icon: "wifi"; color: Look.sky; text: "#settings.supportView.wifi" }
        Tip { icon: "people-fill"; color: Look.mint; text: "#settings.supportView.ask" }
        Tip { id: restoreTip; icon: "clock-history"; text: "#settings.supportView.restoreClarification" }
        CloseButton { id: close }
        SecondaryButton { id: restore; text: "#settings.supportView.restoreTumboButton" }
    }
}
