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

        // Right to left, a sign stands before its wheel in the code and after it on screen.
        DateSign { visible: picker.yearFirst; text: picker.daySign }
        RoundWheel { id: dayWheel }
        RoundWheel { id: monthWheel; implicitWidth: 400 }
        DateSign { visible: picker.yearFirst; text: picker.yearSign }
        RangeWheel { id: yearWheel; implicitWidth: 260 }
    }

    component DateSign: HeadingLabel {
        fontSize: 48
        Layout.fillWidth: false
        Layout.fillHeight: false
        Layout.alignment: Qt.AlignVCenter
    }
}
