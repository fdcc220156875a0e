import Tumbo.Ui
import Tumbo.Hub

// The card of an activity. Its texts, picture and colours come from the challenge list.
CarouselCard {
    id: card

    property alias unlockId: activity.unlockId

    tile.detailLabel.maxLines: 2

    ActivityCard {
        id: activity
        startActivityButton: card.tile
        activityTitleLabel: card.tile.titleLabel
        activityDescriptionLabel: card.tile.detailLabel
        activityIcon: card.tile.pictureImage
        activityTintedFrame: card.tile.field
    }
}
