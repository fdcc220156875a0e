import Tumbo.Ui

// One line of the feed: what the robot does, with its icon. The view places it; its pivot is its middle.
Item {
    width: parent ? parent.width : 800
    height: 160 // the view gives it the height of a slot
    visible: false

    TumboImage {
        id: icon
        anchors { left: parent.left; leftMargin: Look.gap; verticalCenter: parent.verticalCenter }
        width: 88
        height: 88
        color: Look.mint
    }
    TumboText {
        anchors { left: icon.right; right: parent.right; leftMargin: Look.gap; rightMargin: Look.gap; verticalCenter: parent.verticalCenter }
        height: parent.height - 2 * Look.smallGap
        fontSize: Look.captionSize
        color: Look.ink
        maxLines: 2
        verticalAlignment: Text.AlignVCenter
    }
}
