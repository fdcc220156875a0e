import Tumbo.Ui
import Tumbo.Games

// What the play has earned, a line for each reward.
ChallengeEndedDialog {
    centerContainer: lines
    unlockIconPrefab: ChallengeDetailsUnlock {
        descriptionLabel: text
        unlockGameContainer: newLevel
        unlockSkillContainer: skillUp
        width: lines.width
        height: Look.touch

        IconBadge { id: newLevel; name: "unlock-fill"; color: Look.mint; anchors.verticalCenter: parent.verticalCenter }
        IconBadge { id: skillUp; name: "graph-up-arrow"; color: Look.sky; anchors.verticalCenter: parent.verticalCenter }
        LegacyLabel {
            id: text
            anchors { left: parent.left; leftMargin: 104 + Look.gap; right: parent.right; verticalCenter: parent.verticalCenter }
            maxLines: 2
        }
    }
    anchors.fill: parent

    SlideCard {
        Picture {
            id: party
            name: "robot-party"
            anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter }
            width: 320
            height: 320
        }
        Column {
            anchors { left: party.right; right: parent.right; margins: Look.margin; verticalCenter: parent.verticalCenter }
            spacing: Look.gap

            TitleLabel { width: parent.width; maxLines: 1; text: "#minigame.challengeEnded.title" }
            Column { id: lines; width: parent.width; spacing: Look.smallGap }
        }
    }
}
