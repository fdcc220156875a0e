import Tumbo.Ui
import Tumbo.Hub

// The price and the prompt above the spark button, which follow the modal's state.
ColumnLayout {
    property alias promptTitle: prompt
    property alias promptDescription: promptText
    property alias costText: cost
    property alias spinner: spinner
    property alias cubesLabel: cubes
    property int sparkState: SparksDetailModal.Affordable

    spacing: Look.smallGap

    CaptionLabel { id: cubes; color: Look.softInk }
    RowLayout {
        spacing: Look.gap

        Panel {
            radius: Look.round
            color: sparkState === SparksDetailModal.TooFewSparks || sparkState === SparksDetailModal.Locked ? Look.mist : Look.sun
            Layout.preferredWidth: costRow.implicitWidth + 2 * Look.gap
            Layout.preferredHeight: 96

            Row {
                id: costRow
                anchors.centerIn: parent
                spacing: Look.smallGap - 4

                Icon { name: sparkState === SparksDetailModal.Locked ? "lock-fill" : "stars"; size: 52; color: Look.ink; anchors.verticalCenter: parent.verticalCenter }
                BodyLabel { id: cost; bold: true; width: 100; maxLines: 1; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        // A column rather than a layout: a label that wraps anew stays out of the card's layouts.
        Column {
            Layout.fillWidth: true
            Layout.preferredWidth: 560

            HeadingLabel { id: prompt; width: parent.width; fontSize: Look.bodySize; maxLines: 2 }
            CaptionLabel { id: promptText; width: parent.width; color: Look.softInk; maxLines: 3 }
        }
        Item {
            id: spinner
            visible: false
            Layout.preferredWidth: 96
            Layout.preferredHeight: 96

            BusySpinner { anchors.fill: parent }
        }
    }
}
