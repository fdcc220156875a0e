import Tumbo.Ui

// A place for one more person: a dashed outline of a face, which cannot be tapped.
Item {
    width: 300
    height: 356

    Panel { anchors { fill: parent; bottomMargin: 12 } radius: Look.radius; color: Look.faded(Look.mist, 0.5) }
    TumboImage {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Look.smallGap }
        width: 200
        height: 200
        sprite: "art/person-outline.svg"
    }
}
