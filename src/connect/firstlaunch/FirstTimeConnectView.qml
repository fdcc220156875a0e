import Tumbo.Connect
import Tumbo.Ui

FirstTimeConnectView {
    component QuietButton: PrimaryButton { color: Look.plum; textColor: Look.cream; fontSize: Look.captionSize }

    lumEventDialogName: "first_time_connect_dialog"
    startButton: start
    buyTumboButton: buy
    privacyPolicyButton: privacy
    termsOfUseButton: terms
    teacherModeButton: teacherSwitch
    teacherModeText: teacherText
    privacyPolicyFileName: "PrivacyPolicy.txt"
    termsOfUseFileName: "TermsOfUse.txt"
    connectionFlowPrefab { assetBundle: "needs_hub_connection"; assetDataName: "ConnectionFlow" }
    soundCheckModalPrefab: "SoundCheckModal.qml"
    fetchNameModalPrefab: "FetchNameModal.qml"
    profileCreationModalPrefab: "ProfileCreationModal.qml"
    placeTumboOnChargerModalPrefab: "PlaceTumboOnChargerModal.qml"
    signupEmailModalPrefab: "../signup/SignupEmailModal.qml"

    NightBackdrop {}
    RowLayout {
        anchors { centerIn: parent; verticalCenterOffset: -Look.margin - Look.smallGap }
        width: 1600
        spacing: 2 * Look.margin

        TumboImage {
            Layout.preferredWidth: 720
            Layout.preferredHeight: 720
            sprite: "art:controls/disc"
            color: Look.faded(Look.sky, 0.22)

            Robot { anchors { fill: parent; margins: Look.margin } mood: "happy"; alive: true }
            TumboImage { anchors.fill: parent; sprite: "art/title-cubes.svg" }
        }
        ColumnLayout {
            spacing: Look.smallGap
            Layout.fillHeight: false

            TumboImage {
                Layout.preferredWidth: 600
                Layout.preferredHeight: 172
                Layout.bottomMargin: Look.smallGap
                sprite: "art:props/wordmark"
                color: Look.cream

                // For teachers, who are told of it: holding the name down switches their mode.
                TumboHoldButton {
                    id: teacherSwitch
                    anchors.fill: parent
                    button: hidden
                    fillBarImage: held
                    secondsToFillBar: 3

                    TumboButton { id: hidden; anchors.fill: parent }
                    Panel { id: held; anchors.top: parent.bottom; width: parent.width; height: 10; color: Look.lilac; fillAmount: 0 }
                }
            }
            BodyLabel { text: "#firstLaunch.tagline"; color: Look.softCream; fontSize: Look.buttonSize }
            PrimaryButton {
                id: start
                Layout.topMargin: Look.margin
                Layout.preferredWidth: 600
                Layout.preferredHeight: 160
                text: "#firstLaunch.start"
                fontSize: Look.headingSize
                icon: "play-fill"
                alwaysShowGlintWhenEnabled: true
            }
        }
    }
    BodyLabel {
        id: teacherText
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: Look.margin }
        horizontalAlignment: Text.AlignRight
        color: Look.sun
        bold: true
    }
    ButtonRow {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Look.margin }
        width: Math.min(implicitWidth, parent.width - 2 * Look.margin)

        QuietButton { id: buy; text: "#firstLaunch.buy"; icon: "bag-fill" }
        QuietButton { id: privacy; text: "#privacyPolicy.title"; icon: "shield-lock-fill" }
        QuietButton { id: terms; text: "#label.termsOfUse"; icon: "file-text-fill" }
    }
}
