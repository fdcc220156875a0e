import Tumbo.Ui

// What a screen of the connection flow shows above the three steps: a title, a line of text, and its children.
ColumnLayout {
    property alias title: heading.text
    property alias text: body.text

    anchors { centerIn: parent; verticalCenterOffset: -92 }
    width: 1600
    height: 760
    spacing: Look.smallGap

    TitleLabel { id: heading; centered: true; maxLines: 1 }
    BodyLabel { id: body; centered: true; maxLines: 2; color: Look.softCream }
}
