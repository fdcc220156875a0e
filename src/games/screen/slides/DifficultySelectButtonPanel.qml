import Tumbo.Ui
import Tumbo.Games

// One button for each level, side by side on the shelf.
DifficultySelectButtonPanel {
    optionPrefab: DifficultySelectOption {
        id: option
        button: choice
        width: 440
        height: choice.implicitHeight

        ChoiceButton {
            id: choice
            anchors.fill: parent
            icon: option.isLocked ? "lock-fill" : ""
            color: option.isLocked ? Look.stone : Look.mist
        }
        // A locked level keeps its padlock while it is chosen, when the button shows its tick.
        IconBadge {
            visible: option.isLocked && option.isSelected
            name: "lock-fill"
            color: Look.ink
            iconColor: Look.cream
            size: 64
            anchors { right: parent.right; top: parent.top; margins: -Look.smallGap }
        }
    }
    demoSkillBtnPrefab: SecondaryButton {}
    optionTray: tray
    anchors.fill: parent

    Row { id: tray; anchors.centerIn: parent; spacing: Look.gap }
}
