import Tumbo.Ui

// The robot beside the three places where the pop-up puts its cubes.
RowLayout {
    property alias first: one
    property alias second: two
    property alias third: three
    property string robotMood: "happy"

    spacing: Look.gap * 2
    Layout.alignment: Qt.AlignHCenter
    Layout.topMargin: Look.gap

    Picture { name: "robot/" + robotMood; Layout.preferredWidth: 200; Layout.preferredHeight: 240 }
    Item { id: one; Layout.preferredWidth: 200; Layout.preferredHeight: 200 }
    Item { id: two; Layout.preferredWidth: 200; Layout.preferredHeight: 200 }
    Item { id: three; Layout.preferredWidth: 200; Layout.preferredHeight: 200 }
}
