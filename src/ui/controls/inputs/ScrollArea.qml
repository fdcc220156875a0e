import Tumbo.Ui

// A scrolling column (or row, or grid) of its children. Code adds more to its Content().
TumboScrollRect {
    id: area

    default property alias items: grid.data
    property bool horizontal: false
    property int lanes: 1 // columns, or rows when it is horizontal
    property real spacing: Look.gap - 8
    property real padding: 0 // before the first child and after the last
    property bool showsBar: !horizontal

    flickable: view
    content: grid
    Layout.fillWidth: true
    Layout.fillHeight: true

    Flickable {
        id: view
        anchors { fill: parent; rightMargin: area.showsBar && !area.horizontal ? Look.gap : 0 }
        contentWidth: area.horizontal ? grid.width + 2 * area.padding : width
        contentHeight: area.horizontal ? height : grid.height + 2 * area.padding
        flickableDirection: area.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        maximumFlickVelocity: 12000
        flickDeceleration: 4000
        clip: true

        GridLayout {
            id: grid
            x: area.horizontal ? area.padding : 0
            y: area.horizontal ? 0 : area.padding
            width: area.horizontal ? implicitWidth : view.width
            height: area.horizontal ? view.height : implicitHeight
            flow: area.horizontal ? GridLayout.TopToBottom : GridLayout.LeftToRight
            rows: area.horizontal ? area.lanes : -1
            columns: area.horizontal ? -1 : area.lanes
            rowSpacing: area.spacing
            columnSpacing: area.spacing
        }
    }
    Panel {
        readonly property real shown: area.horizontal ? view.visibleArea.widthRatio : view.visibleArea.heightRatio
        readonly property real before: area.horizontal ? view.visibleArea.xPosition : view.visibleArea.yPosition
        readonly property real length: Math.max(shown * (area.horizontal ? area.width : area.height), 64)
        readonly property real share: shown < 1 ? Math.max(0, Math.min(before / (1 - shown), 1)) : 0

        visible: area.showsBar && shown < 1
        width: area.horizontal ? length : 12
        height: area.horizontal ? 12 : length
        x: (area.width - width) * (area.horizontal ? share : 1)
        y: (area.height - height) * (area.horizontal ? 1 : share)
        color: Look.lilac
    }
}
