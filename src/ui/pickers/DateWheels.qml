import Tumbo.Ui

// Day, month and year.
WheelDatePicker {
    implicitWidth: wheels.implicitWidth
    implicitHeight: wheels.implicitHeight
    day: dayWheel
    month: monthWheel
    year: yearWheel

    RowLayout {
        id: wheels
        anchors.fill: parent
        spacing: Look.smallGap

        RoundWheel { id: dayWheel }
        RoundWheel { id: monthWheel; implicitWidth: 400 }
        RangeWheel { id: yearWheel; implicitWidth: 260 }
    }
}
