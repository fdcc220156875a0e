import Tumbo.Ui

// Hour and minute.
WheelTimePicker {
    implicitWidth: wheels.implicitWidth
    implicitHeight: wheels.implicitHeight
    hour: hourWheel
    minute: minuteWheel

    RowLayout {
        id: wheels
        anchors.fill: parent
        spacing: Look.smallGap

        RoundWheel { id: hourWheel }
        HeadingLabel { text: ":"; Layout.fillWidth: false }
        RoundWheel { id: minuteWheel }
    }
}
