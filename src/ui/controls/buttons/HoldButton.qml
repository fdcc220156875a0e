import Tumbo.Ui

// A button that fills while it is held, and confirms when it is full.
TumboHoldButton {
    property alias text: held.text
    property alias color: held.color
    property string place: "buttonRow"

    button: held
    fillBarImage: bar
    implicitWidth: Math.max(held.implicitWidth, 440)
    implicitHeight: held.implicitHeight

    DangerButton { id: held; anchors.fill: parent; icon: "hand-index-thumb-fill" }
    TumboImage {
        id: bar
        parent: held.plate.underlay
        anchors.fill: parent
        sprite: held.looksPressed ? "art:controls/pill-down" : "art:controls/pill-flat"
        color: Look.faded(Look.white, 0.5)
        fillAmount: 0
    }
}
