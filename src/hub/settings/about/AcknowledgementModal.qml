import Tumbo.Ui
import Tumbo.Hub

AcknowledgementModal {
    lumEventDialogName: "acknowledgements_view"
    dimBackground: true
    optionalCloseDialogTumboButton: card.closeButton
    titleText: card.titleLabel
    swipeSlides: pages
    acknowledgementSlidePrefab: LongText { anchors.fill: parent }

    WideCard {
        id: card

        SlideShow { id: pages; cacheSlides: false; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
