import Tumbo.Ui
import Tumbo.Games

// A person whom the robot knows: a face and the name. A tap opens the details.
FaceEnrollmentCell {
    nameLabel: name
    faceCellButton: button
    width: 300
    height: 356

    CardButton {
        id: button
        anchors.fill: parent
        color: Look.mist
        textLabel: name

        ColumnLayout {
            anchors { fill: parent; margins: Look.smallGap; bottomMargin: Look.gap }
            spacing: Look.smallGap

            TumboImage { sprite: "art/person.svg"; Layout.preferredWidth: 200; Layout.preferredHeight: 200; Layout.alignment: Qt.AlignHCenter }
            HeadingLabel { id: name; centered: true; maxLines: 2; Layout.fillWidth: true }
        }
    }
}
