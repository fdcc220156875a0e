import Tumbo.Ui

ScreenFrame {
    title: "Buttons and inputs"
    leading: BackButton {}
    trailing: [IconButton { icon: "question-lg" }, IconButton { icon: "gear-fill" }, CloseButton {}]

    ButtonRow {
        PrimaryButton { text: "#button.continue"; alwaysShowGlintWhenEnabled: true }
        SecondaryButton { text: "#button.maybeLater" }
        DangerButton { text: "#button.quit" }
        PrimaryButton { text: "#button.play"; icon: "volume-up-fill"; color: Look.mint }
        PrimaryButton { text: "#button.next"; interactable: false }
        PrimaryButton { text: "#button.again"; locked: true }
    }
    ButtonRow {
        ChoiceButton { text: "#button.yes"; showPressedStateOnRelease: true }
        ChoiceButton { text: "#button.no" }
        HoldButton { objectName: "hold"; text: "#button.leave" }
        LegacyButton { text: "#button.retry"; color: Look.sun }
        SwitchButton {}
        BusySpinner {}
    }
    RowLayout {
        spacing: Look.gap

        ScrollArea {
            ListRow { icon: "music-note-beamed"; text: "Music"; ValueSlider { value: 0.6 } }
            ListRow { icon: "bell-fill"; iconColor: Look.sun; text: "Reminders"; detail: "When Tumbo misses you"; ToggleSwitch {} }
            RowButton { icon: "wifi"; iconColor: Look.mint; text: "Tumbo_4F2A"; detail: "Tap to join" }
            RowButton { text: "#button.help"; locked: true }
        }
        Card {
            Layout.preferredWidth: 720
            Layout.fillHeight: true

            ColumnLayout {
                anchors { fill: parent; margins: Look.gap + 8 }
                TextBox { placeholder: "Your name" }
                RowLayout {
                    ValueSlider { value: 0.3; Layout.fillWidth: true }
                    ToggleSwitch { isOn: true }
                }
                RowLayout {
                    StickySlider { restingSliderValue: 0.5; Layout.fillWidth: true }
                    LegacyCloseButton {}
                }
            }
        }
    }
}
