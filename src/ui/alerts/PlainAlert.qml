import Tumbo.Ui

AlertModal {
    id: alert

    readonly property alias card: card
    readonly property var picturesByAlert: ({
        "game_needs_more_cubes_alert": "cubes",
        "tumbo_driving_off_charger_alert": "robot-on-charger",
        "tumbo_dizzy_alert": "robot/dizzy",
        "tumbo_has_hiccups_alert": "robot/surprised",
        "tumbo_off_treads_alert": "robot/surprised",
        "tumbo_off_treads_by_user_alert": "robot/surprised",
        "quick_snack_alert": "robot/wink",
        "os_not_supported": "robot-and-phone",
        "repair_severe_alert": "robot-repair",
        "energy_severe_alert": "robot/tired",
        "sleep_tumbo_from_settings_alert": "robot/tired",
        "sleep_tumbo_on_charger_alert": "robot-on-charger",
        "tumbo_going_to_sleep_alert": "robot/asleep",
        "enroll_first_time_finished_alert": "robot/love",
        "enroll_time_out_alert": "robot/sad",
        "delete_enrolled_face_alert": "robot/sad",
        "save_failed_alert": "robot/sad",
    })

    lumEventDialogName: "plain_alert"
    dimBackground: true
    alertTitleText: card.titleLabel
    alertMessageText: card.textLabel
    primaryButton: card.primaryButton
    secondaryButton: card.secondaryButton
    optionalCloseDialogButton: card.legacyCloseButton
    optionalCloseDialogTumboButton: card.closeButton

    AlertCard { id: card; picture: alert.picturesByAlert[alert.lumEventDialogName] ?? "robot/curious" }
}
