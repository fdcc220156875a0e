import Tumbo.Ui

// The player's sparks. It keeps itself up to date.
SparksLabel {
    implicitWidth: face.naturalWidth
    implicitHeight: 88
    countLabel: face.label
    itemIcon: face.icon
    itemIconAnimatorPrefab: face.burst
    itemIconAnimatorContainer: face.icon

    CounterFace { id: face }
}
