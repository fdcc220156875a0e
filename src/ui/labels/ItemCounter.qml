import Tumbo.Ui

// How many the player has of the item `itemId`. It keeps itself up to date.
ItemDataLabel {
    itemId: "treat"
    implicitWidth: face.naturalWidth
    implicitHeight: 88
    countLabel: face.label
    itemIcon: face.icon
    itemIconAnimatorPrefab: face.burst
    itemIconAnimatorContainer: face.icon
    itemIconBurstAnimStateName: "SparksBurstAnimation"

    CounterFace { id: face }
}
