import Tumbo.Connect
import Tumbo.Ui

PullCubeTabModal {
    id: modal

    component Place: Item {
        readonly property alias holder: holder
        readonly property alias mark: mark

        width: 280
        height: 400

        Item { id: holder; width: 280; height: 280 }
        BusySpinner { anchors.centerIn: mark; size: 76; visible: !mark.visible }
        IconBadge {
            id: mark
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            color: Look.mint
            sprite: "art:controls/check"
            NumberAnimation on scale { running: mark.visible; from: 0.5; to: 1; duration: Look.springy; easing.type: Easing.OutBack }
        }
    }

    lumEventDialogName: "pull_cube_tab_modal"
    fadeTweenSettings: FadeTweenSettings { FadeTweenTarget { target: modal } }
    continueButton: goOn
    showCubeHelpButton: help
    cubeHelpModalPrefab { assetBundle: "basic_ui_prefabs"; assetDataName: "CubeHelpModal" }
    objectConnectedTypeList: ["Block_LIGHTCUBE1", "Block_LIGHTCUBE2", "Block_LIGHTCUBE3"]
    objectConnectedSpriteContainers: [first.holder, second.holder, third.holder]
    doneMarks: [first.mark, second.mark, third.mark]

    NightBackdrop {}
    StepPage {
        anchors.verticalCenterOffset: 0
        height: 944
        title: "#connect.cubes.title"
        text: "#connect.cubes.text"

        RowLayout {
            spacing: 2 * Look.gap

            Card {
                Layout.preferredWidth: 520
                Layout.preferredHeight: 480
                Picture { anchors { fill: parent; margins: Look.margin } name: "cube-tab" }
            }
            Row {
                spacing: 2 * Look.gap
                Layout.fillWidth: true

                Place { id: first }
                Place { id: second }
                Place { id: third }
            }
        }
        ButtonRow {
            SecondaryButton { id: help; icon: "question-lg"; text: "#button.help" }
            PrimaryButton { id: goOn; text: "#button.continue" }
        }
    }
}
