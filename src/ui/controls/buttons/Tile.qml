import Tumbo.Ui

// A card with a picture on a coloured field, a title and a detail. Its children lie on that field.
CardButton {
    id: tile

    default property alias overlay: field.data
    property alias text: title.text
    property alias detail: caption.text
    property alias picture: image.name
    property alias fieldColor: field.color
    readonly property alias titleLabel: title
    readonly property alias detailLabel: caption
    readonly property alias pictureImage: image
    readonly property alias field: field

    implicitWidth: 470
    implicitHeight: 540
    textLabel: title

    ColumnLayout {
        anchors { fill: parent; margins: 18; bottomMargin: 26 }
        spacing: 0

        Panel {
            id: field
            radius: Look.smallRadius
            color: Look.sky
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.bottomMargin: Look.smallGap

            TumboImage { anchors.fill: image; sprite: "art:controls/disc"; color: Look.faded(Look.white, 0.22) }
            Picture { id: image; anchors { fill: parent; margins: Look.smallGap + 4 } }
        }
        HeadingLabel { id: title; centered: true; Layout.fillHeight: false }
        CaptionLabel { id: caption; centered: true; maxLines: 2; visible: displayText !== ""; Layout.fillHeight: false }
    }
}
