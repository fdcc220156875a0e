import Tumbo.Ui

// Back and next, with pips between them; or, for many pages, with "2 / 14".
SwipePageIndicator {
    id: indicator

    property bool numbered: false

    implicitWidth: 720
    implicitHeight: back.implicitHeight
    usePagePips: !numbered
    usePageText: numbered
    pageIndicatorContainer: pips
    pageIndicatorPrefab: Icon { size: 24 }
    activePipSprite: "art:controls/disc"
    inactivePipSprite: "art:controls/pip-off"
    pageIndicatorText: pages
    backButton: back
    nextButton: next
    backArrowImage: back.iconImage
    nextArrowImage: next.iconImage
    activeArrowSprite: "art:controls/next"
    inactiveArrowSprite: "art:controls/next-off"

    IconButton { id: back; iconSprite: "art:controls/next"; iconImage.rotation: 180 }
    Row { id: pips; anchors.centerIn: parent; spacing: 20 }
    BodyLabel {
        id: pages
        anchors { left: back.right; right: next.left; verticalCenter: parent.verticalCenter }
        visible: indicator.numbered
        text: "#label.pageOfPages"
        centered: true
    }
    IconButton { id: next; anchors.right: parent.right; iconSprite: "art:controls/next" }
}
