import Tumbo.Ui

// A page of a care modal that only says something: a picture, a title and a text, with its children below them.
Item {
    id: page

    default property alias content: column.data
    property alias picture: image.name
    property alias title: heading.text
    property alias text: body.text
    property color haloColor: Look.mint

    anchors { fill: parent; leftMargin: 120; rightMargin: 120 }

    TumboImage {
        id: halo
        anchors.verticalCenter: parent.verticalCenter
        width: height
        height: Math.min(560, page.height)
        sprite: "art:controls/disc"
        color: Look.faded(page.haloColor, 0.25)

        Picture { id: image; anchors { fill: parent; margins: Look.smallGap } }
    }
    Column {
        id: column
        anchors { left: halo.right; leftMargin: Look.margin + Look.gap; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Look.gap

        TitleLabel { id: heading; width: column.width; maxLines: 1 }
        BodyLabel { id: body; width: column.width; color: Look.softInk }
    }
}
