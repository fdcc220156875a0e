import Tumbo.Ui

// Day, month and year, or year, month and day where the language writes a date so.
WheelDatePicker {
    id: picker

    implicitWidth: wheels.implicitWidth
    implicitHeight: wheels.implicitHeight
    day: dayWheel
    month: monthWheel
    year: yearWheel

    RowLayout {
        id: wheels
        anchors.fill: parent
        spacing: Look.smallGap
        layoutDirection: picker.yearFirst ? Qt.RightToLeft : Qt.LeftToRight

        RoundWheel { id: dayWheel }
        RoundWheel { id: monthWheel; implicitWidth: 400 }
        RangeWheel { id: yearWheel; implicitWidth: 260 }
    }
}
