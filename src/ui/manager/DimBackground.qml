import Tumbo.Ui

Rectangle {
    anchors.fill: parent
    color: Look.veil
}
