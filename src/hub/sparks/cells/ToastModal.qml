import Tumbo.Ui
import Tumbo.Hub

// A short note at the foot of the screen that goes by itself.
ToastModal {
    lumEventDialogName: "toast_modal"
    closeDialogOnTapOutside: true
    text: label
    anchor: slide

    Item {
        id: slide
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Look.margin }
        width: Math.min(parent.width - 2 * Look.margin, 1400)
        height: note.height

        Card {
            id: note
            width: parent.width
            height: Math.max(Look.touch + 40, row.implicitHeight + 2 * Look.gap)
            Surface.dark: false

            RowLayout {
                id: row
                anchors { fill: parent; margins: Look.gap }
                spacing: Look.gap

                IconBadge { name: "lock-fill"; size: 96; color: Look.sun; Layout.alignment: Qt.AlignVCenter }
                BodyLabel { id: label; maxLines: 3; Layout.fillWidth: true; Layout.alignment: Qt.AlignVCenter }
            }
        }
    }
}
