import Tumbo.Ui

// A dialog card with every button that an alert may show.
DialogCard {
    readonly property alias primaryButton: primary
    readonly property alias secondaryButton: secondary
    readonly property alias closeButton: close
    readonly property alias legacyCloseButton: legacyClose

    SecondaryButton { id: secondary }
    PrimaryButton { id: primary }

    // An alert expects a close button of each kind; the older lies unseen beneath the other.
    Item {
        property string place: "corner"
        width: close.width
        height: close.height

        TumboButtonLegacy { id: legacyClose; anchors.fill: parent; opacity: 0 }
        CloseButton { id: close }
    }
}
