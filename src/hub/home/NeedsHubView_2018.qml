import Tumbo.Ui
import Tumbo.Hub
import "../rewards" as Rewards

NeedsHubView_2018 {
    id: hub
    lumEventDialogName: "needs_hub_view"
    modals {
        needsRepairModalPrefab: "../care/repair/NeedsRepairModal_2018.qml"
        needsEnergyModalPrefab: "../care/feeding/NeedsEnergyModal.qml"
        helpTipsModalPrefab: "HelpTipsModal.qml"
        settingsModalPrefab { assetBundle: "basic_ui_prefabs"; assetDataName: "SettingsModal" }
    }
    metersWidgetPrefab: "HubMeters.qml"
    metersAnchor: meters
    settingsButton: settings
    settingsAlertImage: cubeMissing
    helpButton: help
    titleLogoImage: logo
    onboardingBlockoutImage: blockout
    carouselScroll: carousel

    NightBackdrop {}
    Carousel {
        id: carousel
        anchors { left: parent.left; right: parent.right; top: meters.bottom; bottom: parent.bottom }
    }
    Item {
        anchors { left: meters.left; right: meters.right; top: parent.top; bottom: meters.top }

        TumboImage { id: logo; x: Look.smallGap; anchors.verticalCenter: parent.verticalCenter; width: 364; height: 84; sprite: "art/logo.svg" }
        BehaviorLine {
            anchors { left: logo.right; right: topButtons.left; leftMargin: Look.gap; rightMargin: Look.gap; verticalCenter: parent.verticalCenter }
        }
        Row {
            id: topButtons
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Look.gap - 8

            SparksCounter { anchors.verticalCenter: parent.verticalCenter; height: 104 }
            IconButton { id: help; icon: "question-lg" }
            IconButton {
                id: settings
                icon: "gear-fill"

                IconBadge { id: cubeMissing; x: settings.width - 42; y: -8; size: 56; name: "exclamation-lg"; color: Look.coral; visible: false }
            }
        }
    }
    Item {
        // Under the meters' row at its start, clear of the focused card and of the tutorial's balloons, which hang
        // from the play and energy meters and tell of the stars.
        anchors { left: meters.left; right: meters.right; top: meters.bottom; bottom: parent.bottom }

        Rewards.HubStarBar {
            anchors { top: parent.top; topMargin: 8; left: parent.left }
            scale: 0.8
            transformOrigin: Item.TopLeft
        }
    }
    Panel { id: blockout; anchors.fill: parent; radius: 0; color: Look.veil; visible: false }
    MetersPlace { id: meters }
    // At the tutorial's end, what comes covers the hub while the robot makes ready for it, and takes every tap.
    TapArea {
        objectName: "making_way_cover"
        anchors.fill: parent
        visible: hub.isMakingWay

        NightBackdrop {}
        Column {
            anchors.centerIn: parent
            spacing: Look.gap
            BusySpinner { anchors.horizontalCenter: parent.horizontalCenter; size: 180 }
            HeadingLabel { text: "#faceEnrollment.enterName.firstMeeting"; centered: true; color: Look.cream; width: 1500; maxLines: 2 }
        }
    }
}
